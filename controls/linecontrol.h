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

    QColor colour() const { return m_colour; }

    void paint(QPainter& painter) const override;

private:
    QColor m_colour;
};

}  // namespace tovrek
