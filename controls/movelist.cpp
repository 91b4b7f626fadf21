#include "controls/movelist.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tovrek {

MoveList::MoveList(QWidget* parent, const QFont& font, QColor textColour) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setFont(font);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setFocusPolicy(Qt::NoFocus);
    // The sunken two-pixel border of a classic text box. It also keeps the text area inside the
    // border on fractionally scaled screens, where a one-pixel frame would be painted over.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setEnabled(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, textColour);
    setPalette(colours);
    setAccessibleName(tr("Move list"));
    setAccessibleDescription(tr("The squares the knight has visited, in order"));
}

void MoveList::addEntry(const QString& entry)
{
    // The list is one paragraph, which its document lays out and repaints whole after every
    // change. An entry only ever goes at the end and lines break at blanks, so the lines above the
    // last one stay as they are: the repaint is narrowed to the old last line and any new one.
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* paragraphs = doc->documentLayout();
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    const int changedTop = cursorRect(end).top();
    const QSizeF sizeBefore = paragraphs->documentSize();
    {
        const QSignalBlocker wholeParagraphRepaint(paragraphs);
        // Inside an edit block the cursor does not lay the paragraph out to find its place; the
        // document lays it out once, when the block ends, and keeps the shaped text for the paint.
        end.beginEditBlock();
        end.insertText(entry);
        end.block().layout()->setCacheEnabled(true);
        end.endEditBlock();
    }
    if (paragraphs->documentSize() != sizeBefore)
        emit paragraphs->documentSizeChanged(paragraphs->documentSize());  // the box's scrolling range follows
    // From the old last line down to the new one, a pixel more on each side for the glyphs that
    // reach past their line, as the box's own updates allow.
    const int changedBottom = cursorRect(end).bottom();
    viewport()->update(0, changedTop - 1, viewport()->width(), changedBottom - changedTop + 3);
}

}  // namespace tovrek
