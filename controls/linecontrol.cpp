#include "controls/linecontrol.h"

#include <QPainter>

#include "controls/twips.h"

namespace tovrek {

LineControl::LineControl(Canvas* canvas, const QString& name, double x1, double y1, double x2, double y2, QColor colour,
                         int widthPixels)
    : GraphicControl(canvas, name), m_colour(colour)
{
    const int before = widthPixels / 2;
    const int left = twipsToPixels(std::min(x1, x2)) - before;
    const int top = twipsToPixels(std::min(y1, y2)) - before;
    const int right = twipsToPixels(std::max(x1, x2)) - before + widthPixels;
    const int bottom = twipsToPixels(std::max(y1, y2)) - before + widthPixels;
    setGeometry(QRect(left, top, right - left, bottom - top));
}

void LineControl::paint(QPainter& painter) const
{
    painter.fillRect(rect(), m_colour);
}

}  // namespace tovrek
