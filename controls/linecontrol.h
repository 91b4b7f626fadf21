#pragma once
// A straight horizontal or vertical line, placed by its end points in twips, with a colour and a
// width in pixels. The line is centred on its coordinate and reaches half its width past each end,
// so that lines meeting at a corner close it.

#include <QColor>

#include "controls/graphiccontrol.h"

namespace tovrek {

class LineControl : public GraphicControl {
    Q_OBJECT
public:
    LineControl(Canvas* canvas, const QString& name, double x1, double y1, double x2, double y2, QColor colour,
                int widthPixels);

    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    QColor colour() const { return m_colour; }

    void paint(QPainter& painter) const override;

private:
    double m_x1, m_y1, m_x2, m_y2;
    QColor m_colour;
};

}  // namespace tovrek
