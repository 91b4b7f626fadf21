#include "engine/squares.h"

namespace tovrek {

SquareList KnightMovesFrom(Square from)
{
    SquareList squares;
    for (const KnightMove& move : kKnightMoves) {
        const Square to{from.row + move.dRow, from.col + move.dCol};
        if (OnBoard(to.row) && OnBoard(to.col))
            squares.add(to);
    }
    return squares;
}

std::string FileLetter(int col)
{
    if (!OnBoard(col))
        return {};
    return std::string(1, static_cast<char>('A' + col));
}

std::string SquareName(int row, int col)
{
    std::string name = FileLetter(col);
    name.append(std::to_string(kBoardSize - row));
    return name;
}

std::string SquareName(Square square)
{
    return SquareName(square.row, square.col);
}

}  // namespace tovrek
