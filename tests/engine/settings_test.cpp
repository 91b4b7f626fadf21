#include <gtest/gtest.h>

#include "engine/settings.h"
#include "engine/squares.h"

namespace tovrek {
namespace {

TEST(Settings, AProgramStartsFromA1EveryThreeHundredMilliseconds)
{
    const Settings settings;
    EXPECT_EQ(squareName(settings.start.row, settings.start.col), "A1");
    EXPECT_EQ(settings.autoInterval, "300");
    EXPECT_EQ(intervalMilliseconds(settings.autoInterval), 300);
}

TEST(IntervalMilliseconds, WholeMillisecondsRoundedHalfToEven)
{
    const struct {
        const char* text;
        int ms;
    } cases[] = {
        {"300", 300},          {"2.5", 2}, {"3.5", 4}, {"500.4", 500},
        {"500.6", 501},        {"0.5", 0}, {"1", 1},   {"10000", 10000},
        {"1e3", 1000},         {"abc", 0}, {"", 0},    {"-5", 0},
        {"1e300", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intervalMilliseconds(c.text), c.ms) << '"' << c.text << '"';
}

TEST(Squares, IndexMappingAtTheCorners)
{
    const struct {
        int row, col, index;
        const char* name;
    } cases[] = {{0, 0, 0, "A8"}, {0, 7, 7, "H8"}, {7, 0, 56, "A1"}, {7, 7, 63, "H1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(squareIndex(c.row, c.col), c.index);
        EXPECT_EQ(rowOf(c.index), c.row);
        EXPECT_EQ(colOf(c.index), c.col);
        EXPECT_EQ(squareName(c.row, c.col), c.name);
    }
}

TEST(Squares, AColumnOffTheBoardHasNoLetter)
{
    EXPECT_EQ(fileLetter(-1), "");
    EXPECT_EQ(fileLetter(8), "");
    EXPECT_EQ(squareName(7, 8), "1");
}

}  // namespace
}  // namespace tovrek
