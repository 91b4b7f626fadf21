// The soak: the real program's main window on a real X server, auto-play at 1 ms, through many
// tours, each started again as a user would once its message has been painted and answered: F2
// (New), then Enter (auto-play on again, since the end of a tour switched it off). Reports the
// resident memory after the first tours and after the last, and every tour that went wrong; exits
// non-zero on a failure or on memory growth of 2 MB or more.
//
// Usage: tovrek_soak [TOURS]     (default 500; needs a display, see script/soak)

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "board/captions.h"
#include "board/mainwindow.h"
#include "desktop/messageboxes.h"
#include "dialogs/optionsdialog.h"
#include "engine/squares.h"
#include "engine/tour.h"
#include "program/application.h"

using namespace tovrek;

namespace {

constexpr int kWarmUpTours = 20;
constexpr long kAllowedGrowthKb = 2048;
constexpr int kTourWatchdogMs = 30000;

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

void Key(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// The program's own modal boxes, each answered with OK once it has been painted on the screen, as a
// user answers what they have seen.
class AnsweredBoxes : public MessageBoxes {
public:
    std::function<void(const std::string&)> onAnswered;

    void show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        QTimer::singleShot(0, &AnswerOncePainted);
        m_real.show(parent, text, icon, buttons);
        if (onAnswered)
            onAnswered(text);
    }

private:
    // Clicks OK after the box's first paint has gone to the screen.
    class PaintWatch : public QObject {
    public:
        explicit PaintWatch(QMessageBox* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_box && event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                // After this event the paint is flushed to the window; answer on the next turn.
                QTimer::singleShot(0, m_box, [box = m_box] { box->button(QMessageBox::Ok)->click(); });
            }
            return false;
        }

    private:
        QMessageBox* m_box;
        bool m_painted = false;
    };

    static void AnswerOncePainted()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            new PaintWatch(box);
        else
            QTimer::singleShot(1, &AnswerOncePainted);
    }

    ModalMessageBoxes m_real;
};

class Soak {
public:
    explicit Soak(int tours) : m_tours(tours), m_window(nullptr, &m_boxes)
    {
        m_boxes.onAnswered = [this](const std::string& text) { tourEnded(text); };
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(kTourWatchdogMs);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] { fail("a tour did not end within 30 s"); });
    }

    int run()
    {
        m_window.show();
        m_window.activateWindow();
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(0, [this] { chooseOneMillisecond(); });
        const int status = QApplication::exec();
        std::printf("%d tours (%d complete, %d dead ends) in %.1f s\n", m_ended, m_complete, m_deadEnds,
                    clock.elapsed() / 1000.0);
        std::printf("resident memory after %d tours: %ld kB, after %d tours: %ld kB, growth %ld kB\n", kWarmUpTours,
                    m_warmRssKb, m_ended, m_lastRssKb, m_lastRssKb - m_warmRssKb);
        if (m_failures == 0 && m_ended == m_tours && m_lastRssKb - m_warmRssKb >= kAllowedGrowthKb) {
            std::printf("FAIL: memory grew by 2 MB or more\n");
            return 1;
        }
        std::printf(m_failures == 0 && status == 0 ? "PASS\n" : "FAIL: %d failure(s)\n", m_failures);
        return m_failures == 0 && status == 0 ? 0 : 1;
    }

private:
    // Through the Options dialog, as a user sets the pace: interval 1, OK.
    void chooseOneMillisecond()
    {
        m_window.showOptions();
        OptionsDialog* dialog = m_window.optionsDialog();
        dialog->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        if (m_window.settings().autoInterval != "1")
            return fail("the Options dialog did not take the interval 1");
        // The restart comes with the main window's activation; wait for it, then switch auto-play on.
        m_window.activateWindow();
        waitForRestart(0);
    }

    void waitForRestart(int tries)
    {
        if (!m_window.restartPending()) {
            Key(&m_window, Qt::Key_Return);
            return startTour();
        }
        if (tries > 500)
            return fail("the main window never became active to restart the tour");
        QTimer::singleShot(10, [this, tries] { waitForRestart(tries + 1); });
    }

    void startTour()
    {
        if (m_window.autoPlayTimer().interval() != 1)
            fail("auto-play does not run at 1 ms");
        m_watchdog.start();
    }

    void tourEnded(const std::string& text)
    {
        m_watchdog.stop();
        ++m_ended;
        const TourState& s = m_window.tour().state();
        if (text == captions::kCongratulations) {
            ++m_complete;
            if (s.moveCount != kSquareCount)
                fail("congratulations after " + std::to_string(s.moveCount) + " squares");
        } else if (text == captions::kStuckMessage) {
            ++m_deadEnds;
            if (s.moveCount >= kSquareCount)
                fail("a dead end on a full board");
        } else {
            fail("an unexpected message: " + text);
        }
        if (m_window.autoPlayTimer().isActive())
            fail("auto-play still runs after the end of a tour");
        const QString list = m_window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        if (list.size() != 4 * s.moveCount)
            fail("the move list does not hold one entry per square visited");

        if (m_ended == kWarmUpTours)
            m_warmRssKb = ResidentKb();
        if (m_ended >= m_tours) {
            m_lastRssKb = ResidentKb();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return;
        }
        // The user's next keys come after the box has gone.
        QTimer::singleShot(0, [this] {
            Key(&m_window, Qt::Key_F2);
            Key(&m_window, Qt::Key_Return);
            if (m_window.tour().state().moveCount != 1)
                fail("New did not start the tour again");
            startTour();
        });
    }

    void fail(const std::string& what)
    {
        ++m_failures;
        std::printf("FAILURE in tour %d: %s\n", m_ended + 1, what.c_str());
        std::fflush(stdout);
        if (m_failures >= 10)
            QCoreApplication::exit(1);
    }

    const int m_tours;
    AnsweredBoxes m_boxes;
    MainWindow m_window;
    QTimer m_watchdog;
    int m_ended = 0;
    int m_complete = 0;
    int m_deadEnds = 0;
    int m_failures = 0;
    long m_warmRssKb = -1;
    long m_lastRssKb = -1;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const int tours = argc > 1 ? std::max(kWarmUpTours + 1, std::atoi(argv[1])) : 500;
    Soak soak(tours);
    return soak.run();
}
