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
    EXPECT_EQ(f.settings.StartCode, "700");
    EXPECT_EQ(f.settings.AutoInterval, "300");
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

TEST(SetUp, NewLeavesAutoPlayAndTheSettingsAlone)
{
    TourFixture f;
    f.view.interval = 300;
    f.settings.StartCode = "701";
    f.tour.New();
    EXPECT_EQ(f.view.interval, 300);
    EXPECT_EQ(f.settings.StartCode, "701");
    EXPECT_FALSE(f.view.Called("StopAutoPlay"));
}

// The focus-time restart: a pending flag is carried out once, and only then.
TEST(FocusRestart, FollowsThePendingFlag)
{
    const struct {
        const char* startCode;     // as the Options dialog left it
        int autoPlayInterval;      // the timer before the focus event
        const char* autoInterval;  // the setting
        bool restarts;
        const char* startCodeAfter;
        int intervalAfter;
        int startSquare;
    } cases[] = {
        {"700", 0, "300", false, "700", 0, 56},       // nothing pending
        {"701", 0, "300", true, "700", 0, 56},        // OK with unchanged values
        {"1", 0, "300", true, "0", 0, 0},             // A8
        {"771", 0, "300", true, "770", 0, 63},        // H1
        {"701", 300, "1000", true, "700", 1000, 56},  // auto-play runs: the new pace
        {"701", 300, "2.5", true, "700", 2, 56},
        {"430", 300, "1000", false, "430", 300, 56},  // flag cleared by Cancel: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startCode);
        TourFixture f;
        f.random.values = {0.2f};
        f.tour.Go();
        f.view.interval = c.autoPlayInterval;
        f.settings.StartCode = c.startCode;
        f.settings.AutoInterval = c.autoInterval;

        f.tour.GotFocus();
        EXPECT_EQ(f.settings.StartCode, c.startCodeAfter);
        EXPECT_EQ(f.view.interval, c.intervalAfter);
        EXPECT_EQ(f.tour.State().MoveCount, c.restarts ? 1 : 2);
        EXPECT_EQ(f.tour.State().LoadCount, c.restarts ? 2 : 1);
        if (c.restarts) {
            EXPECT_EQ(VisitedCount(f.tour), 1);
            EXPECT_EQ(f.tour.CellMark(c.startSquare), kVisited);
            EXPECT_EQ(f.view.markerSquare, c.startSquare);
        }

        // A second focus event finds nothing pending.
        f.tour.GotFocus();
        EXPECT_EQ(f.tour.State().LoadCount, c.restarts ? 2 : 1);
    }
}

}  // namespace
}  // namespace tovrek
