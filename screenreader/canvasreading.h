#pragma once
// How a screen reader reads a canvas (graphiccontrol.h) and what is drawn on it. The canvas lists
// its widgets, then its tables, then the controls that have a name and are no table's cells. A
// table lists its cells row by row, names the one that has the focus, and answers as a table: its
// size, the cell at a row and column, and each row's and column's header. A control reads with its
// own role, name and description (a table's cell as a cell, with its place and headers), and its
// box on the screen.

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tovrek {

// Qt's factory for these interfaces: one for a Canvas, a ControlTable or a GraphicControl of any
// kind, null for an object of any other class. installScreenReading (installation.h) installs it.
QAccessibleInterface* canvasInterface(const QString& className, QObject* object);

}  // namespace tovrek
