#include "engine/squares.h"

namespace tovrek {

namespace {

constexpr std::array<SquareList, kSquareCount> knightMovesOfEverySquare()
{
    std::array<SquareList, kSquareCount> table{};
    for (int i = 0; i < kSquareCount; ++i) {
        const Square from = squareAt(i);
        for (const KnightMove& move : kKnightMoves) {
            const Square to{from.row + move.dRow, from.col + move.dCol};
            if (onBoard(to.row) && onBoard(to.col))
                table[i].add(to);
        }
    }
    return table;
}

// Worked out once, at compile time: every recount asks for the moves of all 64 squares.
constexpr std::array<SquareList, kSquareCount> kKnightMovesOf = knightMovesOfEverySquare();

}  // namespace

const SquareList& knightMovesFrom(Square from)
{
    return kKnightMovesOf[from.index()];
}

std::string fileLetter(int col)
{
    if (!onBoard(col))
        return {};
    return std::string(1, static_cast<char>('A' + col));
}

std::string squareName(int row, int col)
{
    std::string name = fileLetter(col);
    name.append(std::to_string(kBoardSize - row));
    return name;
}

std::string squareName(Square square)
{
    return squareName(square.row, square.col);
}

}  // namespace tovrek
