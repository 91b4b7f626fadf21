#include "controls/shapecontrol.h"

#include <QPainter>

#include "controls/twips.h"

namespace tovrek {

namespace {

// A frame of the given width just inside the box.
void fillFrame(QPainter& painter, const QRect& box, int width, QColor colour)
{
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
}

}  // namespace

ShapeControl::ShapeControl(Canvas* canvas, const QString& name, Kind kind) : GraphicControl(canvas, name), m_kind(kind)
{
}

void ShapeControl::setBorder(QColor colour, int widthPixels)
{
    m_border = colour;
    m_borderWidth = widthPixels;
    update();
}

void ShapeControl::setInnerBorder(QColor colour, int widthPixels)
{
    if (colour == m_innerBorder && widthPixels == m_innerBorderWidth)
        return;
    m_innerBorder = colour;
    m_innerBorderWidth = widthPixels;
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
    setGeometry(twipsRect(left, top, width, height));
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
        if (m_borderWidth > 0)
            fillFrame(painter, rect(), m_borderWidth, m_border);
        if (m_innerBorderWidth > 0) {
            const int outer = m_borderWidth;
            fillFrame(painter, rect().adjusted(outer, outer, -outer, -outer), m_innerBorderWidth, m_innerBorder);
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
