#pragma once
// The design of the main window: places in twips, colours as 0x00BBGGRR (blue in the high byte,
// named ...Bgr), font sizes in points. Every place, colour and size of the board is defined here,
// and the rest is derived from these.

#include <array>
#include <cstdint>

#include "controls/fonts.h"

namespace tovrek::layout {

inline constexpr double kClientWidthTwips = 7905;
inline constexpr double kClientHeightTwips = 5175;

inline constexpr double kSquarePitchTwips = 500;

// The grid, nine lines each way a square's pitch apart. Every position on the board is reckoned from
// its top-left corner, where Line1 (left edge) and Line2 (top edge) meet.
inline constexpr double kGridStartTwips = 555;
inline constexpr double kGridEndTwips = kGridStartTwips + 8 * kSquarePitchTwips;
// LineN of the horizontal lines from the top and of the vertical ones from the left.
inline constexpr std::array<int, 9> kHorizontalLines = {2, 5, 6, 7, 8, 9, 10, 12, 3};
inline constexpr std::array<int, 9> kVerticalLines = {1, 11, 13, 14, 15, 16, 17, 18, 4};
// Where grid line k stands: the left edge of column k (A = 0) and the top edge of row k (rank 8 = 0).
inline constexpr double squareEdgeTwips(int k)
{
    return kGridStartTwips + kSquarePitchTwips * k;
}
inline constexpr std::uint32_t kGridColourBgr = 0x00800000;  // RGB 0, 0, 128
inline constexpr int kGridWidthPixels = 2;

// The frame around board and coordinates, relative to the grid.
inline constexpr std::uint32_t kFrameColourBgr = 0x00000080;  // RGB 128, 0, 0
inline constexpr int kFrameWidthPixels = 3;
inline constexpr double kFrameOutsideXTwips = 400;
inline constexpr double kFrameOutsideYTwips = 450;

// Coordinate labels: LabelN numbers for column or row k = 0..7, and the coordinate each keeps
// from the design.
inline constexpr std::array<int, 8> kTopLetterLabels = {2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int, 8> kBottomLetterLabels = {33, 32, 31, 30, 29, 28, 27, 26};
inline constexpr std::array<int, 8> kLeftDigitLabels = {10, 11, 12, 13, 14, 15, 16, 17};
inline constexpr std::array<int, 8> kRightDigitLabels = {18, 19, 20, 21, 22, 23, 24, 25};
inline constexpr double kTopLettersTopTwips = 240;
inline constexpr double kBottomLettersTopTwips = 4680;
inline constexpr double kLeftDigitsLeftTwips = 315;
inline constexpr double kRightDigitsLeftTwips = 4680;
inline constexpr std::uint32_t kCoordinateColourBgr = 0x00800000;
inline constexpr double kCoordinatePoints = kDesignFontPoints;

// Number labels stand stacked here until the first set-up centres them on their squares.
inline constexpr double kNumberLabelDesignLeftTwips = 45;
inline constexpr double kNumberLabelDesignTopTwips = 4080;
inline constexpr double kNumberPoints = kDesignFontPoints;

// The knight marker.
inline constexpr double kMarkerSizeTwips = 375;
inline constexpr double kMarkerDesignLeftTwips = 600;
inline constexpr double kMarkerDesignTopTwips = 1080;
inline constexpr std::uint32_t kMarkerFillColourBgr = 0x0080C0FF;  // RGB 255, 192, 128
inline constexpr int kMarkerBorderPixels = 2;

// The fills of visited squares: 10 twips inside the near edges, 5 past the far ones.
inline constexpr double kFillSizeTwips = 495;
inline constexpr double kFillInsetTwips = 10;
inline constexpr double kFillDesignTwips = -240;
inline constexpr std::uint32_t kFillStartColourBgr = 0x00FFFF00;  // RGB 0, 255, 255

// The mark of the square a walk over the board is on: a light ring against the grid and, inside
// it, a ring in whichever of the two colours reads on what lies beneath (the Window colour or the
// square's fill). Between the grid lines, clear of the marker and the number.
inline constexpr std::uint32_t kWalkMarkLightColourBgr = 0x00FFFFFF;
inline constexpr std::uint32_t kWalkMarkDarkColourBgr = 0x00000000;
inline constexpr int kWalkMarkRingPixels = 2;
inline constexpr double kWalkMarkInsetTwips = 15;  // half a grid line, from its middle
inline constexpr double kWalkMarkSizeTwips = kSquarePitchTwips - 2 * kWalkMarkInsetTwips;

// The move list.
inline constexpr double kMoveListLeftTwips = 5160;
inline constexpr double kMoveListTopTwips = 120;
inline constexpr double kMoveListWidthTwips = 2535;
inline constexpr double kMoveListHeightTwips = 4815;
inline constexpr double kMoveListPoints = 9.75;
// Grey text of a disabled box that still reads at 4.5 to 1 on the light palette's Window colour
// (#EFEFEF).
inline constexpr std::uint32_t kMoveListTextColourBgr = 0x006C6C6C;

}  // namespace tovrek::layout
