#include <gtest/gtest.h>

#include <algorithm>

#include "recording_view.h"

namespace tovrek {
namespace {

using testing::TourFixture;

int VisitedCount(const Tour& tour)
{
    int n = 0;
    for (int i = 0; i < kSquareCount; ++i)
        n += tour.CellMark(i) == kVisited;
    return n;
}

int VisibleFills(const testing::RecordingView& view)
{
    return static_cast<int>(std::count(std::begin(view.fillVisible), std::end(view.fillVisible), true));
}

TEST(SetUp, ProgramStartPutsTheKnightOnA1AloneVisited)
{
    TourFixture f;
    const TourState& s = f.tour.State();
    EXPECT_EQ(s.CurRow, 7);
    EXPECT_EQ(s.CurCol, 0);
    EXPECT_EQ(s.StartRow, 7);
    EXPECT_EQ(s.StartCol, 0);
    EXPECT_EQ(s.MoveCount, 1);
    EXPECT_EQ(s.LoadCount, 1);
    EXPECT_EQ(f.tour.CellMark(56), kVisited);
    EXPECT_EQ(VisitedCount(f.tour), 1);
    EXPECT_EQ(f.view.moveList, "A1  ");
    EXPECT_EQ(f.view.markerSquare, 56);
    EXPECT_EQ(VisibleFills(f.view), 1);
    EXPECT_TRUE(f.view.fillVisible[56]);
    EXPECT_EQ(f.view.fillGreen[56], 251);
}

TEST(SetUp, LaysOutOnlyAtTheFirstSetUpAndDrawsInOrder)
{
    TourFixture f;
    const auto& first = f.view.calls;
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first[0], "ClearMoveList");
    EXPECT_EQ(first[1], "TextDas");
    EXPECT_EQ(first[2], "Place 0");
    EXPECT_EQ(first[3], "Hide 0");
    EXPECT_EQ(first[first.size() - 2], "DrawD");
    EXPECT_EQ(first.back(), "DrawA A1");

    f.view.calls.clear();
    f.tour.New();
    EXPECT_EQ(f.tour.State().LoadCount, 2);
    EXPECT_FALSE(f.view.Called("TextDas"));
    EXPECT_FALSE(f.view.Called("Place"));
}

TEST(SetUp, NewInTheMiddleOfATourStartsAFreshBoard)
{
    TourFixture f;
    const std::string freshBoard = f.NumberBoard();
    f.random.values = {0.9f, 0.1f, 0.5f};
    for (int i = 0; i < 3; ++i)
        f.tour.Go();
    ASSERT_EQ(f.tour.State().MoveCount, 4);

    f.tour.New();
    EXPECT_EQ(f.tour.State().MoveCount, 1);
    EXPECT_EQ(VisitedCount(f.tour), 1);
    EXPECT_EQ(f.tour.CellMark(56), kVisited);
    EXPECT_EQ(VisibleFills(f.view), 1);
    EXPECT_EQ(f.view.moveList, "A1  ");
    EXPECT_EQ(f.view.markerSquare, 56);
    EXPECT_EQ(f.NumberBoard(), freshBoard);
}

TEST(SetUp, NewLeavesAutoPlayAlone)
{
    TourFixture f;
    f.view.interval = 300;
    f.tour.New();
    EXPECT_EQ(f.view.interval, 300);
    EXPECT_FALSE(f.view.Called("StopAutoPlay"));
}

TEST(SetUp, NewStartsFromTheStartSquareOfTheSettings)
{
    TourFixture f;
    f.random.values = {0.2f};
    f.tour.Go();
    for (const Square start : {Square{0, 0}, Square{7, 7}, Square{3, 4}}) {
        const int square = SquareIndex(start.row, start.col);
        f.settings.start = start;
        f.tour.New();
        EXPECT_EQ(f.tour.State().MoveCount, 1);
        EXPECT_EQ(VisitedCount(f.tour), 1);
        EXPECT_EQ(f.tour.CellMark(square), kVisited);
        EXPECT_EQ(f.view.markerSquare, square);
        EXPECT_EQ(f.view.moveList, MoveEntry(start.row, start.col));
    }
}

}  // namespace
}  // namespace tovrek
