// The main window at fixed moments of fixed tours, saved as PNG files, so that a change made for
// speed can be checked to leave every pixel as it was (ImageMagick: compare -metric AE a.png b.png).
//
// Usage (on an X server): snapshots DIRECTORY
// Writes tour<T>-step<S>.png for a few steps S of five tours T, the tie-breaking numbers drawn from a
// fixed sequence restarted at T, and tour<T>-end.png; tour<T>-auto.png is the end of the same tour
// played by auto-play at 1 ms. Tours 1 to 4 are complete, tour 36 ends at a dead end after 61 squares.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <set>

#include "board/mainwindow.h"
#include "desktop/messageboxes.h"

namespace {

// The same numbers on every run: a tour depends only on where the sequence is restarted.
class FixedRandom : public tovrek::RandomSource {
public:
    void restart(std::uint32_t seed) { m_state = seed; }
    void reseed() override {}
    float next() override
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / 16777216.0f;
    }

private:
    std::uint32_t m_state = 1;
};

class EndOfTour : public tovrek::MessageBoxes {
public:
    bool ended = false;
    void show(QWidget*, const std::string&, tovrek::MessageIcon, tovrek::MessageButtons) override { ended = true; }
};

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
}

bool Save(tovrek::MainWindow& form, const QDir& dir, const QString& name)
{
    Settle();
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    return shot.save(dir.filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshots DIRECTORY\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());

    FixedRandom random;
    EndOfTour boxes;
    tovrek::MainWindow form(&random, &boxes);
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;

    const std::set<int> shots = {0, 1, 2, 7, 20, 31, 32, 47, 62, 63, 64};
    bool ok = true;
    for (const int tour : {1, 2, 3, 4, 36}) {
        random.restart(static_cast<std::uint32_t>(tour));
        form.newTour();
        boxes.ended = false;
        for (int step = 0; !boxes.ended; ++step) {
            if (shots.count(step))
                ok &= Save(form, dir, QStringLiteral("tour%1-step%2").arg(tour).arg(step));
            form.oneStep();
        }
        ok &= Save(form, dir, QStringLiteral("tour%1-end").arg(tour));

        random.restart(static_cast<std::uint32_t>(tour));
        form.newTour();
        form.settings().autoInterval = std::string("1");
        boxes.ended = false;
        form.toggleAutoPlay();
        while (!boxes.ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ok &= Save(form, dir, QStringLiteral("tour%1-auto").arg(tour));
    }
    return ok ? 0 : 1;
}
