#include <gtest/gtest.h>

#include "tests/engine/recording_view.h"

namespace tovrek {
namespace {

using testing::boardText;
using testing::TourFixture;

struct FreshBoard {
    const char* name;
    Square start;
    std::string numbers;
};

void PrintTo(const FreshBoard& board, std::ostream* out)
{
    *out << board.name;
}

class FreshBoardTest : public ::testing::TestWithParam<FreshBoard> {};

// At set-up every square is free, the start included; the start's knight-neighbours get the half.
TEST_P(FreshBoardTest, NeighboursAndTheHalfNextToTheStart)
{
    TourFixture f(GetParam().start);
    EXPECT_EQ(f.numberBoard(), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Starts, FreshBoardTest,
                         ::testing::Values(FreshBoard{"A1",
                                                      {7, 0},
                                                      boardText({"2 3 4 4 4 4 3 2",    //
                                                                 "3 4 6 6 6 6 4 3",    //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "4 6.5 8 8 8 8 6 4",  //
                                                                 "3 4 6.5 6 6 6 4 3",  //
                                                                 "2 3 4 4 4 4 3 2"})},
                                           FreshBoard{"H8_corner_two_halves",
                                                      {0, 7},
                                                      boardText({"2 3 4 4 4 4 3 2",    //
                                                                 "3 4 6 6 6 6.5 4 3",  //
                                                                 "4 6 8 8 8 8 6.5 4",  //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "4 6 8 8 8 8 6 4",    //
                                                                 "3 4 6 6 6 6 4 3",    //
                                                                 "2 3 4 4 4 4 3 2"})},
                                           FreshBoard{"D4_central_eight_halves",
                                                      {4, 3},
                                                      boardText({"2 3 4 4 4 4 3 2",      //
                                                                 "3 4 6 6 6 6 4 3",      //
                                                                 "4 6 8.5 8 8.5 8 6 4",  //
                                                                 "4 6.5 8 8 8 8.5 6 4",  //
                                                                 "4 6 8 8 8 8 6 4",      //
                                                                 "4 6.5 8 8 8 8.5 6 4",  //
                                                                 "3 4 6.5 6 6.5 6 4 3",  //
                                                                 "2 3 4 4 4 4 3 2"})}),
                         [](const ::testing::TestParamInfo<FreshBoard>& info) { return std::string(info.param.name); });

TEST(OnwardMoves, CountsOnlyFreeNeighboursAndTheStartHalfWhateverItsMark)
{
    TourFixture f;                               // start A1, which set-up has marked visited
    EXPECT_EQ(f.tour.onwardMoves({5, 1}), 5.5);  // B3: A1 visited, five free, the half
    EXPECT_EQ(f.tour.onwardMoves({6, 2}), 5.5);  // C2 likewise
    EXPECT_EQ(f.tour.onwardMoves({7, 0}), 2);    // A1 itself: its own mark does not count

    f.tour.setVisited({5, 1}, true);  // B3
    EXPECT_EQ(f.tour.onwardMoves({7, 0}), 1);
    EXPECT_EQ(f.tour.onwardMoves({6, 2}), 5.5);  // C2 is no neighbour of B3
    EXPECT_EQ(f.tour.onwardMoves({6, 3}), 5);    // D2: B3 was one of its six
}

TEST(OnwardMoves, AllNeighboursVisitedGivesZeroOrTheHalf)
{
    TourFixture f;
    for (int i = 0; i < kSquareCount; ++i)
        f.tour.setVisited(squareAt(i), true);
    f.tour.recount();
    EXPECT_EQ(f.numberBoard(), testing::kEveryoneVisitedFromA1);
}

}  // namespace
}  // namespace tovrek
