#pragma once
// One knight's tour on the 8x8 board, by Warnsdorff's rule.
//
// The tour keeps where the knight stands and each square's visited mark and accessibility number; it
// reads its start square from the settings the main window owns. It draws, stops auto-play and shows
// its messages only through its TourView, and takes its tie-breaking random numbers from its
// RandomSource, so it runs the same in a window and in a test.

#include <array>
#include <string_view>

#include "random.h"
#include "settings.h"
#include "squares.h"
#include "tourview.h"

namespace tovrek {

inline constexpr std::string_view kCongratulations = "My Congratulations";
inline constexpr std::string_view kStuckMessage = "And What Will You Do Now";

inline constexpr int kFree = 0;
inline constexpr int kVisited = -1;

struct TourState {
    int CurRow = 0;
    int CurCol = 0;
    int MoveCount = 0;  // squares occupied in this tour, the start included
    int LoadCount = 0;  // set-ups since the program started
    int StartRow = 0;
    int StartCol = 0;
};

class Tour {
public:
    Tour(TourView& view, RandomSource& random, const Settings& settings);

    // Set-up: the knight on the start square of the settings, every number recounted, the start
    // square visited and drawn. The first set-up also lays out the coordinates and the number labels.
    void Load();
    // All marks freed, then set-up again from the start square; auto-play is left alone.
    void New();
    // One move of the tour, or the message that it cannot go on.
    void Go();

    // Free squares a knight's move from (row, col), plus one half if the start square is one.
    double Accessibility(int row, int col) const;

    const TourState& State() const { return m_state; }
    int CellMark(int square) const { return m_mark[square]; }
    double CellDegree(int square) const { return m_degree[square]; }
    bool IsFree(int square) const { return m_mark[square] >= kFree; }

    // For building a position in a test: marks and the knight's place as a tour would leave them.
    void SetCellMark(int square, int mark) { m_mark[square] = mark; }
    void PlaceKnight(int row, int col, int moveCount);
    // The numbers of all 64 squares set afresh from Accessibility.
    void Recount();

private:
    void CountSquare(int square);
    void FreeAllMarks();

    TourView& m_view;
    RandomSource& m_random;
    const Settings& m_settings;
    TourState m_state;
    std::array<int, kSquareCount> m_mark{};
    std::array<double, kSquareCount> m_degree{};
};

}  // namespace tovrek
