#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/recording_view.h"

namespace tovrek {
namespace {

using testing::TourFixture;

int visitedCount(const Tour& tour)
{
    int n = 0;
    for (int i = 0; i < kSquareCount; ++i)
        n += tour.isVisited(squareAt(i));
    return n;
}

int visibleFills(const testing::RecordingView& view)
{
    return static_cast<int>(std::count(std::begin(view.fillVisible), std::end(view.fillVisible), true));
}

TEST(SetUp, ProgramStartPutsTheKnightOnA1AloneVisited)
{
    TourFixture f;
    const TourState& s = f.tour.state();
    EXPECT_EQ(squareName(s.knight), "A1");
    EXPECT_EQ(squareName(s.start), "A1");
    EXPECT_EQ(s.moveCount, 1);
    EXPECT_TRUE(f.tour.isVisited({7, 0}));
    EXPECT_EQ(visitedCount(f.tour), 1);
    EXPECT_EQ(f.view.moveList, "A1  ");
    EXPECT_EQ(f.view.markerSquare, 56);
    EXPECT_EQ(visibleFills(f.view), 1);
    EXPECT_TRUE(f.view.fillVisible[56]);
    EXPECT_EQ(f.view.greenOfFill[56], 251);
}

TEST(SetUp, ClearsTheBoardThenDrawsTheStartSquare)
{
    TourFixture f;
    const auto& calls = f.view.calls;
    ASSERT_EQ(calls.size(), 1u + kSquareCount + 3u);
    EXPECT_EQ(calls[0], "ClearMoveList");
    EXPECT_EQ(calls[1], "UnmarkVisited A8");
    EXPECT_EQ(calls[kSquareCount], "UnmarkVisited H1");
    EXPECT_EQ(calls[kSquareCount + 1], "MoveKnight A1");
    EXPECT_EQ(calls[kSquareCount + 2], "AppendMove A1 1");
    EXPECT_EQ(calls[kSquareCount + 3], "MarkVisited A1 1");
}

TEST(SetUp, RestartInTheMiddleOfATourStartsAFreshBoard)
{
    TourFixture f;
    const std::string freshBoard = f.numberBoard();
    f.random.values = {0.9f, 0.1f, 0.5f};
    for (int i = 0; i < 3; ++i)
        f.tour.step();
    ASSERT_EQ(f.tour.state().moveCount, 4);

    f.tour.restart(kDefaultStart);
    EXPECT_EQ(f.tour.state().moveCount, 1);
    EXPECT_EQ(visitedCount(f.tour), 1);
    EXPECT_TRUE(f.tour.isVisited({7, 0}));
    EXPECT_EQ(visibleFills(f.view), 1);
    EXPECT_EQ(f.view.moveList, "A1  ");
    EXPECT_EQ(f.view.markerSquare, 56);
    EXPECT_EQ(f.numberBoard(), freshBoard);
}

TEST(SetUp, RestartBeginsOnTheSquareItIsGiven)
{
    TourFixture f;
    f.random.values = {0.2f};
    f.tour.step();
    for (const Square start : {Square{0, 0}, Square{7, 7}, Square{3, 4}}) {
        SCOPED_TRACE(squareName(start));
        f.tour.restart(start);
        EXPECT_EQ(f.tour.state().knight, start);
        EXPECT_EQ(f.tour.state().start, start);
        EXPECT_EQ(f.tour.state().moveCount, 1);
        EXPECT_EQ(visitedCount(f.tour), 1);
        EXPECT_TRUE(f.tour.isVisited(start));
        EXPECT_EQ(f.view.markerSquare, start.index());
        EXPECT_EQ(f.view.moveList, moveEntry(start.row, start.col));
    }
}

}  // namespace
}  // namespace tovrek
