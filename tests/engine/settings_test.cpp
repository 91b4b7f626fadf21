#include <gtest/gtest.h>

#include "settings.h"
#include "squares.h"

namespace tovrek {
namespace {

TEST(StartCode, DecodesRowColumnAndPendingFlag)
{
    const struct {
        const char* text;
        int row, col;
        double pending;
        const char* square;
    } cases[] = {
        {"700", 7, 0, 0, "A1"}, {"701", 7, 0, 1, "A1"}, {"0", 0, 0, 0, "A8"}, {"1", 0, 0, 1, "A8"},
        {"70", 0, 7, 0, "H8"},  {"771", 7, 7, 1, "H1"}, {"430", 4, 3, 0, "D4"},
    };
    for (const auto& c : cases) {
        const double code = StartCodeValue(c.text);
        EXPECT_EQ(DecodeStartRow(code), c.row) << c.text;
        EXPECT_EQ(DecodeStartCol(code), c.col) << c.text;
        EXPECT_EQ(PendingFlag(code), c.pending) << c.text;
        EXPECT_EQ(SquareName(c.row, c.col), c.square) << c.text;
    }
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
