#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "engine/numbers.h"
#include "engine/random.h"
#include "tests/engine/recording_view.h"
#include "tests/support/seeded_random.h"
#include "tests/support/step_rule.h"

namespace tovrek {
namespace {

using testing::boardText;
using testing::SeededRandom;
using testing::TourFixture;

// The index of a square named in chess notation ("C2").
int indexOf(const std::string& name)
{
    return squareIndex(kBoardSize - (name[1] - '0'), name[0] - 'A');
}

// A position in the middle of a tour, written as eight rows from rank 8: '.' free, 'x' visited,
// 'N' the knight. The numbers are recounted as the previous step left them, while the knight's
// square was still free.
void setPosition(TourFixture& f, const std::vector<std::string>& rows)
{
    int knight = -1;
    int visited = 0;
    for (int i = 0; i < kSquareCount; ++i) {
        const char mark = rows[rowOf(i)][colOf(i)];
        f.tour.setVisited(squareAt(i), mark == 'x');
        visited += mark != '.';
        if (mark == 'N')
            knight = i;
    }
    f.tour.recount();
    f.tour.setVisited(squareAt(knight), true);
    f.tour.placeKnight(squareAt(knight), visited);
}

struct ScanCase {
    const char* name;
    Square start;
    std::vector<std::string> rows;
    std::vector<std::string> candidates;  // in the order the scan keeps them
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

// With n candidates, r = (j + 0.5) / n must pick slot j + 1: so every kept square, its place in the
// list and the list's length show in where the knight goes.
TEST_P(ScanTest, KeepsSmallestInScanOrder)
{
    const ScanCase& c = GetParam();
    const int n = static_cast<int>(c.candidates.size());
    for (int j = 0; j < n; ++j) {
        TourFixture f(c.start);
        setPosition(f, c.rows);
        f.random.values = {(j + 0.5f) / n};
        EXPECT_EQ(f.tour.step(), StepOutcome::Moved);
        EXPECT_EQ(squareName(f.tour.state().knight), c.candidates[j]) << "slot " << j + 1;
    }
}

const std::vector<std::string> kFreshD4 = {"........", "........", "........", "........",
                                           "...N....", "........", "........", "........"};

INSTANTIATE_TEST_SUITE_P(
    Positions, ScanTest,
    ::testing::Values(
        ScanCase{"A1_ties_B3_C2",
                 {7, 0},
                 {"........", "........", "........", "........", "........", "........", "........", "N......."},
                 {"B3", "C2"}},
        // C6 and E6 (8) come first and are dropped when C2 (6) is found.
        ScanCase{"smaller_restarts_list", {0, 7}, kFreshD4, {"C2", "E2", "B5", "B3"}},
        ScanCase{"three_ties",
                 {0, 7},
                 {"........", "........", "........", "........", "...N....", ".x......", "........", "........"},
                 {"C2", "E2", "B5"}},
        // C2 is visited and shows 5, below every free neighbour: it is still never a candidate.
        ScanCase{"visited_never_counts",
                 {0, 7},
                 {"........", "........", "........", "........", "...N....", "........", "..x.....", "....x..."},
                 {"E2", "B5", "B3"}},
        ScanCase{"one_smallest",
                 {7, 0},
                 {"........", "........", "........", "........", "........", "........", "..x.....", "N......."},
                 {"B3"}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(Step, FirstStepFromA1RecountsBeforeTheMoveAndDrawsIt)
{
    for (const float r : {0.0f, 0.25f, 0.4999f, 0.5f, 0.75f, 0.99999994f}) {
        TourFixture f;
        f.random.values = {r};
        f.view.calls.clear();
        EXPECT_EQ(f.tour.step(), StepOutcome::Moved);
        const std::string expected = r < 0.5f ? "B3" : "C2";
        const TourState& s = f.tour.state();
        EXPECT_EQ(squareName(s.knight), expected) << r;
        EXPECT_EQ(s.moveCount, 2);
        EXPECT_EQ(f.view.numbers[indexOf("B3")], "5.5");
        EXPECT_EQ(f.view.numbers[indexOf("C2")], "5.5");
        EXPECT_TRUE(f.tour.isVisited(squareAt(indexOf("A1"))));
        EXPECT_TRUE(f.tour.isVisited(squareAt(indexOf(expected))));
        EXPECT_EQ(f.view.markerSquare, indexOf(expected));
        EXPECT_EQ(f.view.moveList, "A1  " + expected + "  ");
        EXPECT_EQ(f.view.greenOfFill[indexOf(expected)], 247);
        EXPECT_TRUE(f.view.fillVisible[indexOf(expected)]);
        EXPECT_EQ(f.view.calls, (std::vector<std::string>{"AppendMove " + expected + " 2",
                                                          "MarkVisited " + expected + " 2", "MoveKnight " + expected}));
    }
}

// A source outside [0, 1) is none of the program's, but it must not index past the candidates.
TEST(Step, ARandomNumberOutsideTheRangeStillPicksACandidate)
{
    for (const auto& [r, expected] : {std::pair{1.0f, "C2"}, std::pair{2.5f, "C2"}, std::pair{-0.5f, "B3"}}) {
        TourFixture f;
        f.random.values = {r};
        EXPECT_EQ(f.tour.step(), StepOutcome::Moved);
        EXPECT_EQ(squareName(f.tour.state().knight), expected) << r;
    }
}

TEST(Step, TheSixtyFourthSquareCompletesTheTourAndLaterStepsDoNothing)
{
    TourFixture f;  // start A1
    std::vector<std::string> rows(8, "xxxxxxxx");
    rows[6] = "xx.xxxxx";  // C2 the last free square
    rows[7] = "xxxxNxxx";  // the knight on E1
    setPosition(f, rows);
    EXPECT_EQ(f.tour.step(), StepOutcome::Complete);
    EXPECT_EQ(f.view.markerSquare, indexOf("C2"));
    EXPECT_EQ(f.view.moveList.substr(f.view.moveList.size() - 4), "C2  ");
    EXPECT_EQ(f.tour.state().moveCount, 64);
    EXPECT_EQ(f.view.greenOfFill[indexOf("C2")], 0);
    f.tour.recount();
    EXPECT_EQ(f.numberBoard(), testing::kEveryoneVisitedFromA1);

    f.view.calls.clear();
    EXPECT_EQ(f.tour.step(), StepOutcome::AlreadyComplete);
    EXPECT_TRUE(f.view.calls.empty());
    EXPECT_EQ(f.random.reseeds, 2);  // re-seeded all the same
}

TEST(Step, ADeadEndSaysSoEveryTimeAndChangesNothing)
{
    TourFixture f;
    // A1's neighbours B3 and C2 are both visited.
    setPosition(f, {"........", "........", "........", "........", "........", ".x......", "..x.....", "N......."});
    const std::string numbers = f.numberBoard();
    const int moves = f.tour.state().moveCount;

    for (int call = 1; call <= 2; ++call) {
        f.view.calls.clear();
        EXPECT_EQ(f.tour.step(), StepOutcome::Stuck);
        EXPECT_TRUE(f.view.calls.empty());
        EXPECT_EQ(f.numberBoard(), numbers);
        EXPECT_EQ(f.tour.state().moveCount, moves);
        EXPECT_EQ(squareName(f.tour.state().knight), "A1");
    }
}

testing::StepBoard stepBoardOf(const Tour& tour)
{
    testing::StepBoard board;
    board.knight = tour.state().knight.index();
    board.moveCount = tour.state().moveCount;
    for (int i = 0; i < kSquareCount; ++i) {
        board.visited[i] = tour.isVisited(squareAt(i));
        board.numbers[i] = tour.number(squareAt(i));
    }
    return board;
}

// Plays one tour to its end, checking every step against the rule; returns the squares visited.
int playCheckedTour(int start, RandomSource& random, bool* firstToB3 = nullptr)
{
    testing::RecordingView view;
    Tour tour(view, random);
    tour.restart(squareAt(start));
    std::string expectedList = moveEntry(rowOf(start), colOf(start));

    for (StepOutcome outcome = StepOutcome::Moved; outcome == StepOutcome::Moved;) {
        const testing::StepBoard before = stepBoardOf(tour);
        outcome = tour.step();
        const testing::StepBoard after = stepBoardOf(tour);
        EXPECT_EQ(testing::StepFault(before, after), "");
        if (!testing::CanMove(before)) {
            EXPECT_EQ(outcome, StepOutcome::Stuck);
            break;
        }
        EXPECT_EQ(outcome == StepOutcome::Complete, after.moveCount == kSquareCount);
        const int to = after.knight;
        if (firstToB3 && after.moveCount == 2)
            *firstToB3 = to == squareIndex(5, 1);
        expectedList += moveEntry(rowOf(to), colOf(to));
        int fills = 0;
        for (int i = 0; i < kSquareCount; ++i) {
            fills += view.fillVisible[i];
            EXPECT_EQ(view.visited[i], after.visited[i]) << "what a screen reader is told of square " << i;
        }
        EXPECT_EQ(fills, after.moveCount);
        EXPECT_EQ(view.moveList, expectedList);
        EXPECT_EQ(view.markerSquare, to);
        EXPECT_EQ(view.greenOfFill[to], fillGreen(after.moveCount));
        if (::testing::Test::HasFailure())
            return -1;
    }
    return tour.state().moveCount;
}

TEST(Step, EveryStepOfManyToursFromEveryStartFollowsTheRule)
{
    SeededRandom random(20261222);
    for (int start = 0; start < kSquareCount; ++start)
        for (int run = 0; run < 8; ++run) {
            SCOPED_TRACE(squareName(rowOf(start), colOf(start)));
            ASSERT_GT(playCheckedTour(start, random), 0);
        }
}

TEST(Step, TiesAreBrokenUniformlyAndNearlyEveryTourIsComplete)
{
    SeededRandom random(7);
    const int tours = 4000;
    int toB3 = 0, complete = 0;
    for (int n = 0; n < tours; ++n) {
        bool firstToB3 = false;
        const int squares = playCheckedTour(squareIndex(7, 0), random, &firstToB3);
        ASSERT_GT(squares, 0);
        toB3 += firstToB3;
        complete += squares == kSquareCount;
    }
    // A fair coin stays within five standard deviations (about 158 of 4000) with overwhelming odds.
    EXPECT_NEAR(toB3, tours / 2, 158);
    // Warnsdorff's rule with random tie-breaks leaves only a few tours stuck.
    EXPECT_GE(complete, tours * 96 / 100);
    std::printf("complete tours: %d of %d; first move to B3: %d\n", complete, tours, toB3);
}

TEST(ClockRandom, DrawsBelowOneAndDiffersFromReseedToReseed)
{
    EXPECT_LT(unitFloat(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(unitFloat(0), 0.0f);
    ClockRandom random;
    std::set<float> draws;
    int low = 0;
    const int reseeds = 4000;
    for (int i = 0; i < reseeds; ++i) {
        random.reseed();
        const float r = random.next();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        draws.insert(r);
        low += r < 0.5f;
    }
    EXPECT_GT(draws.size(), static_cast<std::size_t>(reseeds * 95 / 100));
    // Re-seeds follow each other within microseconds, as the steps of a fast auto-play do: the
    // first draw after each must still split a tie like a fair coin (five standard deviations).
    EXPECT_NEAR(low, reseeds / 2, 158);
}

}  // namespace
}  // namespace tovrek
