#pragma once
// How a screen reader reads the program's text boxes: the one-line boxes of the Options dialog and
// the move list.
//
// Qt's own interface for a QLineEdit (6.4 and 6.8 alike) answers every query for a run of text
// attributes with an empty run, starting and ending at the offset asked. Orca builds a box's line
// from those runs and drops its last character, so that 300 is read as "30". These interfaces
// answer with one run over the whole text, which is what a box without attributes has. They also
// leave out a box's inner parts (viewport, scroll bars), which are the box itself and carry no
// accessible name.

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tovrek {

// Qt's factory for these interfaces: one for every QLineEdit and QPlainTextEdit, null for an
// object of any other class. installScreenReading (installation.h) installs it.
QAccessibleInterface* textBoxInterface(const QString& className, QObject* object);

}  // namespace tovrek
