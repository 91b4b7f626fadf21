#include "screenreader/canvasreading.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "controls/graphiccontrol.h"
#include "screenreader/windowframe.h"

namespace tovrek {

namespace {

QAccessibleInterface* interfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Where a box on the canvas is on the screen, for a screen reader or a magnifier. Qt's bridge hands
// an object's rect() to AT-SPI as it is, while AT-SPI's screen coordinates are the X server's own
// pixels and Qt's are device-independent ones: at a scale factor other than 1, a box read in Qt's
// would stand at the wrong place and at the wrong size. So the box is scaled as Qt scales the
// window, about its screen's top-left corner, edge by edge as the canvas draws it. The window's own
// place is known only in device-independent pixels, which can put the box a pixel off at 1.5 or 2
// where the window stands at a place the scale does not divide. Elsewhere than on X11 there are no
// screen coordinates to meet, and a reader takes the box in the window's coordinates: Qt's bridge
// gives them from the client area's top-left corner, while GNOME Shell's magnifier adds them to the
// corner of the whole window, title bar included where Qt draws it. So the box moves by as much as
// the client area lies inside the window (windowframe.h).
QRect onScreen(const QWidget* canvas, const QRect& box)
{
    const QRect global(canvas->mapToGlobal(box.topLeft()), box.size());
    const QWindow* window = canvas->window()->windowHandle();
    if (!window)
        return global;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return global.translated(clientOffsetInFrame(window));
    const qreal scale = window->devicePixelRatio();
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    const auto x = [&](int dip) { return origin.x() + int(std::lround((dip - origin.x()) * scale)); };
    const auto y = [&](int dip) { return origin.y() + int(std::lround((dip - origin.y()) * scale)); };
    const int left = x(global.left());
    const int top = y(global.top());
    return QRect(left, top, x(global.left() + global.width()) - left, y(global.top() + global.height()) - top);
}

// A control's accessible name: its name, or else what it shows.
QString readName(const GraphicControl* control)
{
    return control->accessibleName().isEmpty() ? control->accessibleText() : control->accessibleName();
}

// A windowless control as a screen reader finds it: a child of its canvas, or a cell of its table,
// with the control's accessible role, name and description, and its extents on the screen. A cell
// also gives its row and column, its headers, and an action that makes it the current cell.
class ControlForScreenReaders : public QAccessibleObject,
                                public QAccessibleTableCellInterface,
                                public QAccessibleActionInterface {
public:
    explicit ControlForScreenReaders(GraphicControl* control) : QAccessibleObject(control) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (!control()->table())
            return nullptr;
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        if (ControlTable* table = control()->table())
            return interfaceOf(table);
        return interfaceOf(control()->canvas());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override
    {
        return control()->table() ? QAccessible::Cell : control()->accessibleRole();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return readName(control());
        if (t == QAccessible::Description)
            return control()->accessibleDescription();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !control()->isVisible() || !control()->canvas()->isVisible();
        if (ControlTable* table = control()->table()) {
            state.focusable = true;
            state.focused = table->current() == control() && table->hasFocus();
        }
        return state;
    }

    QRect rect() const override { return onScreen(control()->canvas(), control()->geometry()); }

    // As a cell: one square of a grid that selects nothing.
    int rowIndex() const override { return control()->cellIndex() / control()->table()->columnCount(); }
    int columnIndex() const override { return control()->cellIndex() % control()->table()->columnCount(); }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return listed(control()->table()->rowHeader(rowIndex()));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return listed(control()->table()->columnHeader(columnIndex()));
    }
    QAccessibleInterface* table() const override { return interfaceOf(control()->table()); }

    // Its one action: a reader's own table commands make it the current cell.
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (name == setFocusAction())
            control()->table()->setCurrent(control());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    GraphicControl* control() const { return static_cast<GraphicControl*>(object()); }
    static QList<QAccessibleInterface*> listed(GraphicControl* header)
    {
        QAccessibleInterface* interface = header ? interfaceOf(header) : nullptr;
        return interface ? QList<QAccessibleInterface*>{interface} : QList<QAccessibleInterface*>{};
    }
};

// A table of controls: its cells in order, row by row, and its rows and columns as the headers name
// them. Nothing in it can be selected.
class TableForScreenReaders : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableForScreenReaders(ControlTable* table) : QAccessibleObject(table) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return interfaceOf(table()->canvas()); }
    int childCount() const override { return table()->rowCount() * table()->columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount() || !table()->cell(index))
            return nullptr;
        return interfaceOf(table()->cell(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* control = child ? qobject_cast<GraphicControl*>(child->object()) : nullptr;
        return control && control->table() == table() ? control->cellIndex() : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return table()->current() && table()->hasFocus() ? interfaceOf(table()->current()) : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? table()->accessibleName() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !table()->canvas()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        QRect box;
        for (int i = 0; i < childCount(); ++i)
            if (const GraphicControl* cell = table()->cell(i))
                box |= cell->geometry();
        return onScreen(table()->canvas(), box);
    }

    // As a table.
    int rowCount() const override { return table()->rowCount(); }
    int columnCount() const override { return table()->columnCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child(row * columnCount() + column);
    }
    QString rowDescription(int row) const override { return headerName(table()->rowHeader(row)); }
    QString columnDescription(int column) const override { return headerName(table()->columnHeader(column)); }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    ControlTable* table() const { return static_cast<ControlTable*>(object()); }
    static QString headerName(const GraphicControl* header) { return header ? readName(header) : QString(); }
};

// The canvas lists its widgets, then its tables, then the controls that a reader finds and that
// are no table's cells, as its children.
class CanvasForScreenReaders : public QAccessibleWidget {
public:
    explicit CanvasForScreenReaders(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

    int childCount() const override { return QAccessibleWidget::childCount() + int(objects().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<QObject*> list = objects();
        index -= widgets;
        return index < int(list.size()) ? interfaceOf(list[std::size_t(index)]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QObject*> list = objects();
        const auto found = std::find(list.begin(), list.end(), child ? child->object() : nullptr);
        if (found != list.end())
            return QAccessibleWidget::childCount() + int(found - list.begin());
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    std::vector<QObject*> objects() const
    {
        const auto* canvas = static_cast<Canvas*>(widget());
        std::vector<QObject*> list(canvas->tables().begin(), canvas->tables().end());
        for (GraphicControl* control : canvas->controls())
            if (!control->table() && control->isReadable())
                list.push_back(control);
        return list;
    }
};

}  // namespace

QAccessibleInterface* canvasInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(GraphicControl::staticMetaObject.className()))
        return new ControlForScreenReaders(static_cast<GraphicControl*>(object));
    if (className == QLatin1String(ControlTable::staticMetaObject.className()))
        return new TableForScreenReaders(static_cast<ControlTable*>(object));
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        return new CanvasForScreenReaders(static_cast<Canvas*>(object));
    return nullptr;
}

}  // namespace tovrek
