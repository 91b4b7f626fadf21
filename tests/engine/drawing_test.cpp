#include <gtest/gtest.h>

#include "engine/drawing.h"

namespace tovrek {
namespace {

TEST(FillGreen, RunsFromNearCyanToBlueWithTheHalfGoingToEven)
{
    const struct {
        int moveCount, green;
    } cases[] = {{1, 251}, {2, 247}, {3, 243}, {16, 191}, {32, 128}, {33, 124}, {48, 64}, {63, 4}, {64, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fillGreen(c.moveCount), c.green) << c.moveCount;
}

TEST(MoveEntry, IsLetterRankAndTwoBlanks)
{
    EXPECT_EQ(moveEntry(7, 0), "A1  ");
    EXPECT_EQ(moveEntry(0, 7), "H8  ");
    EXPECT_EQ(moveEntry(5, 1), "B3  ");
}

}  // namespace
}  // namespace tovrek
