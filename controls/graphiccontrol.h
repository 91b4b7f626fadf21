#pragma once
// Windowless controls and the canvas they are drawn on. A line, a shape or a label has no window of
// its own: the canvas draws its controls in the order they were made, each clipped to its box,
// and its child widgets over them all. A board of some 180 controls would otherwise be as many
// widgets to make, show and paint one by one.
//
// The canvas's accessible children are its widgets and those of its controls that have an accessible
// name (a line or a fill has none and is left out), and a grid of controls gathered in a ControlTable
// is exposed as an accessible table. Name and description changes are sent as accessible events only
// when the canvas's owner says that a change is complete, so that a screen reader gets one event per
// control, in an order that keeps its focus right.

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace tovrek {

class ControlTable;
class GraphicControl;

// Whether accessibility is active (or a test's handler is set): only then are accessible events sent.
bool readerListens();
// Sends the controls' accessible events to a test's handler instead of Qt's accessibility bridge
// (nullptr: to the bridge again). Qt sends none while no bridge is active, as on the offscreen platform.
void setReaderForTesting(void (*reader)(QAccessibleEvent* event));
// Sends an accessible event to the bridge (or to the test's handler) while accessibility is active.
void tellReader(QAccessibleEvent* event);

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    ~Canvas() override;

    // Bottom first, as they were made.
    const std::vector<GraphicControl*>& controls() const { return m_controls; }
    const std::vector<ControlTable*>& tables() const { return m_tables; }

    // Sends the name and description change events held since the last call, but for a table's
    // current cell while it has the accessible focus (see ControlTable::setCurrent).
    void sendScreenReaderNotices();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ControlTable;
    friend class GraphicControl;
    void holdNotice(GraphicControl* control);
    std::vector<GraphicControl*> m_controls;
    std::vector<ControlTable*> m_tables;
    std::vector<GraphicControl*> m_noticesHeld;
};

class GraphicControl : public QObject {
    Q_OBJECT
public:
    GraphicControl(Canvas* canvas, const QString& name);
    ~GraphicControl() override;

    Canvas* canvas() const { return m_canvas; }

    // The box on the canvas, in pixels.
    QRect geometry() const { return m_geometry; }
    QRect rect() const { return {QPoint(0, 0), m_geometry.size()}; }
    QPoint pos() const { return m_geometry.topLeft(); }
    int x() const { return m_geometry.x(); }
    int y() const { return m_geometry.y(); }
    int width() const { return m_geometry.width(); }
    int height() const { return m_geometry.height(); }
    QSize size() const { return m_geometry.size(); }
    void setGeometry(const QRect& geometry);
    void move(QPoint position) { setGeometry(QRect(position, m_geometry.size())); }
    void move(int x, int y) { move(QPoint(x, y)); }
    void resize(QSize size) { setGeometry(QRect(m_geometry.topLeft(), size)); }

    // Shown unless hidden; a hidden control keeps its box and everything else.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Asks the canvas to draw the control's box again.
    void update();

    // The control's accessible name and description.
    QString accessibleName() const { return m_accessibleName; }
    QString accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Graphic; }
    // What assistive technology reads where no accessible name is set (a label's caption).
    virtual QString accessibleText() const { return {}; }
    // Whether the control is an accessible child of the canvas: only with a name or a text to read.
    bool isReadable() const { return !m_accessibleName.isEmpty() || !accessibleText().isEmpty(); }
    // The table the control is a cell of, and its place there (row * columns + column); -1 if none.
    ControlTable* table() const { return m_table; }
    int cellIndex() const { return m_cellIndex; }

    // Draws the control with the painter's origin at its top-left corner, clipped to its box.
    virtual void paint(QPainter& painter) const = 0;

protected:
    // Sends the control's held name and description change events now.
    void sendNotices();

private:
    friend class Canvas;
    friend class ControlTable;
    enum Notice { NoNotice = 0, NameNotice = 1, DescriptionNotice = 2 };
    void holdNotice(Notice notice);

    Canvas* m_canvas;
    QRect m_geometry;
    bool m_visible = true;
    QString m_accessibleName;
    QString m_accessibleDescription;
    int m_noticesHeld = NoNotice;
    ControlTable* m_table = nullptr;
    int m_cellIndex = -1;
};

// Controls of a canvas exposed as the cells of an accessible table, row by row, each row and column
// with a header of its own. One cell may be the current one: while the canvas's window is active it
// has the accessible focus, although the keyboard focus stays where it is. That is how a screen
// reader walks a board that takes no keys of its own: the owner moves the current cell, and the
// screen reader's own table navigation may move it too.
class ControlTable : public QObject {
    Q_OBJECT
public:
    ControlTable(Canvas* canvas, const QString& name, int rows, int columns);
    ~ControlTable() override;

    Canvas* canvas() const { return m_canvas; }
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // A control becomes the cell at (row, column); each control is a cell of one table at most.
    void setCell(int row, int column, GraphicControl* control);
    GraphicControl* cell(int index) const { return m_cells[std::size_t(index)]; }
    GraphicControl* cell(int row, int column) const { return cell(row * m_columns + column); }
    // The controls that say which row and which column a cell is in; none until set.
    void setRowHeader(int row, GraphicControl* header) { m_rowHeaders[std::size_t(row)] = header; }
    void setColumnHeader(int column, GraphicControl* header) { m_columnHeaders[std::size_t(column)] = header; }
    GraphicControl* rowHeader(int row) const { return m_rowHeaders[std::size_t(row)]; }
    GraphicControl* columnHeader(int column) const { return m_columnHeaders[std::size_t(column)]; }

    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name) { m_accessibleName = name; }

    GraphicControl* current() const { return m_current; }
    // Whether the current cell has the accessible focus: while the canvas's window is active.
    bool hasFocus() const;
    // Makes the cell current and, while accessibility and the window are active, sends the cell's
    // held change events, then its Focus event, then every other change the canvas holds. A screen
    // reader thus reads the cell afresh as it takes the focus, and gets no change event for the
    // cell it leaves while that one still has it. A change of the cell while it stays current is
    // sent once the focus has moved on.
    void setCurrent(GraphicControl* cell);
    // Makes the cell `rows` rows down and `columns` columns right of the current one current, as
    // setCurrent does; false, and nothing changes, if there is no such cell.
    bool moveCurrent(int rows, int columns);

signals:
    // setCurrent (or moveCurrent) has made the cell current, also one that already was.
    void currentSet(tovrek::GraphicControl* cell);

private:
    Canvas* m_canvas;
    int m_rows;
    int m_columns;
    std::vector<GraphicControl*> m_cells;
    std::vector<GraphicControl*> m_rowHeaders;
    std::vector<GraphicControl*> m_columnHeaders;
    GraphicControl* m_current = nullptr;
    QString m_accessibleName;
};

}  // namespace tovrek
