#include "controls/canvasreading.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <algorithm>

#include "controls/graphiccontrol.h"

namespace tovrek {

namespace {

QAccessibleInterface* InterfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A windowless control as a screen reader finds it: a child of its canvas, or a cell of its table,
// with the control's role, name and description, and its box on the screen.
class ControlForScreenReaders : public QAccessibleObject {
public:
    explicit ControlForScreenReaders(GraphicControl* control) : QAccessibleObject(control) {}

    QAccessibleInterface* parent() const override
    {
        if (ControlTable* table = control()->table())
            return InterfaceOf(table);
        return InterfaceOf(control()->canvas());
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
            return control()->accessibleName().isEmpty() ? control()->accessibleText() : control()->accessibleName();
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

    QRect rect() const override
    {
        const QWidget* canvas = control()->canvas();
        return QRect(canvas->mapToGlobal(control()->pos()), control()->size());
    }

private:
    GraphicControl* control() const { return static_cast<GraphicControl*>(object()); }
};

// A table of controls: its cells in order. It offers no table interface, on purpose: a screen
// reader that finds one reads the whole row each time the focus moves to another row, as it does in
// a spreadsheet, and a knight changes rows with every move.
class TableForScreenReaders : public QAccessibleObject {
public:
    explicit TableForScreenReaders(ControlTable* table) : QAccessibleObject(table) {}

    QAccessibleInterface* parent() const override { return InterfaceOf(table()->canvas()); }
    int childCount() const override { return table()->rowCount() * table()->columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount() || !table()->cell(index))
            return nullptr;
        return InterfaceOf(table()->cell(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* control = child ? qobject_cast<GraphicControl*>(child->object()) : nullptr;
        return control && control->table() == table() ? control->cellIndex() : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return table()->current() && table()->hasFocus() ? InterfaceOf(table()->current()) : nullptr;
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
        return QRect(table()->canvas()->mapToGlobal(box.topLeft()), box.size());
    }

private:
    ControlTable* table() const { return static_cast<ControlTable*>(object()); }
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
        return index < int(list.size()) ? InterfaceOf(list[std::size_t(index)]) : nullptr;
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

QAccessibleInterface* CanvasInterface(const QString& className, QObject* object)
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
