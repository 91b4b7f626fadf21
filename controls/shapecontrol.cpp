#include "controls/shapecontrol.h"

#include <QPainter>

#include "controls/twips.h"

namespace tovrek {

ShapeControl::ShapeControl(Canvas* canvas, const QString& name, Kind kind) : GraphicControl(canvas, name), m_kind(kind)
{
}

void ShapeControl::setBorder(QColor colour, int widthPixels)
{
    m_border = colour;
    m_borderWidth = widthPixels;
    update();
}

void ShapeControl::setFill(QColor colour)
{
    m_hasFill = true;
    setFillColour(colour);
}

void ShapeControl::setFillColour(QColor colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    update();
}

void ShapeControl::setTwipsGeometry(double left, double top, double width, double height)
{
    m_twips = QRectF(left, top, width, height);
    setGeometry(TwipsRect(left, top, width, height));
}

void ShapeControl::moveTwips(double left, double top)
{
    setTwipsGeometry(left, top, m_twips.width(), m_twips.height());
}

void ShapeControl::paint(QPainter& painter) const
{
    if (m_kind == Kind::Rectangle) {
        if (m_hasFill)
            painter.fillRect(rect(), m_fill);
        if (m_borderWidth > 0) {
            const int w = m_borderWidth;
            const QRect r = rect();
            painter.fillRect(QRect(r.left(), r.top(), r.width(), w), m_border);
            painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), m_border);
            painter.fillRect(QRect(r.left(), r.top(), w, r.height()), m_border);
            painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), m_border);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_borderWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(m_borderWidth > 0 ? QPen(m_border, m_borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(m_hasFill ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    painter.drawEllipse(box);
}

}  // namespace tovrek
