#pragma once
// Where the board's grid lines, squares and shapes fall on the canvas, in pixels at a scale of 1,
// from the board's layout: for tests that look at the board drawn, in a widget or on a screenshot.
// Squares count 0..63 from A8, row by row; column k is file A + k, row k is rank 8 - k.

#include <QPoint>

#include "board/layout.h"
#include "controls/twips.h"

namespace tovrek::testing {

// The pixel that grid line k (0..8) is centred on: the left edge of column k, the top edge of row k.
inline int GridLinePixel(int k)
{
    return twipsToPixels(layout::squareEdgeTwips(k));
}

// The middle of column k, or of row k, on which a coordinate label or a number is centred.
inline double SquareCentrePixels(int k)
{
    return (layout::squareEdgeTwips(k) + layout::kSquarePitchTwips / 2) / kTwipsPerPixel;
}

// The top-left corner of the knight's marker, centred on the square at (row, col).
inline QPoint MarkerCornerPixel(int row, int col)
{
    const auto edge = [](int k) {
        return twipsToPixels(layout::squareEdgeTwips(k) + (layout::kSquarePitchTwips - layout::kMarkerSizeTwips) / 2);
    };
    return {edge(col), edge(row)};
}

// A pixel of the fill of square 0..63, a pixel or two inside its top-left corner.
inline QPoint FillPixel(int square)
{
    const auto inside = [](int k) {
        return int(layout::squareEdgeTwips(k) + layout::kFillInsetTwips) / int(kTwipsPerPixel) + 1;
    };
    return {inside(square % 8), inside(square / 8)};
}

}  // namespace tovrek::testing
