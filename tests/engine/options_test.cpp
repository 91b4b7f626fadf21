#include <gtest/gtest.h>

#include <string>

#include "engine/options.h"
#include "engine/squares.h"

namespace tovrek {
namespace {

using Outcome = OptionsDecision::Outcome;

TEST(LoadOptions, ShowsRowAndColumnFromOneAndTheIntervalAsStored)
{
    const struct {
        Square start;
        const char* autoInterval;
        OptionsBoxes shown;
    } cases[] = {
        {{7, 0}, "300", {"8", "1", "300"}},     {{0, 0}, "300", {"1", "1", "300"}},
        {{7, 7}, "10000", {"8", "8", "10000"}}, {{0, 7}, "500.4", {"1", "8", "500.4"}},
        {{4, 3}, " 1e3 ", {"5", "4", " 1e3 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(squareName(c.start.row, c.start.col));
        const OptionsBoxes shown = loadOptions(c.start, c.autoInterval);
        EXPECT_EQ(shown.row, c.shown.row);
        EXPECT_EQ(shown.column, c.shown.column);
        EXPECT_EQ(shown.interval, c.shown.interval);
    }
}

struct OkCase {
    const char* row;
    const char* column;
    const char* interval;
    Outcome outcome;
    const char* start;  // the square written when accepted
};

class DecideOptionsTest : public ::testing::TestWithParam<OkCase> {};

TEST_P(DecideOptionsTest, AcceptsOrNamesTheWrongBox)
{
    const OkCase& c = GetParam();
    const OptionsDecision d = decideOptions({c.row, c.column, c.interval});
    ASSERT_EQ(d.outcome, c.outcome);
    if (c.outcome == Outcome::Accepted) {
        EXPECT_EQ(squareName(d.start.row, d.start.col), c.start);
        EXPECT_EQ(d.autoInterval, c.interval);  // exactly as typed
        EXPECT_TRUE(d.warning().empty());
    } else {
        EXPECT_EQ(d.warning(), c.outcome == Outcome::BadCoordinates ? "Cordinates must be numbers 1-8"
                                                                    : "Time interval must be number 1-10000");
    }
}

// The three texts as the test's name shows them: a long one by its start and its length, so that
// every line of the test list stays short.
void printBox(const std::string& text, std::ostream* out)
{
    constexpr std::size_t kShown = 10;
    *out << '"';
    for (const unsigned char c : text.substr(0, kShown)) {
        if (c >= 0x20 && c < 0x7f)
            *out << c;
        else
            *out << "\\x" << std::hex << int(c) << std::dec;
    }
    *out << '"';
    if (text.size() > kShown)
        *out << "..." << text.size();
}

void PrintTo(const OkCase& c, std::ostream* out)
{
    printBox(c.row, out);
    *out << ' ';
    printBox(c.column, out);
    *out << ' ';
    printBox(c.interval, out);
}

const std::string kThousandsOfZerosThenEight = std::string(3000, '0') + "8";
const std::string kEightThenThousandsOfZeros = std::string("8").append(3000, '0').append("e-3000");
const std::string kThousandsOfNines(5000, '9');
const std::string kThousandsOfZerosThenTen = std::string(3000, '0') + "10";

INSTANTIATE_TEST_SUITE_P(
    Boxes, DecideOptionsTest,
    ::testing::Values(
        // The defaults as they stand, and the corners.
        OkCase{"8", "1", "300", Outcome::Accepted, "A1"}, OkCase{"1", "1", "300", Outcome::Accepted, "A8"},
        OkCase{"8", "8", "300", Outcome::Accepted, "H1"}, OkCase{"1", "8", "300", Outcome::Accepted, "H8"},
        OkCase{"5", "4", "300", Outcome::Accepted, "D4"},
        // Coordinates out of range, not numbers, or naming no square.
        OkCase{"0", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"9", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"1", "0", "300", Outcome::BadCoordinates, ""}, OkCase{"1", "9", "300", Outcome::BadCoordinates, ""},
        OkCase{"-1", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"abc", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"1", "", "300", Outcome::BadCoordinates, ""},
        OkCase{"2.5", "3", "300", Outcome::BadCoordinates, ""}, OkCase{"1", "1.5", "300", Outcome::BadCoordinates, ""},
        OkCase{"0.5", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8.0001", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"inf", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"nan", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"0x8", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"1,5", "1", "300", Outcome::BadCoordinates, ""},
        // Bad coordinates and a bad interval together: only the coordinates are named.
        OkCase{"9", "1", "0", Outcome::BadCoordinates, ""}, OkCase{"x", "y", "z", Outcome::BadCoordinates, ""},
        // The interval, with good coordinates.
        OkCase{"8", "1", "0", Outcome::BadInterval, ""}, OkCase{"8", "1", "10001", Outcome::BadInterval, ""},
        OkCase{"8", "1", "0.999", Outcome::BadInterval, ""}, OkCase{"8", "1", "", Outcome::BadInterval, ""},
        OkCase{"8", "1", "fast", Outcome::BadInterval, ""}, OkCase{"8", "1", "nan", Outcome::BadInterval, ""},
        OkCase{"8", "1", "inf", Outcome::BadInterval, ""}, OkCase{"8", "1", "1 000", Outcome::BadInterval, ""},
        OkCase{"8", "1", "1", Outcome::Accepted, "A1"}, OkCase{"8", "1", "10000", Outcome::Accepted, "A1"},
        OkCase{"8", "1", "500.4", Outcome::Accepted, "A1"},
        // What counts as a number: blanks, signs, exponents; a very long run of digits.
        OkCase{" 7 ", "+3", "1e3", Outcome::Accepted, "C2"}, OkCase{"8.0", "1e0", "300", Outcome::Accepted, "A1"},
        OkCase{"00000000000000000000000000000000000000000000000000000008", "1", "300", Outcome::Accepted, "A1"},
        OkCase{"99999999999999999999999999999999999999999999999999999999", "1", "300", Outcome::BadCoordinates, ""},
        // Texts of the kinds the random-action test and the fuzzer type into the boxes, at the edges
        // they reach.
        OkCase{"\t5\t", "5.", ".5e1", Outcome::Accepted, "E4"}, OkCase{"+0", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"-0", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"+", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"1", "-", "300", Outcome::BadCoordinates, ""}, OkCase{".", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"1e", "1", "300", Outcome::BadCoordinates, ""}, OkCase{"e1", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"+-3", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8e400", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"\u0668", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8", "\uff11", "300", Outcome::BadCoordinates, ""},
        OkCase{"8\u00a0", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8\n", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{kThousandsOfZerosThenEight.c_str(), "1", "300", Outcome::Accepted, "A1"},
        OkCase{kEightThenThousandsOfZeros.c_str(), "1", "300", Outcome::Accepted, "A1"},
        // Digits past double precision read as the nearest double: 8 here, so a square on the board.
        OkCase{"7.99999999999999999999", "1", "300", Outcome::Accepted, "A1"},
        OkCase{"8", "1", "1e-400", Outcome::BadInterval, ""},
        OkCase{"8", "1", "1e99999999999", Outcome::BadInterval, ""}, OkCase{"8", "1", "-0", Outcome::BadInterval, ""},
        OkCase{"8", "1", "3\n00", Outcome::BadInterval, ""},
        OkCase{"8", "1", "\u0663\u0660\u0660", Outcome::BadInterval, ""},
        OkCase{"8", "1", kThousandsOfNines.c_str(), Outcome::BadInterval, ""},
        OkCase{"8", "1", "10000.0000000000000000001", Outcome::Accepted, "A1"},
        OkCase{"7.9999", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"1e-400", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8", "1", "10000.001", Outcome::BadInterval, ""}, OkCase{"8", "1", "0.5", Outcome::BadInterval, ""},
        OkCase{"8", "1", "1e5", Outcome::BadInterval, ""}, OkCase{"8", "1", "300ms", Outcome::BadInterval, ""},
        OkCase{"8", "1", "9999.9999", Outcome::Accepted, "A1"}, OkCase{"8", "1", "1.5", Outcome::Accepted, "A1"},
        OkCase{"0.5E+1", "50e-1", "0.5e0001", Outcome::Accepted, "E4"},
        OkCase{"   ", "1", "300", Outcome::BadCoordinates, ""},
        OkCase{kThousandsOfZerosThenTen.c_str(), "1", "300", Outcome::BadCoordinates, ""},
        OkCase{"8", "1", "1,000", Outcome::BadInterval, ""}, OkCase{"8", "1", "-300", Outcome::BadInterval, ""},
        OkCase{"8", "1", "0x10", Outcome::BadInterval, ""}, OkCase{"8", "1", "1e400", Outcome::BadInterval, ""}));

}  // namespace
}  // namespace tovrek
