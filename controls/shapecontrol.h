#pragma once
// A rectangle or circle, placed in twips, with an optional border (colour, width in pixels, drawn
// inside the shape's box) and an optional solid fill. A rectangle may have a second border just
// inside the first, so that one of the two reads on whatever lies beside it. Hiding it keeps its
// place and colours.

#include <QColor>
#include <QRectF>

#include "controls/graphiccontrol.h"

namespace tovrek {

class ShapeControl : public GraphicControl {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    ShapeControl(Canvas* canvas, const QString& name, Kind kind);

    void setBorder(QColor colour, int widthPixels);
    // Rectangles only: drawn inside the border, over the fill.
    void setInnerBorder(QColor colour, int widthPixels);
    void setFill(QColor colour);
    void setFillColour(QColor colour);
    QColor fillColour() const { return m_fill; }
    QColor borderColour() const { return m_border; }

    // Place and size in twips; the box covers the pixels between the converted edges. The twips are
    // kept as they were given, unrounded (widthTwips() in twips.h measures the box in pixels).
    void setTwipsGeometry(double left, double top, double width, double height);
    void moveTwips(double left, double top);
    QRectF twipsGeometry() const { return m_twips; }

    void paint(QPainter& painter) const override;

private:
    Kind m_kind;
    QRectF m_twips;
    QColor m_border;
    int m_borderWidth = 0;
    QColor m_innerBorder;
    int m_innerBorderWidth = 0;
    bool m_hasFill = false;
    QColor m_fill;
};

}  // namespace tovrek
