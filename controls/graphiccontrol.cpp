#include "graphiccontrol.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <mutex>

namespace tovrek {

namespace {

// A windowless control as a screen reader finds it: a child of its canvas, with the control's
// role, name and description, and its box on the screen.
class ControlForScreenReaders : public QAccessibleObject {
public:
    explicit ControlForScreenReaders(GraphicControl* control) : QAccessibleObject(control) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(control()->canvas()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return control()->accessibleRole(); }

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

// The canvas lists its widgets and then its windowless controls as its children.
class CanvasForScreenReaders : public QAccessibleWidget {
public:
    explicit CanvasForScreenReaders(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

    int childCount() const override { return QAccessibleWidget::childCount() + int(controls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        return index < int(controls().size()) ? QAccessible::queryAccessibleInterface(controls()[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto found = std::find(controls().begin(), controls().end(), child ? child->object() : nullptr);
        if (found != controls().end())
            return QAccessibleWidget::childCount() + int(found - controls().begin());
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    const std::vector<GraphicControl*>& controls() const { return static_cast<Canvas*>(widget())->controls(); }
};

// Qt asks this for the screen readers' view of an object it has no interface for.
QAccessibleInterface* ScreenReaderInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(GraphicControl::staticMetaObject.className()))
        return new ControlForScreenReaders(static_cast<GraphicControl*>(object));
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        return new CanvasForScreenReaders(static_cast<Canvas*>(object));
    return nullptr;
}

// Tells a screen reader, if one listens: asking for the interface creates it.
void Notify(QObject* object, QAccessible::Event event)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(object, event);
    QAccessible::updateAccessibility(&e);
}

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    static std::once_flag screenReaders;
    std::call_once(screenReaders, [] { QAccessible::installFactory(ScreenReaderInterface); });
}

Canvas::~Canvas()
{
    // Before the widget goes: each control takes itself off the list.
    while (!m_controls.empty())
        delete m_controls.back();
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
    Notify(this, QAccessible::NameChanged);
}

void GraphicControl::setAccessibleDescription(const QString& description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    Notify(this, QAccessible::DescriptionChanged);
}

}  // namespace tovrek
