#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/numbers.h"

namespace tovrek {
namespace {

TEST(NumberText, WritesTheShortestDecimalFormWithAPoint)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},     {-0.0, "0"},  {3, "3"},     {8, "8"},     {0.5, "0.5"}, {6.5, "6.5"},
        {8.5, "8.5"}, {700, "700"}, {701, "701"}, {771, "771"}, {-49, "-49"}, {500.4, "500.4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, EveryCountOfOnwardMovesReadsBackAsItself)
{
    for (int halves = 0; halves <= 17; ++halves) {
        const double value = halves / 2.0;
        EXPECT_EQ(readNumber(numberText(value)), value);
    }
}

TEST(ReadNumber, AcceptsPlainDecimalNumbersWithBlanksSignsFractionsAndExponents)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"\t8", 8},
        {"+3", 3},
        {"-2", -2},
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"25e-1", 2.5},
        {"500.4", 500.4},
        {"0008", 8},
        {"-0", 0},
        {"10000", 10000},
        {"10000.0", 10000},
        {"9999.9999", 9999.9999},
        {"0.5E+1", 5},
        {"50e-1", 5},
        {"5e0", 5},
        {"0.5e0001", 5},
        {"8.000", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), std::optional<double>(c.value)) << '"' << c.text << '"';
}

TEST(ReadNumber, RefusesWhatIsNotAPlainNumber)
{
    const char* cases[] = {
        "",     " ",    "abc",   "8a",       "a8",       "1,5", "1 000",  "1,000",  "0x8",        "0X8",     "inf",
        "-inf", "INF",  "nan",   "NaN",      "infinity", "1e",  "1e+",    "e3",     ".",          "+",       "-",
        "+-1",  "--1",  "1.2.3", "1e999",    "٣",        "３",  "1\n",    "1e3.5",  "\t",         "5 5",     "five",
        "V",    "3..0", "300ms", "Infinity", "1e-400",   "5\r", "\u06f5", "\u096b", "\U0001d7d3", "\u20025", "5\u00a0",
    };
    for (const char* text : cases)
        EXPECT_EQ(readNumber(text), std::nullopt) << '"' << text << '"';
}

TEST(ReadNumber, ReadsAVeryLongRunOfDigits)
{
    EXPECT_EQ(readNumber(std::string(300, '9')), 1e300);
    EXPECT_EQ(readNumber(std::string(400, '9')), std::nullopt);                // beyond double range
    EXPECT_EQ(readNumber("0." + std::string(5000, '0') + "1"), std::nullopt);  // below it
}

TEST(RoundDown, RoundsTowardsMinusInfinity)
{
    EXPECT_EQ(roundDown(7.9), 7);
    EXPECT_EQ(roundDown(7), 7);
    EXPECT_EQ(roundDown(-0.49), -1);
    EXPECT_EQ(roundDown(-49.0 / 100), -1);
}

}  // namespace
}  // namespace tovrek
