#include "controls/graphiccontrol.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace tovrek {

namespace {

void (*s_testReader)(QAccessibleEvent*) = nullptr;

// Sends an accessible event of the object while accessibility is active; the object's accessible
// interface is created when the event first asks for it.
void Notify(QObject* object, QAccessible::Event event)
{
    QAccessibleEvent accessibleEvent(object, event);
    tellReader(&accessibleEvent);
}

}  // namespace

void tellReader(QAccessibleEvent* event)
{
    if (!readerListens())
        return;
    if (s_testReader)
        s_testReader(event);
    else
        QAccessible::updateAccessibility(event);
}

bool readerListens()
{
    return s_testReader || QAccessible::isActive();
}

void setReaderForTesting(void (*reader)(QAccessibleEvent* event))
{
    s_testReader = reader;
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

Canvas::~Canvas()
{
    // Before QWidget's destructor deletes the children: each control and table removes itself from
    // these lists.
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

void Canvas::sendScreenReaderNotices()
{
    // A change event of the cell that has the accessible focus is held until the focus moves on:
    // Qt 6.4's AT-SPI bridge sends the PropertyChange with the object's path in place of the new
    // name, which a screen reader focused on the cell would then announce. A screen reader that
    // queries the cell gets its current name.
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
    // update() does nothing for a hidden control, so the control counts as visible for the call:
    // hiding repaints the box the control leaves, showing the box it takes.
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
    // While accessibility is inactive no event is sent, so none is held.
    if (!readerListens())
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
    : QObject(canvas),
      m_canvas(canvas),
      m_rows(rows),
      m_columns(columns),
      m_cells(std::size_t(rows * columns)),
      m_rowHeaders(std::size_t(rows)),
      m_columnHeaders(std::size_t(columns))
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
    if (readerListens()) {
        if (cell && hasFocus()) {
            if (cell != left) {
                auto& held = m_canvas->m_noticesHeld;
                held.erase(std::remove(held.begin(), held.end(), cell), held.end());
                cell->sendNotices();
            }
            Notify(cell, QAccessible::Focus);
        }
        m_canvas->sendScreenReaderNotices();
    }
    emit currentSet(cell);
}

bool ControlTable::moveCurrent(int rows, int columns)
{
    if (!m_current)
        return false;
    const int row = m_current->cellIndex() / m_columns + rows;
    const int column = m_current->cellIndex() % m_columns + columns;
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns || !cell(row, column))
        return false;
    setCurrent(cell(row, column));
    return true;
}

}  // namespace tovrek
