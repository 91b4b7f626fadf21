#pragma once
// Squares of the 8x8 board and the knight's moves between them.
//
// A square is (row, col): row 0 is the top row (rank 8), col 0 is file A. Its index is 8*row + col,
// so A8 is 0, H8 is 7, A1 is 56 and H1 is 63.

#include <array>
#include <string>

namespace tovrek {

inline constexpr int kBoardSize = 8;
inline constexpr int kSquareCount = kBoardSize * kBoardSize;

// A square by its row and column.
struct Square {
    int row = 0;
    int col = 0;
    friend constexpr bool operator==(Square, Square) = default;
};

constexpr int SquareIndex(int row, int col)
{
    return kBoardSize * row + col;
}
constexpr int RowOf(int square)
{
    return square / kBoardSize;
}
constexpr int ColOf(int square)
{
    return square - kBoardSize * RowOf(square);
}
constexpr bool OnBoard(int coordinate)
{
    return coordinate >= 0 && coordinate < kBoardSize;
}

// One knight's move: the change of row and of column.
struct KnightMove {
    int dRow;
    int dCol;
};

// Two moves that share the coordinate changing by 2. That coordinate is tested once for the pair
// (the outer test); the coordinate changing by 1 is tested for each move (the inner test).
struct KnightPair {
    bool rowChangesByTwo;
    std::array<KnightMove, 2> moves;
};

// The one fixed order of the eight knight moves. Which square a random tie-break picks depends on
// this order, so both the count of free neighbours and the tour step walk it exactly like this.
inline constexpr std::array<KnightPair, 4> KnightOffsets = {{
    {true, {{{-2, -1}, {-2, +1}}}},
    {true, {{{+2, -1}, {+2, +1}}}},
    {false, {{{-1, -2}, {+1, -2}}}},
    {false, {{{-1, +2}, {+1, +2}}}},
}};

// Walks KnightOffsets from (row, col). A pair whose outer test fails is skipped whole; for each move
// of the other pairs visit(r, c, onBoard) is called, onBoard telling whether the inner test passed.
template <class Visit>
void WalkKnightMoves(int row, int col, Visit&& visit)
{
    for (const KnightPair& pair : KnightOffsets) {
        const KnightMove& first = pair.moves[0];
        const bool outer = pair.rowChangesByTwo ? OnBoard(row + first.dRow) : OnBoard(col + first.dCol);
        if (!outer)
            continue;
        for (const KnightMove& move : pair.moves) {
            const int r = row + move.dRow;
            const int c = col + move.dCol;
            const bool inner = pair.rowChangesByTwo ? OnBoard(c) : OnBoard(r);
            visit(r, c, inner);
        }
    }
}

// The file letter of a column, "A" to "H"; no letter for any other column.
std::string FileLetter(int col);

// A square in chess notation, "A1".
std::string SquareName(int row, int col);

}  // namespace tovrek
