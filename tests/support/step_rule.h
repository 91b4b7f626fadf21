#pragma once
// The rule of one step, checked from outside the engine: from the board as it stood before the step
// and the board after it, without the engine's own walk of the knight's moves.

#include <array>
#include <cstdlib>
#include <string>

#include "engine/squares.h"

namespace tovrek::testing {

// What a step is judged on: where the knight stands, how many squares are occupied, which are
// visited and what each square's number was.
struct StepBoard {
    int knight = -1;
    int moveCount = 0;
    std::array<bool, kSquareCount> visited{};
    std::array<double, kSquareCount> numbers{};
};

inline bool IsKnightMove(int from, int to)
{
    const int dr = std::abs(rowOf(from) - rowOf(to));
    const int dc = std::abs(colOf(from) - colOf(to));
    return (dr == 1 && dc == 2) || (dr == 2 && dc == 1);
}

// Whether a free square lies a knight's move away.
inline bool CanMove(const StepBoard& board)
{
    for (int to = 0; to < kSquareCount; ++to)
        if (IsKnightMove(board.knight, to) && !board.visited[to])
            return true;
    return false;
}

// The first rule the step from `before` to `after` breaks, or nothing: with a free square a knight's
// move away, the knight goes to one whose number was the smallest, marks it visited and counts one
// move; with none, nothing changes.
inline std::string StepFault(const StepBoard& before, const StepBoard& after)
{
    double smallest = 1000;
    for (int to = 0; to < kSquareCount; ++to)
        if (IsKnightMove(before.knight, to) && !before.visited[to] && before.numbers[to] < smallest)
            smallest = before.numbers[to];
    if (smallest == 1000) {
        if (after.knight != before.knight || after.moveCount != before.moveCount || after.visited != before.visited)
            return "a step with no free square changed the tour";
        return {};
    }
    const int to = after.knight;
    if (to < 0 || to >= kSquareCount || !IsKnightMove(before.knight, to))
        return "a step was no knight's move";
    if (before.visited[to])
        return "a step went to a visited square";
    if (before.numbers[to] != smallest)
        return "a step did not go to the smallest number";
    if (after.moveCount != before.moveCount + 1)
        return "a step did not count one move";
    std::array<bool, kSquareCount> visited = before.visited;
    visited[to] = true;
    if (after.visited != visited)
        return "a step marked other squares than the one it went to";
    return {};
}

}  // namespace tovrek::testing
