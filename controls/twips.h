#pragma once
// Twips (1/1440 inch) to device-independent pixels. Qt scales those for dense screens itself, so the
// only conversion is 15 twips to a pixel. Edges are converted, not sizes, so that shapes that touch
// in twips neither gap nor overlap on screen.

#include <QRect>
#include <cmath>

namespace tovrek {

inline constexpr double kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

inline double pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    const int leftPixel = twipsToPixels(left);
    const int topPixel = twipsToPixels(top);
    return QRect(leftPixel, topPixel, twipsToPixels(left + width) - leftPixel, twipsToPixels(top + height) - topPixel);
}

// A control's place and size in twips, and its move to a place given in twips: for widgets and for
// windowless controls alike.
template <class Control>
double widthTwips(const Control* control)
{
    return pixelsToTwips(control->width());
}

template <class Control>
double heightTwips(const Control* control)
{
    return pixelsToTwips(control->height());
}

template <class Control>
double leftTwips(const Control* control)
{
    return pixelsToTwips(control->x());
}

template <class Control>
double topTwips(const Control* control)
{
    return pixelsToTwips(control->y());
}

template <class Control>
void moveTwips(Control* control, double left, double top)
{
    control->move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace tovrek
