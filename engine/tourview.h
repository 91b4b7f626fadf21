#pragma once
// What a tour draws on the window that shows it.

#include <string>

#include "engine/squares.h"

namespace tovrek {

// The window that shows a tour. The tour calls these as it sets up and steps, and each call carries
// everything that is to be shown: the window never reads the tour back. A test implements them with
// a recorder and reads back what the window would have been told.
class TourView {
public:
    virtual ~TourView() = default;

    // A square's count of onward moves as written ("3", "6.5"), and whether the square is visited.
    virtual void showNumber(Square square, const std::string& number, bool visited) = 0;
    virtual void clearMoveList() = 0;
    // The move list's entry for the square occupied at move (1..64).
    virtual void appendMove(Square to, int move) = 0;
    // The square's fill, in the colour of the move that reached it.
    virtual void markVisited(Square square, int move) = 0;
    // The fill taken away: the square is free again.
    virtual void unmarkVisited(Square square) = 0;
    // The knight's marker onto its square.
    virtual void moveKnight(Square to) = 0;
};

}  // namespace tovrek
