#pragma once
// Windowless controls and the canvas they are drawn on. A line, a shape or a label has no window of
// its own: the canvas draws its controls in the order they were made, each clipped to its box,
// and its child widgets over them all. A board of some 180 controls would otherwise be as many
// widgets to make, show and paint one by one.

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace tovrek {

class GraphicControl;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    ~Canvas() override;

    // Bottom first, as they were made.
    const std::vector<GraphicControl*>& controls() const { return m_controls; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class GraphicControl;
    std::vector<GraphicControl*> m_controls;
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

    // What a screen reader says of the control.
    QString accessibleName() const { return m_accessibleName; }
    QString accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Graphic; }
    // The name when none was given.
    virtual QString accessibleText() const { return {}; }

    // Draws the control with the painter's origin at its top-left corner, clipped to its box.
    virtual void paint(QPainter& painter) const = 0;

private:
    Canvas* m_canvas;
    QRect m_geometry;
    bool m_visible = true;
    QString m_accessibleName;
    QString m_accessibleDescription;
};

}  // namespace tovrek
