#pragma once
// The board as the main window draws it: the fills of visited squares, the knight's marker, the grid
// and its frame, the coordinates, each square's number and the move list, made on one canvas in the
// order they are drawn, bottom first. It draws what the main window asks for and keeps nothing of the tour.

#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "engine/squares.h"

namespace tovrek {

class Canvas;
class ControlTable;
class LabelControl;
class MoveList;
class ShapeControl;

class Board : public QObject {
    Q_OBJECT
public:
    explicit Board(Canvas* canvas);

    // Takes the desktop's palette where the board's own colours contrast enough with its Window
    // colour, and a light palette of its own where they do not (a dark or a high-contrast scheme).
    // Called again whenever the desktop's palette changes.
    void followPalette(const QPalette& desktop);

    // Centres the coordinates on their columns and rows, the frame around them, and each number on
    // its square as its caption "0" stands before the first count. Once, before the first tour.
    void layOut();

    // The square's number as the engine writes it ("6.5"), shown as the user's language writes it.
    void showNumber(Square square, const std::string& number);
    void clearMoveList();
    void appendMove(Square to);
    // The square's fill, in the colour of the move that reached it.
    void markVisited(Square square, int move);
    void unmarkVisited(Square square);
    void moveKnight(Square to);
    // The mark of the square a walk over the board is on, until the walk ends. Its inner ring follows
    // the square's fill and the Window colour, so that it contrasts with either.
    void showWalk(Square square);
    void endWalk();
    // The squares of the move list, in order.
    QStringList moves() const;

    // The accessible table of the squares, whose cells are the squares' number labels.
    LabelControl* number(Square square) const { return m_numbers[square.index()]; }
    ControlTable* squares() const { return m_squares; }
    ShapeControl* knightMarker() const { return m_knightMarker; }

protected:
    // A platform theme may hand its palette to every widget itself: the board keeps its own.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeGrid(Canvas* canvas);
    static bool coloursReadOn(const QPalette& palette);
    // The desktop's palette where the board's colours contrast enough with it, else the light one.
    static QPalette paletteFor(const QPalette& desktop);
    void applyPalette();
    void colourWalkMark();
    void makeCoordinates(Canvas* canvas);
    void makeNumbers(Canvas* canvas);

    Canvas* m_canvas;
    QPalette m_palette;  // the board's, from the desktop's as last given
    std::array<ShapeControl*, kSquareCount> m_fills{};
    ShapeControl* m_knightMarker = nullptr;
    ShapeControl* m_walkMark = nullptr;
    int m_walk = -1;  // the square the walk is on, or -1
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
