#include "engine/drawing.h"

#include "engine/numbers.h"
#include "engine/squares.h"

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
