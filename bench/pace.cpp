// Auto-play at 1 ms in the real main window, on the X server in DISPLAY.
//
// Prints, as "name: value" lines:
//   pace_ratio_1ms        median over tours of wall time / (ticks x 1 ms)
//   tick_floor_ratio_1ms  median over tours of wall time / that of an empty 1 ms timer for as many ticks
//   step_us               median time of one step with its drawing, processed, painted and flushed
//   step_go_us, step_paint_us, step_server_us
//                         its parts: the step and the changes it makes to the controls; the paint and
//                         flush; the X server's round trip
// Usage: pace [TOURS (at least 20, 30 unless told)] [STEPS (2000 unless told)]
// Wall time runs from switching auto-play on to the end of the tour (64th square or dead end), with
// the last frame painted and taken by the X server.

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/captions.h"
#include "board/mainwindow.h"
#include "desktop/messageboxes.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The end-of-tour messages are noted instead of shown, so that nothing waits on a box.
class EndOfTour : public tovrek::MessageBoxes {
public:
    bool ended = false;
    bool stuck = false;
    void show(QWidget*, const std::string& text, tovrek::MessageIcon, tovrek::MessageButtons) override
    {
        ended = true;
        stuck = text == tovrek::captions::kStuckMessage;
    }
};

// What the last event left to do: the paint and flush it asked for, and the X server's round trip
// that sees the frame taken.
void FinishFrame()
{
    QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
}

// The paint and flush of one step, apart, so that a profiler can collect exactly the steps:
// valgrind --tool=callgrind --toggle-collect='*oneStep*' --toggle-collect='*PaintStep*'
[[gnu::noinline]] void PaintStep()
{
    QCoreApplication::sendPostedEvents();
}

// Lets the window settle between measurements.
void Settle()
{
    FinishFrame();
    QTest::qWait(20);
    FinishFrame();
}

struct TourRun {
    int ticks;
    double wallMs;
};

TourRun PlayTour(tovrek::MainWindow& form, EndOfTour& boxes)
{
    form.newTour();
    boxes.ended = false;
    Settle();
    const Clock::time_point start = Clock::now();
    form.toggleAutoPlay();
    while (!boxes.ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FinishFrame();
    const double wallMs = MillisecondsSince(start);
    // Each move is a tick; a dead end takes one tick more to find that no square is left.
    const int moves = form.tour().state().moveCount - 1;
    return {moves + (boxes.stuck ? 1 : 0), wallMs};
}

double EmptyTimerMs(int ticks)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++count == ticks)
            timer.stop();
    });
    Settle();
    const Clock::time_point start = Clock::now();
    timer.start();
    while (count < ticks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FinishFrame();
    return MillisecondsSince(start);
}

// One step's time, and its parts: the step itself with the changes it makes to the widgets, the
// paint and flush that follow, and the X server's round trip.
struct StepTimes {
    std::vector<double> total, step, paint, server;
};

StepTimes StepTimesUs(tovrek::MainWindow& form, EndOfTour& boxes, int steps)
{
    StepTimes times;
    while (static_cast<int>(times.total.size()) < steps) {
        form.newTour();
        boxes.ended = false;
        Settle();
        while (!boxes.ended && static_cast<int>(times.total.size()) < steps) {
            const Clock::time_point start = Clock::now();
            form.oneStep();
            const Clock::time_point stepped = Clock::now();
            PaintStep();
            const Clock::time_point painted = Clock::now();
            QGuiApplication::sync();
            const Clock::time_point done = Clock::now();
            const auto us = [](Clock::time_point a, Clock::time_point b) {
                return std::chrono::duration<double, std::micro>(b - a).count();
            };
            times.total.push_back(us(start, done));
            times.step.push_back(us(start, stepped));
            times.paint.push_back(us(stepped, painted));
            times.server.push_back(us(painted, done));
        }
    }
    return times;
}

int Argument(int argc, char* argv[], int index, int fallback)
{
    return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int tours = std::max(20, Argument(argc, argv, 1, 30));
    const int steps = Argument(argc, argv, 2, 2000);

    EndOfTour boxes;
    tovrek::MainWindow form(nullptr, &boxes);
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "pace: the main window did not become active\n");
        return 1;
    }
    // The pointer rests on the menu bar, where a click on Auto Go On leaves it. With the pointer in
    // the window, Qt asks the X server where it is each time a fill appears under it, once a step.
    QMenuBar* bar = form.menuBar();
    QCursor::setPos(bar->mapToGlobal(bar->actionGeometry(form.autoPlayCommand()).center()));
    QTest::qWait(100);
    form.settings().autoInterval = std::string("1");

    std::vector<double> pace;
    std::vector<double> floor;
    for (int i = 0; i < tours; ++i) {
        const TourRun run = PlayTour(form, boxes);
        pace.push_back(run.wallMs / run.ticks);
        floor.push_back(run.wallMs / EmptyTimerMs(run.ticks));
    }
    const StepTimes stepUs = StepTimesUs(form, boxes, steps);

    std::printf("pace_ratio_1ms: %.3f\n", Median(pace));
    std::printf("tick_floor_ratio_1ms: %.3f\n", Median(floor));
    std::printf("step_us: %.0f\n", Median(stepUs.total));
    std::printf("step_go_us: %.0f\n", Median(stepUs.step));
    std::printf("step_paint_us: %.0f\n", Median(stepUs.paint));
    std::printf("step_server_us: %.0f\n", Median(stepUs.server));
    return 0;
}
