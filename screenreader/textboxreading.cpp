#include "screenreader/textboxreading.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace tovrek {

namespace {

// What both kinds of box share: the parts inside are not read, and the text is one run.
class TextBoxForScreenReaders : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wholeText();
        return QAccessibleWidget::text(t);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return wholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(wholeText().size()); }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The text has no attributes of its own: one run, all of it.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString wholeText() const = 0;
};

// The move list and any other multi-line box.
class PlainTextForScreenReaders : public TextBoxForScreenReaders {
public:
    explicit PlainTextForScreenReaders(QPlainTextEdit* edit) : TextBoxForScreenReaders(edit, QAccessible::EditableText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.readOnly = edit()->isReadOnly() || !edit()->isEnabled();
        state.editable = !state.readOnly;
        state.selectableText = edit()->isEnabled();
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = edit()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor(edit()->document());
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(position);
        edit()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(edit()->document());
        cursor.setPosition(offset);
        const QRect left = edit()->cursorRect(cursor);
        cursor.setPosition(offset + 1);
        const QRect right = edit()->cursorRect(cursor);
        // The last character of a line ends where the line breaks: as wide as its advance.
        const int width = right.top() == left.top()
                              ? right.left() - left.left()
                              : QFontMetrics(edit()->font()).horizontalAdvance(wholeText().at(offset));
        const QRect local(left.topLeft(), QSize(width, left.height()));
        return QRect(edit()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(startIndex);
        edit()->setTextCursor(cursor);
        edit()->ensureCursorVisible();
    }

protected:
    QString wholeText() const override { return edit()->toPlainText(); }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }
};

class LineEditForScreenReaders : public TextBoxForScreenReaders, public QAccessibleEditableTextInterface {
public:
    explicit LineEditForScreenReaders(QLineEdit* edit) : TextBoxForScreenReaders(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return TextBoxForScreenReaders::interface_cast(type);
    }

    using TextBoxForScreenReaders::text;

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // --- text ---

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QRect characterRect(int offset) const override
    {
        // Where the text starts in the box, for text shorter than the box (the program's boxes
        // hold a few digits): left-aligned after the frame and the margins, centred vertically.
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect area = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        // QLineEdit draws its text this far in from the margins (QLineEditPrivate::horizontalMargin).
        constexpr int kLineEditHorizontalMargin = 2;
        const int left = area.left() + kLineEditHorizontalMargin + metrics.horizontalAdvance(text.left(offset));
        const int top = area.top() + (area.height() - metrics.height()) / 2;
        const QRect local(left, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }

    // --- editing ---

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        QString whole = edit()->text();
        whole.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(whole);
    }

protected:
    QString wholeText() const override { return edit()->text(); }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* textBoxInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit"))
        return new LineEditForScreenReaders(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QPlainTextEdit"))
        return new PlainTextForScreenReaders(static_cast<QPlainTextEdit*>(object));
    return nullptr;
}

}  // namespace tovrek
