#include "graphiccontrol.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <mutex>

namespace tovrek {

namespace {

void (*s_testReader)(QAccessibleEvent*) = nullptr;

QAccessibleInterface* InterfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A windowless control as a screen reader finds it: a child of its canvas, or a cell of its table,
// with the control's role, name and description, and its box on the screen.
class ControlAccessibility : public QAccessibleObject {
public:
    explicit ControlAccessibility(GraphicControl* control) : QAccessibleObject(control) {}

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
class TableAccessibility : public QAccessibleObject {
public:
    explicit TableAccessibility(ControlTable* table) : QAccessibleObject(table) {}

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
class CanvasAccessibility : public QAccessibleWidget {
public:
    explicit CanvasAccessibility(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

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

QAccessibleInterface* Accessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String(GraphicControl::staticMetaObject.className()))
        return new ControlAccessibility(static_cast<GraphicControl*>(object));
    if (className == QLatin1String(ControlTable::staticMetaObject.className()))
        return new TableAccessibility(static_cast<ControlTable*>(object));
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        return new CanvasAccessibility(static_cast<Canvas*>(object));
    return nullptr;
}

// Tells a screen reader, if one listens: asking for the interface creates it.
void Notify(QObject* object, QAccessible::Event event)
{
    if (!ReaderListens())
        return;
    QAccessibleEvent e(object, event);
    if (s_testReader)
        s_testReader(&e);
    else
        QAccessible::updateAccessibility(&e);
}

}  // namespace

bool ReaderListens()
{
    return s_testReader || QAccessible::isActive();
}

void SetReaderForTesting(void (*reader)(QAccessibleEvent* event))
{
    s_testReader = reader;
}

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    static std::once_flag accessibility;
    std::call_once(accessibility, [] { QAccessible::installFactory(Accessibility); });
}

Canvas::~Canvas()
{
    // Before the widget goes: each control and table takes itself off its list.
    while (!m_tables.empty())
        delete m_tables.back();
    while (!m_controls.empty())
        delete m_controls.back();
}

void Canvas::holdNotice(GraphicControl* control)
{
    if (std::find(m_noticesHeld.begin(), m_noticesHeld.end(), control) == m_noticesHeld.end())
        m_noticesHeld.push_back(control);
}

void Canvas::sendAccessibilityNotices()
{
    // A change of a cell that has the focus waits until the focus moves on: Qt tells it without the
    // new name, which a reader holding that cell then tries to say. A reader that asks reads the
    // name as it is.
    std::vector<GraphicControl*> held;
    held.swap(m_noticesHeld);
    for (GraphicControl* control : held) {
        const ControlTable* table = control->table();
        if (table && table->current() == control && table->hasFocus())
            m_noticesHeld.push_back(control);
        else
            control->sendNotices();
    }
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& region = event->region();
    for (const GraphicControl* control : m_controls) {
        if (!control->isVisible() || !region.intersects(control->geometry()))
            continue;
        painter.save();
        painter.translate(control->pos());
        painter.setClipRect(control->rect());
        control->paint(painter);
        painter.restore();
    }
}

GraphicControl::GraphicControl(Canvas* canvas, const QString& name) : QObject(canvas), m_canvas(canvas)
{
    setObjectName(name);
    canvas->m_controls.push_back(this);
}

GraphicControl::~GraphicControl()
{
    update();
    auto& controls = m_canvas->m_controls;
    controls.erase(std::find(controls.begin(), controls.end(), this));
    auto& held = m_canvas->m_noticesHeld;
    held.erase(std::remove(held.begin(), held.end(), this), held.end());
}

void GraphicControl::setGeometry(const QRect& geometry)
{
    if (geometry == m_geometry)
        return;
    update();
    m_geometry = geometry;
    update();
}

void GraphicControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = true;
    update();
    m_visible = visible;
    if (isReadable())
        Notify(this, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void GraphicControl::update()
{
    if (m_visible && !m_geometry.isEmpty())
        m_canvas->update(m_geometry);
}

void GraphicControl::setAccessibleName(const QString& name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    holdNotice(NameNotice);
}

void GraphicControl::setAccessibleDescription(const QString& description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    holdNotice(DescriptionNotice);
}

void GraphicControl::holdNotice(Notice notice)
{
    // With no reader listening there is no one to tell, and nothing to remember.
    if (!ReaderListens())
        return;
    m_noticesHeld |= notice;
    m_canvas->holdNotice(this);
}

void GraphicControl::sendNotices()
{
    const int notices = m_noticesHeld;
    m_noticesHeld = NoNotice;
    if (notices & NameNotice)
        Notify(this, QAccessible::NameChanged);
    if (notices & DescriptionNotice)
        Notify(this, QAccessible::DescriptionChanged);
}

ControlTable::ControlTable(Canvas* canvas, const QString& name, int rows, int columns)
    : QObject(canvas), m_canvas(canvas), m_rows(rows), m_columns(columns), m_cells(std::size_t(rows * columns))
{
    setObjectName(name);
    canvas->m_tables.push_back(this);
}

ControlTable::~ControlTable()
{
    for (GraphicControl* cell : m_cells)
        if (cell)
            cell->m_table = nullptr;
    auto& tables = m_canvas->m_tables;
    tables.erase(std::find(tables.begin(), tables.end(), this));
}

void ControlTable::setCell(int row, int column, GraphicControl* control)
{
    const int index = row * m_columns + column;
    m_cells[std::size_t(index)] = control;
    control->m_table = this;
    control->m_cellIndex = index;
}

bool ControlTable::hasFocus() const
{
    return m_canvas->isActiveWindow();
}

void ControlTable::setCurrent(GraphicControl* cell)
{
    GraphicControl* left = m_current;
    m_current = cell;
    if (!ReaderListens())
        return;
    if (cell && hasFocus()) {
        if (cell != left) {
            auto& held = m_canvas->m_noticesHeld;
            held.erase(std::remove(held.begin(), held.end(), cell), held.end());
            cell->sendNotices();
        }
        Notify(cell, QAccessible::Focus);
    }
    m_canvas->sendAccessibilityNotices();
}

}  // namespace tovrek
