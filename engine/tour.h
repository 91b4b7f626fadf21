#pragma once
// One knight's tour on the 8x8 board, by Warnsdorff's rule.
//
// The tour keeps where the knight stands, and each square's visited mark and number: the count of
// its free onward moves. It draws only through its TourView and takes its tie-breaking random
// numbers from its RandomSource, so it runs the same in a window and in a test. What a step leads
// to (auto-play stopped, a message) is the window's to show: each step says what happened.

#include <array>

#include "engine/random.h"
#include "engine/squares.h"
#include "engine/tourview.h"

namespace tovrek {

enum class StepOutcome {
    Moved,            // the knight went on
    Complete,         // ... onto the 64th square: the tour is complete
    Stuck,            // no free square a knight's move away, with squares still unvisited
    AlreadyComplete,  // the tour was complete before: nothing happened
};

struct TourState {
    Square knight;      // where the knight stands
    Square start;       // where this tour began
    int moveCount = 0;  // squares occupied in this tour, the start included
};

class Tour {
public:
    Tour(TourView& view, RandomSource& random);

    // A new tour from `start`: every mark freed, every number recounted while every square is free
    // (the start included), then the knight on the start square, which is visited and drawn.
    void restart(Square start);
    // One move: to a free square a knight's move away with the fewest onward moves, a tie broken at
    // random.
    StepOutcome step();
    // The numbers of all 64 squares set afresh from onwardMoves(). A step recounts before its move;
    // the window recounts once more when the tour is complete.
    void recount();

    // Free squares a knight's move from the square, plus one half if the start square is one of
    // them, free or not.
    double onwardMoves(Square square) const;

    const TourState& state() const { return m_state; }
    bool isVisited(Square square) const { return m_visited[square.index()]; }
    // The square's number as the board shows it, from the last recount.
    double number(Square square) const { return m_number[square.index()]; }

    // For building a position in a test: marks and the knight's place as a tour would leave them.
    void setVisited(Square square, bool visited) { m_visited[square.index()] = visited; }
    void placeKnight(Square at, int moveCount);

private:
    void countSquare(Square square);
    // The free squares among `squares` whose numbers are the smallest, in their order.
    SquareList fewestOnwardMoves(const SquareList& squares) const;
    // Uniform over 0..count-1.
    int randomIndex(int count);
    void moveKnightTo(Square to);

    TourView& m_view;
    RandomSource& m_random;
    TourState m_state;
    std::array<bool, kSquareCount> m_visited{};
    std::array<double, kSquareCount> m_number{};
};

}  // namespace tovrek
