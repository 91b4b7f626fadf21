#pragma once
// What the board shows for a tour, independent of any window toolkit.

#include <string>

namespace tovrek {

// The move-list entry of a square: file letter, rank digit and two blanks ("A1  ").
std::string moveEntry(int row, int col);

// Green of the fill of the square occupied at moveCount (1..64): the fills run from near cyan
// (0, 251, 255) to pure blue (0, 0, 255).
int fillGreen(int moveCount);

inline constexpr int kFillRed = 0;
inline constexpr int kFillBlue = 255;

}  // namespace tovrek
