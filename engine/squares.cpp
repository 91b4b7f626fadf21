#include "engine/squares.h"

namespace tovrek {

namespace {

constexpr std::array<SquareList, kSquareCount> KnightMovesOfEverySquare()
{
    std::array<SquareList, kSquareCount> table{};
    for (int i = 0; i < kSquareCount; ++i) {
        const Square from = SquareAt(i);
        for (const KnightMove& move : kKnightMoves) {
            const Square to{from.row + move.dRow, from.col + move.dCol};
            if (OnBoard(to.row) && OnBoard(to.col))
                table[i].add(to);
        }
    }
    return table;
}

// Worked out once, at compile time: every recount asks for the moves of all 64 squares.
constexpr std::array<SquareList, kSquareCount> kKnightMovesOf = KnightMovesOfEverySquare();

}  // namespace

const SquareList& KnightMovesFrom(Square from)
{
    return kKnightMovesOf[from.index()];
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
