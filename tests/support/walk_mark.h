#pragma once
// How the mark of a walk over the board reads on a square, from the board as it was drawn before
// the mark came there and with it: on a widget's own drawing and on a screenshot alike. The pixels
// the mark changed are found by comparing the two, so nothing here knows how the mark is drawn.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "tests/support/board_geometry.h"

namespace tovrek::testing {

// The lowest contrast where the mark meets the grid line and where it meets what lies beneath it
// (the face or the square's fill), and its least width, in device pixels.
struct MarkReading {
    double againstGrid = 21;
    double againstBeneath = 21;
    int width = 1000;

    void lowerTo(const MarkReading& other)
    {
        againstGrid = std::min(againstGrid, other.againstGrid);
        againstBeneath = std::min(againstBeneath, other.againstBeneath);
        width = std::min(width, other.width);
    }
};

// The inside of square 0..63 (A8 first), between the grid lines around it (2 pixels wide each,
// centred on their place), in the device pixels of a board drawn at the scale from origin.
inline QRect SquareInside(QPoint origin, int square, double scale)
{
    const auto line = GridLinePixel;
    const int col = square % 8, row = square / 8;
    return QRect(origin + QPoint(qRound((line(col) + 1) * scale), qRound((line(row) + 1) * scale)),
                 origin + QPoint(qRound((line(col + 1) - 1) * scale) - 1, qRound((line(row + 1) - 1) * scale) - 1));
}

// From the grid line's last pixel inward, one pixel at a time, through the pixels the mark changed.
// contrast(QRgb, QRgb) is WCAG's ratio.
template <class Contrast>
void ReadMarkSide(const QImage& before, const QImage& after, QPoint line, QPoint inward, Contrast contrast,
                  MarkReading& reading)
{
    QPoint p = line + inward;
    const QRgb outer = after.pixel(p);
    int width = 0;
    for (; after.pixel(p) != before.pixel(p) && width < 100; p += inward)
        ++width;
    reading.lowerTo({contrast(outer, before.pixel(line)), contrast(after.pixel(p - inward), after.pixel(p)), width});
}

// Read on the left side a quarter down the square, and on the top side a quarter along: clear of
// the number and of the knight's marker.
template <class Contrast>
MarkReading ReadMark(const QImage& before, const QImage& after, const QRect& inside, Contrast contrast)
{
    const int quarter = inside.width() / 4;
    MarkReading reading;
    ReadMarkSide(before, after, inside.topLeft() + QPoint(-1, quarter), QPoint(1, 0), contrast, reading);
    ReadMarkSide(before, after, inside.topLeft() + QPoint(quarter, -1), QPoint(0, 1), contrast, reading);
    return reading;
}

}  // namespace tovrek::testing
