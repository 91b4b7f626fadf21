// Whole tours through the engine alone, drawn into a view that only keeps what it is told.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/drawing.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/squares.h"
#include "engine/tour.h"

namespace {

using namespace tovrek;

class KeepingView : public TourView {
public:
    std::string numbers[kSquareCount];
    std::string moveList;

    void showNumber(Square square, const std::string& number, bool) override { numbers[square.index()] = number; }
    void clearMoveList() override { moveList.clear(); }
    void appendMove(Square to, int) override { moveList += moveEntry(to.row, to.col); }
    void markVisited(Square, int) override {}
    void unmarkVisited(Square) override {}
    void moveKnight(Square) override {}
};

// A tour to its end as the window plays it, the last recount of a complete tour included.
void EngineTour(benchmark::State& state)
{
    KeepingView view;
    ClockRandom random;
    Tour tour(view, random);
    for (auto _ : state) {
        tour.restart(kDefaultStart);
        StepOutcome outcome = StepOutcome::Moved;
        while (outcome == StepOutcome::Moved)
            outcome = tour.step();
        if (outcome == StepOutcome::Complete)
            tour.recount();
        benchmark::DoNotOptimize(view.moveList.data());
    }
}
BENCHMARK(EngineTour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
