// Whole tours through the engine alone, drawn into a view that only keeps what it is told.

#include <benchmark/benchmark.h>

#include <string>

#include "drawing.h"
#include "random.h"
#include "squares.h"
#include "tour.h"

namespace {

using namespace tovrek;

class KeepingView : public TourView {
public:
    std::string numbers[kSquareCount];
    std::string moveList;
    bool ended = false;

    void TextDas() override {}
    void PlaceNumberLabel(int) override {}
    void ShowNumber(int square, const std::string& text, bool) override { numbers[square] = text; }
    void HideFill(int) override {}
    void ClearMoveList() override { moveList.clear(); }
    void DrawD(int, int) override {}
    void DrawA(int row, int col, int) override { moveList += MoveEntry(row, col); }
    void StopAutoPlay() override {}
    void Message(const std::string&, MessageIcon) override { ended = true; }
};

void EngineTour(benchmark::State& state)
{
    KeepingView view;
    ClockRandom random;
    Settings settings;
    Tour tour(view, random, settings);
    tour.Load();
    for (auto _ : state) {
        tour.New();
        view.ended = false;
        while (!view.ended)
            tour.Go();
        benchmark::DoNotOptimize(view.moveList.data());
    }
}
BENCHMARK(EngineTour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
