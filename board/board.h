#pragma once
// The board as the main window draws it: the fills of visited squares, the knight's marker, the grid
// and its frame, the coordinates, each square's number and the move list, made on one canvas in the
// order they are drawn, bottom first. It draws what it is told and keeps nothing of the tour.

#include <QString>
#include <array>

#include "engine/squares.h"

namespace tovrek {

class Canvas;
class ControlTable;
class LabelControl;
class LineControl;
class MoveList;
class ShapeControl;

class Board {
public:
    explicit Board(Canvas* canvas);

    // Centres the coordinates on their columns and rows, the frame around them, and each number on
    // its square as its caption "0" stands before the first count. Once, before the first tour.
    void layOut();

    void showNumber(Square square, const QString& number);
    void clearMoveList();
    void appendMove(Square to);
    // The square's fill, in the colour of the move that reached it.
    void markVisited(Square square, int move);
    void unmarkVisited(Square square);
    void moveKnight(Square to);

    // What a screen reader reads: each square's number, as a cell of the squares' table.
    LabelControl* number(Square square) const { return m_numbers[square.index()]; }
    ControlTable* squares() const { return m_squares; }
    ShapeControl* knightMarker() const { return m_knightMarker; }

private:
    void makeGrid(Canvas* canvas);
    void makeCoordinates(Canvas* canvas);
    void makeNumbers(Canvas* canvas);
    double leftTwips() const;
    double topTwips() const;

    std::array<ShapeControl*, kSquareCount> m_fills{};
    ShapeControl* m_knightMarker = nullptr;
    // The grid's left and top edges, on which every drawing position hangs.
    LineControl* m_leftEdge = nullptr;
    LineControl* m_topEdge = nullptr;
    ShapeControl* m_frame = nullptr;
    // The coordinates: letters above and below the board by column, digits left and right by row.
    struct CoordinateLabels {
        std::array<LabelControl*, kBoardSize> above{}, below{}, left{}, right{};
    };
    CoordinateLabels m_coordinates;
    ControlTable* m_squares = nullptr;
    std::array<LabelControl*, kSquareCount> m_numbers{};
    MoveList* m_moveList = nullptr;
};

}  // namespace tovrek
