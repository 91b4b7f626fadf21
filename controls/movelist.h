#pragma once
// The move list: a classic disabled, multi-line text box with a sunken two-pixel border, no
// scroll bars, and lines broken at blanks. Entries only ever go at its end, and each one repaints
// only the lines it changed.

#include <QPlainTextEdit>

namespace tovrek {

class MoveList : public QPlainTextEdit {
    Q_OBJECT
public:
    // The text drawn as a disabled text box draws it, in the colour given.
    MoveList(QWidget* parent, const QFont& font, QColor textColour);

    // Adds an entry at the end of the one paragraph the list is.
    void addEntry(const QString& entry);
};

}  // namespace tovrek
