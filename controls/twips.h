#pragma once
// Twips (1/1440 inch) to device-independent pixels. Qt scales those for dense screens itself, so the
// only conversion is 15 twips to a pixel. Edges are converted, not sizes, so that shapes that touch
// in twips neither gap nor overlap on screen.

#include <QRect>
#include <cmath>

namespace tovrek {

inline constexpr double kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

inline double PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(double left, double top, double width, double height)
{
    const int leftPixel = TwipsToPixels(left);
    const int topPixel = TwipsToPixels(top);
    return QRect(leftPixel, topPixel, TwipsToPixels(left + width) - leftPixel, TwipsToPixels(top + height) - topPixel);
}

// A control's place and size in twips, and its move to a place given in twips: for widgets and for
// windowless controls alike.
template <class Control>
double WidthTwips(const Control* control)
{
    return PixelsToTwips(control->width());
}

template <class Control>
double HeightTwips(const Control* control)
{
    return PixelsToTwips(control->height());
}

template <class Control>
double LeftTwips(const Control* control)
{
    return PixelsToTwips(control->x());
}

template <class Control>
double TopTwips(const Control* control)
{
    return PixelsToTwips(control->y());
}

template <class Control>
void MoveTwips(Control* control, double left, double top)
{
    control->move(TwipsToPixels(left), TwipsToPixels(top));
}

}  // namespace tovrek
