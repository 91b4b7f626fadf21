#include "tour.h"

#include "numbers.h"

namespace tovrek {

namespace {

// Accessibility numbers never exceed 8.5, so the first free square always beats this.
constexpr double kNoDegreeYet = 500;

// Candidate slots 1..8 are used; slot 0 stays unused so that slot numbers match the count.
constexpr int kCandidateSlots = 9;

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < kCandidateSlots;
}

}  // namespace

Tour::Tour(TourView& view, RandomSource& random, const Settings& settings)
    : m_view(view), m_random(random), m_settings(settings)
{
}

double Tour::Accessibility(int row, int col) const
{
    double count = 0;
    WalkKnightMoves(row, col, [&](int r, int c, bool onBoard) {
        if (onBoard && IsFree(SquareIndex(r, c)))
            count += 1;
        // Squares next to the start are kept for the end of the tour, so the knight can close it.
        if (r == m_state.StartRow && c == m_state.StartCol)
            count += 0.5;
    });
    return count;
}

void Tour::CountSquare(int square)
{
    m_degree[square] = Accessibility(RowOf(square), ColOf(square));
    m_view.ShowNumber(square, NumberText(m_degree[square]), !IsFree(square));
}

void Tour::Recount()
{
    for (int i = 0; i < kSquareCount; ++i)
        CountSquare(i);
}

void Tour::Load()
{
    m_state.MoveCount = 0;
    m_view.ClearMoveList();

    m_state.StartRow = m_settings.start.row;
    m_state.StartCol = m_settings.start.col;
    m_state.CurRow = m_state.StartRow;
    m_state.CurCol = m_state.StartCol;
    m_state.MoveCount += 1;

    const bool firstLoad = m_state.LoadCount == 0;
    if (firstLoad)
        m_view.TextDas();
    for (int i = 0; i < kSquareCount; ++i) {
        if (firstLoad)
            m_view.PlaceNumberLabel(i);
        CountSquare(i);  // while every square is free, the start included
        m_view.HideFill(i);
    }

    m_mark[SquareIndex(m_state.CurRow, m_state.CurCol)] = kVisited;
    m_view.DrawD(m_state.CurRow, m_state.CurCol);
    m_view.DrawA(m_state.CurRow, m_state.CurCol, m_state.MoveCount);
    m_state.LoadCount += 1;
}

void Tour::FreeAllMarks()
{
    m_mark.fill(kFree);
}

void Tour::New()
{
    FreeAllMarks();
    Load();
}

void Tour::PlaceKnight(int row, int col, int moveCount)
{
    m_state.CurRow = row;
    m_state.CurCol = col;
    m_state.MoveCount = moveCount;
}

void Tour::Go()
{
    m_random.Reseed();

    std::array<int, kCandidateSlots> candRow{};
    std::array<int, kCandidateSlots> candCol{};
    double bestDegree = kNoDegreeYet;
    int candCount = 0;
    candRow[1] = -1;
    candCol[1] = -1;

    // The numbers compared are the ones on the board, from the last recount.
    WalkKnightMoves(m_state.CurRow, m_state.CurCol, [&](int r, int c, bool onBoard) {
        if (!onBoard)
            return;
        const int square = SquareIndex(r, c);
        if (!IsFree(square))
            return;
        const double degree = m_degree[square];
        if (degree == bestDegree && ValidSlot(candCount + 1)) {
            candCount += 1;
            candRow[candCount] = r;
            candCol[candCount] = c;
        }
        if (degree < bestDegree) {
            candCount = 1;
            candRow[1] = r;
            candCol[1] = c;
            bestDegree = degree;
        }
    });

    if (candRow[1] >= 0) {
        Recount();
        const float r = m_random.Next();
        const int k = static_cast<int>(Int(static_cast<double>(candCount) * r)) + 1;
        if (!ValidSlot(k) || k > candCount)
            return;  // a random source outside [0, 1); never the program's own
        m_state.CurRow = candRow[k];
        m_state.CurCol = candCol[k];
        m_mark[SquareIndex(m_state.CurRow, m_state.CurCol)] = kVisited;
        m_state.MoveCount += 1;
        m_view.DrawA(m_state.CurRow, m_state.CurCol, m_state.MoveCount);
        m_view.DrawD(m_state.CurRow, m_state.CurCol);
        if (m_state.MoveCount == kSquareCount) {
            m_view.StopAutoPlay();
            m_view.Message(std::string(kCongratulations), MessageIcon::Information);
            Recount();
        }
        return;
    }

    if (m_state.MoveCount < kSquareCount) {
        m_view.StopAutoPlay();
        m_view.Message(std::string(kStuckMessage), MessageIcon::Question);
    }
}

}  // namespace tovrek
