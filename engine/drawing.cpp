#include "drawing.h"

#include "numbers.h"
#include "squares.h"

namespace tovrek {

std::string MoveEntry(int row, int col)
{
    return SquareName(row, col) + "  ";
}

int FillGreen(int moveCount)
{
    return static_cast<int>(RoundHalfEven(255.0 - 255.0 * moveCount / kSquareCount));
}

}  // namespace tovrek
