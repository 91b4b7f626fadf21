#include "engine/tour.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tovrek {

Tour::Tour(TourView& view, RandomSource& random) : m_view(view), m_random(random) {}

double Tour::onwardMoves(Square square) const
{
    double count = 0;
    for (const Square to : knightMovesFrom(square)) {
        if (!isVisited(to))
            count += 1;
        // Squares next to the start are kept for the end of the tour, so the knight can close it.
        if (to == m_state.start)
            count += 0.5;
    }
    return count;
}

void Tour::countSquare(Square square)
{
    m_number[square.index()] = onwardMoves(square);
    m_view.showNumber(square, numberText(number(square)), isVisited(square));
}

void Tour::recount()
{
    for (int i = 0; i < kSquareCount; ++i)
        countSquare(squareAt(i));
}

void Tour::restart(Square start)
{
    m_visited.fill(false);
    m_state = {start, start, 1};
    m_view.clearMoveList();
    for (int i = 0; i < kSquareCount; ++i) {
        countSquare(squareAt(i));
        m_view.unmarkVisited(squareAt(i));
    }
    m_visited[start.index()] = true;
    m_view.moveKnight(start);
    m_view.appendMove(start, m_state.moveCount);
    m_view.markVisited(start, m_state.moveCount);
}

void Tour::placeKnight(Square at, int moveCount)
{
    m_state.knight = at;
    m_state.moveCount = moveCount;
}

SquareList Tour::fewestOnwardMoves(const SquareList& squares) const
{
    double fewest = 0;
    bool any = false;
    for (const Square square : squares)
        if (!isVisited(square) && (!any || number(square) < fewest)) {
            fewest = number(square);
            any = true;
        }
    SquareList result;
    for (const Square square : squares)
        if (!isVisited(square) && number(square) == fewest)
            result.add(square);
    return result;
}

int Tour::randomIndex(int count)
{
    const int index = static_cast<int>(roundDown(count * static_cast<double>(m_random.next())));
    // Only a source outside [0, 1), never the program's own, could reach past either end.
    return std::clamp(index, 0, count - 1);
}

void Tour::moveKnightTo(Square to)
{
    m_state.knight = to;
    m_visited[to.index()] = true;
    m_state.moveCount += 1;
    m_view.appendMove(to, m_state.moveCount);
    m_view.markVisited(to, m_state.moveCount);
    m_view.moveKnight(to);
}

StepOutcome Tour::step()
{
    m_random.reseed();
    // The numbers compared are the ones on the board, from the last recount.
    const SquareList candidates = fewestOnwardMoves(knightMovesFrom(m_state.knight));
    if (candidates.empty())
        return m_state.moveCount == kSquareCount ? StepOutcome::AlreadyComplete : StepOutcome::Stuck;
    // Recounted before the move: the knight's square is visited, the one it goes to still free.
    recount();
    moveKnightTo(candidates[randomIndex(candidates.size())]);
    return m_state.moveCount == kSquareCount ? StepOutcome::Complete : StepOutcome::Moved;
}

}  // namespace tovrek
