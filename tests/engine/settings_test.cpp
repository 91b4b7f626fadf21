#include <gtest/gtest.h>

#include "settings.h"
#include "squares.h"

namespace tovrek {
namespace {

// Every StartCode the program writes, packed and unpacked, its flag read, cleared and taken.
TEST(StartCode, RoundTrip)
{
    const struct {
        const char* square;
        int row, col;
        const char* idle;     // nothing pending
        const char* pending;  // a restart pending
    } cases[] = {
        {"A8", 0, 0, "0", "1"},     {"H8", 0, 7, "70", "71"},   {"A1", 7, 0, "700", "701"},
        {"H1", 7, 7, "770", "771"}, {"D4", 4, 3, "430", "431"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.square);
        EXPECT_EQ(SquareName(c.row, c.col), c.square);
        EXPECT_EQ(PackStartCode(c.row, c.col, false), c.idle);
        EXPECT_EQ(PackStartCode(c.row, c.col, true), c.pending);
        for (const char* text : {c.idle, c.pending}) {
            const bool pending = text == c.pending;
            const StartSquare start = UnpackStartCode(text);
            EXPECT_EQ(start.row, c.row) << text;
            EXPECT_EQ(start.col, c.col) << text;
            EXPECT_EQ(RestartPending(text), pending) << text;
            EXPECT_EQ(ClearedStartCode(text), c.idle) << text;
            std::string taken = text;
            EXPECT_EQ(TakePendingRestart(taken), pending) << text;
            EXPECT_EQ(taken, c.idle) << text;
        }
    }
}

TEST(StartCode, ATextThatIsNoNumberNamesA8WithNothingPending)
{
    for (const char* text : {"", "abc"}) {
        EXPECT_EQ(UnpackStartCode(text).row, 0);
        EXPECT_EQ(UnpackStartCode(text).col, 0);
        EXPECT_FALSE(RestartPending(text));
    }
    EXPECT_EQ(PackStartCode(7, 0, false), std::string(kDefaultStartCode));
    EXPECT_EQ(Settings{}.StartCode, "700");
    EXPECT_EQ(Settings{}.AutoInterval, "300");
}

TEST(AutoInterval, WholeMillisecondsRoundedHalfToEven)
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
        EXPECT_EQ(IntervalMilliseconds(c.text), c.ms) << '"' << c.text << '"';
}

TEST(Squares, IndexMappingAtTheCorners)
{
    const struct {
        int row, col, index;
        const char* name;
    } cases[] = {{0, 0, 0, "A8"}, {0, 7, 7, "H8"}, {7, 0, 56, "A1"}, {7, 7, 63, "H1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SquareIndex(c.row, c.col), c.index);
        EXPECT_EQ(RowOf(c.index), c.row);
        EXPECT_EQ(ColOf(c.index), c.col);
        EXPECT_EQ(SquareName(c.row, c.col), c.name);
    }
}

TEST(Squares, AColumnOffTheBoardHasNoLetter)
{
    EXPECT_EQ(FileLetter(-1), "");
    EXPECT_EQ(FileLetter(8), "");
    EXPECT_EQ(SquareName(7, 8), "1");
}

}  // namespace
}  // namespace tovrek
