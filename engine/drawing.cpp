#include "engine/drawing.h"

#include "engine/numbers.h"
#include "engine/squares.h"

namespace tovrek {

std::string moveEntry(int row, int col)
{
    return squareName(row, col) + "  ";
}

int fillGreen(int moveCount)
{
    return static_cast<int>(roundHalfEven(255.0 - 255.0 * moveCount / kSquareCount));
}

}  // namespace tovrek
