#include "linecontrol.h"

#include <QPainter>

#include "twips.h"

namespace tovrek {

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2,
                         QColor colour, int widthPixels)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not marked opaque, though it paints every pixel it covers: Qt keeps the union of the opaque
    // controls' regions and sums it afresh whenever a control moves or appears, which on a board of
    // some 180 controls costs far more than painting the background under a few of them.
    const int before = widthPixels / 2;
    const int left = TwipsToPixels(std::min(x1, x2)) - before;
    const int top = TwipsToPixels(std::min(y1, y2)) - before;
    const int right = TwipsToPixels(std::max(x1, x2)) - before + widthPixels;
    const int bottom = TwipsToPixels(std::max(y1, y2)) - before + widthPixels;
    setGeometry(left, top, right - left, bottom - top);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}

}  // namespace tovrek
