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

constexpr int squareIndex(int row, int col)
{
    return kBoardSize * row + col;
}
constexpr int rowOf(int square)
{
    return square / kBoardSize;
}
constexpr int colOf(int square)
{
    return square - kBoardSize * rowOf(square);
}
constexpr bool onBoard(int coordinate)
{
    return coordinate >= 0 && coordinate < kBoardSize;
}

// A square by its row and column.
struct Square {
    int row = 0;
    int col = 0;

    constexpr int index() const { return squareIndex(row, col); }
    friend constexpr bool operator==(Square, Square) = default;
};

constexpr Square squareAt(int index)
{
    return {rowOf(index), colOf(index)};
}

// One knight's move: the change of row and of column.
struct KnightMove {
    int dRow;
    int dCol;
};

// The eight knight moves in their one fixed order. A random tie-break picks among squares listed in
// this order, so the count of free neighbours and the tour step both walk it.
inline constexpr std::array<KnightMove, 8> kKnightMoves = {{
    {-2, -1},
    {-2, +1},
    {+2, -1},
    {+2, +1},
    {-1, -2},
    {+1, -2},
    {-1, +2},
    {+1, +2},
}};

// A few squares in the order they were added: never more than a knight has moves.
class SquareList {
public:
    constexpr void add(Square square) { m_squares[m_size++] = square; }
    constexpr int size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr Square operator[](int i) const { return m_squares[i]; }
    constexpr const Square* begin() const { return m_squares.data(); }
    constexpr const Square* end() const { return m_squares.data() + m_size; }

private:
    std::array<Square, kKnightMoves.size()> m_squares{};
    int m_size = 0;
};

// The squares of the board a knight's move from a square of the board, in the order of kKnightMoves.
const SquareList& knightMovesFrom(Square from);

// The file letter of a column, "A" to "H"; no letter for any other column.
std::string fileLetter(int col);

// A square in chess notation, "A1".
std::string squareName(int row, int col);
std::string squareName(Square square);

}  // namespace tovrek
