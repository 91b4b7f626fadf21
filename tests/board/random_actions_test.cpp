// Long random sequences of whatever a user can do, on the real main window, Options dialog and About
// box, with the whole state checked after every action.
//
// A check from outside: the test drives the windows only through keys, menu actions, timer ticks
// and window activation, reads back the widgets and the tour, and judges them against a model of
// its own rather than against the program's code. The model holds which window is active, the
// interval the commands have given the auto-play timer, the text typed into each box of the Options
// dialog, and the tour before each command; each square's number is recounted from the rules
// (recount() below: free squares a knight's move away, one half more next to the start), and each
// step is checked against the step rule shared with the engine tests (tests/support/step_rule.h).
//
// Each sequence is drawn from its own seed and is replayed exactly by that seed: the tour's random
// numbers come from the same seed, ticks are delivered by the test, and between actions the test
// hands the event loop only the work that does not depend on the clock (deferred deletes, painting).
// A run plays a fixed range of seeds, so that it covers the same ground on every machine.
//
//   TOVREK_RANDOM_SEQUENCES=500    more sequences (default 24)
//   TOVREK_RANDOM_BASE_SEED=12345  other sequences (default: a fixed base, the same every run)
//   TOVREK_RANDOM_SEED=12345       replay that one sequence, printing every action
//
// What OK makes of the texts typed is decideOptions' answer; how numbers are read is the engine
// tests' concern. Here the dialog must act on that answer: warn and keep, or write and close.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/captions.h"
#include "board/mainwindow.h"
#include "controls/labelcontrol.h"
#include "controls/shapecontrol.h"
#include "dialogs/aboutbox.h"
#include "dialogs/optionsdialog.h"
#include "engine/drawing.h"
#include "engine/numbers.h"
#include "engine/options.h"
#include "engine/settings.h"
#include "engine/squares.h"
#include "tests/support/board_controls.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/seeded_random.h"
#include "tests/support/step_rule.h"

using namespace tovrek;
using tovrek::testing::IsKnightMove;
using tovrek::testing::RecordingBoxes;
using tovrek::testing::SeededRandom;

namespace {

constexpr int kActionsPerSequence = 400;
constexpr int kDefaultSequences = 24;
constexpr std::size_t kActionsKeptForReport = 40;
constexpr quint64 kDefaultBaseSeed = 20261222;

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QString repeat(const char* piece, int times)
{
    return QString(QLatin1String(piece)).repeated(times);
}

// Texts a person might type into a box: a square or an interval, just outside, or no number at all.
// Which of them OK accepts is decideOptions' answer.
const std::vector<QString>& typedTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (const char* s : {"1",     "2",    "3",   "4",     "5",     "6",      "7",       "8",    " 5",  "5.0",
                              "+5",    ".5e1", "0",   "9",     "-1",    "2.5",    "8.0001",  "",     " ",   "1e",
                              "inf",   "nan",  "0x5", "5,0",   "five",  "\u0665", "5\u00a0", "5\n",  "300", "10000",
                              "10001", "1e4",  "0.5", "0.999", "500.4", "2.5",    "1 000",   "300ms"})
            t.push_back(QString::fromUtf8(s));
        t.push_back(repeat("0", 3000) + "3");
        t.push_back(repeat("9", 400));
        return t;
    }();
    return texts;
}

// A random soup of what numbers are made of and what they are not.
QString soup(std::mt19937_64& rng)
{
    static const QString pieces[] = {"0",   "1",      "5",      "8",      "9",        ".",         "e", "E",
                                     "+",   "-",      " ",      "\t",     ",",        "x",         "a", "inf",
                                     "nan", "\u0665", "\uff18", "\u00a0", "00000000", "9999999999"};
    const int length = rng() % 8 == 0 ? int(rng() % 400) : int(rng() % 8);
    QString text;
    for (int i = 0; i < length; ++i)
        text += pieces[rng() % std::size(pieces)];
    return text;
}

// The square a move-list entry names, or nothing.
std::optional<int> entrySquare(const QString& entry)
{
    if (entry.size() != 4 || entry.mid(2) != QLatin1String("  "))
        return std::nullopt;
    const int col = entry[0].unicode() - 'A';
    const int rank = entry[1].unicode() - '0';
    if (!onBoard(col) || rank < 1 || rank > kBoardSize)
        return std::nullopt;
    return squareIndex(kBoardSize - rank, col);
}

// The number of a square counted from scratch: the free squares a knight's move away, and one
// half more when the start square is one of them.
double recount(int square, const std::array<bool, kSquareCount>& free, int start)
{
    double n = 0;
    for (int to = 0; to < kSquareCount; ++to) {
        if (!IsKnightMove(square, to))
            continue;
        if (free[to])
            n += 1;
        if (to == start)
            n += 0.5;
    }
    return n;
}

enum class Active { None, MainWindow, OptionsDialog, About, Other };

struct Snapshot {
    TourState state;
    std::array<bool, kSquareCount> visited{};
    std::array<double, kSquareCount> numbers{};
    Square start;
    bool restartPending = false;
    std::string autoInterval;
    QString moveList;

    bool sameTourAs(const Snapshot& other) const
    {
        return state.knight == other.state.knight && state.moveCount == other.state.moveCount &&
               state.start == other.state.start && visited == other.visited && numbers == other.numbers &&
               moveList == other.moveList;
    }
};

class Failure {
public:
    explicit Failure(std::string what) : m_what(std::move(what)) {}
    const std::string& what() const { return m_what; }

private:
    std::string m_what;
};

// One sequence: the windows, the tour, what the test expects of them, and the actions.
class Sequence {
public:
    Sequence(quint64 seed, bool verbose)
        : m_seed(seed),
          m_verbose(verbose),
          m_rng(seed),
          m_random(seed ^ 0x9e3779b97f4a7c15ull, true),
          m_window(std::make_unique<MainWindow>(&m_random, &m_boxes))
    {
        m_boxes.onShow = [this](const RecordingBoxes::Shown& shown) { boxShown(shown); };
        m_other.setWindowTitle(QStringLiteral("another program"));
        m_window->show();
        m_other.show();
    }

    ~Sequence()
    {
        m_boxes.onShow = nullptr;
        m_window.reset();
        flush();
    }

    int actionsDone() const { return m_actions; }
    int toursCompleted() const { return m_completed; }
    int deadEnds() const { return m_deadEnds; }
    int restarts() const { return m_restarts; }
    int warnings() const { return m_warnings; }
    int accepted() const { return m_accepted; }

    // Runs the actions; a broken invariant throws with what was broken.
    void run(int actions)
    {
        activate(Active::MainWindow, "the main window is shown");
        check("at program start");
        for (int i = 0; i < actions; ++i) {
            ++m_actions;
            step();
            flush();
            check("after this action");
        }
    }

    std::string report(const std::string& what) const
    {
        std::ostringstream out;
        out << "sequence seed " << m_seed << ", action " << m_actions << ": " << what << "\nlast actions:\n";
        for (const std::string& a : m_log)
            out << "  " << a << '\n';
        out << "replay with TOVREK_RANDOM_SEED=" << m_seed << '\n';
        return out.str();
    }

private:
    // --- the actions ---------------------------------------------------------------------------

    void step()
    {
        const std::function<void()> actions[] = {
            [this] { key(Qt::Key_Space); },
            [this] { key(Qt::Key_Space); },
            [this] { key(Qt::Key_Return); },
            [this] { key(Qt::Key_Enter, Qt::KeypadModifier); },
            [this] { key(Qt::Key_F1); },
            [this] { key(Qt::Key_F2); },
            [this] { key(Qt::Key_F3); },
            [this] { key(Qt::Key_F3); },
            [this] { key(Qt::Key_Space, Qt::ShiftModifier); },
            [this] { key(Qt::Key_A); },
            [this] { menu("One_Step"); },
            [this] { menu("Goo"); },
            [this] { menu("New"); },
            [this] { menu("Options"); },
            [this] { menu("About"); },
            [this] { ticks(1); },
            [this] { ticks(1); },
            [this] { ticks(1); },
            [this] { ticks(1 + int(m_rng() % 80)); },
            [this] { typeIntoDialog(); },
            [this] { typeIntoDialog(); },
            [this] { typeIntoDialog(); },
            [this] { typeIntoDialog(); },
            [this] { pressOk(); },
            [this] { pressOk(); },
            [this] { cancelDialog(); },
            [this] { closeDialogBox(); },
            [this] { tabInDialog(); },
            [this] { closeAbout(); },
            [this] { switchAway(); },
            [this] { comeBack(); },
            [this] { paint(); },
            [this] { eventLoop(); },
        };
        actions[m_rng() % std::size(actions)]();
    }

    void log(const std::string& action)
    {
        const std::string line = std::to_string(m_actions) + ": " + action;
        if (m_verbose)
            qInfo("%s", line.c_str());
        m_log.push_back(line);
        while (m_log.size() > kActionsKeptForReport)
            m_log.pop_front();
    }

    static std::string keyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        std::string name = QKeySequence(key).toString().toStdString();
        if (modifiers & Qt::ShiftModifier)
            name = "Shift+" + name;
        if (modifiers & Qt::KeypadModifier)
            name = "keypad " + name;
        return name;
    }

    // The window system delivers the main window's keys and clicks only while it is active.
    void useMainWindow()
    {
        if (m_active != Active::MainWindow)
            activate(Active::MainWindow, "the main window becomes active");
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        useMainWindow();
        log("key " + keyName(key, modifiers) + " on the main window");
        beforeCommand();
        QTest::keyClick(m_window.get(), key, modifiers);
        afterCommand(key == Qt::Key_Space                            ? Command::OneStep
                     : key == Qt::Key_Return || key == Qt::Key_Enter ? Command::AutoPlay
                     : key == Qt::Key_F1                             ? Command::About
                     : key == Qt::Key_F2                             ? Command::New
                     : key == Qt::Key_F3                             ? Command::Options
                                                                     : Command::None);
    }

    void menu(const char* name)
    {
        useMainWindow();
        log(std::string("menu ") + name);
        beforeCommand();
        m_window->findChild<QAction*>(QLatin1String(name))->trigger();
        const std::string n = name;
        afterCommand(n == "One_Step"  ? Command::OneStep
                     : n == "Goo"     ? Command::AutoPlay
                     : n == "New"     ? Command::New
                     : n == "Options" ? Command::Options
                                      : Command::About);
    }

    enum class Command { None, OneStep, AutoPlay, New, Options, About };

    void beforeCommand()
    {
        m_before = snapshot();
        m_goMessagesBefore = goMessages();
        m_dialogBefore = m_window->optionsDialog();
        m_aboutBefore = m_window->aboutBox();
    }

    // What each command must have done, against what the test knows independently.
    void afterCommand(Command command)
    {
        const Snapshot now = snapshot();
        const bool ended = goMessages() != m_goMessagesBefore;
        switch (command) {
        case Command::None:
        case Command::Options:
        case Command::About:
            expect(now.sameTourAs(m_before), "a command that does not touch the tour changed it");
            break;
        case Command::OneStep:
            if (m_interval != 0)
                expect(now.sameTourAs(m_before), "One Step moved the knight while auto-play runs");
            else
                checkStep(m_before, now, ended);
            break;
        case Command::AutoPlay:
            expect(now.sameTourAs(m_before), "switching auto-play changed the tour");
            m_interval = m_interval == 0 ? intervalMilliseconds(m_window->settings().autoInterval) : 0;
            break;
        case Command::New:
            expect(now.state.moveCount == 1, "New left more than the start square");
            expect(now.state.start == m_before.state.start, "New started from another square");
            expect(now.start == m_before.start && now.restartPending == m_before.restartPending,
                   "New changed the settings");
            break;
        }
        if (command == Command::Options) {
            OptionsDialog* d = m_window->optionsDialog();
            expect(d && d->isVisible(), "the Options command left no dialog open");
            if (d != m_dialogBefore) {
                expect(!m_dialogBefore, "a second Options dialog was opened");
                loadedDialog();
            }
            m_active = Active::OptionsDialog;
        }
        if (command == Command::About) {
            AboutBox* a = m_window->aboutBox();
            expect(a && a->isVisible(), "the About command left no About box open");
            expect(!m_aboutBefore || a == m_aboutBefore, "a second About box was opened");
            m_active = Active::About;
        }
    }

    static testing::StepBoard stepBoard(const Snapshot& s)
    {
        testing::StepBoard board;
        board.knight = s.state.knight.index();
        board.moveCount = s.state.moveCount;
        for (int i = 0; i < kSquareCount; ++i) {
            board.visited[i] = s.visited[i];
            board.numbers[i] = s.numbers[i];
        }
        return board;
    }

    // One step by the rules, and the end of the tour told when, and only when, it came.
    void checkStep(const Snapshot& before, const Snapshot& after, bool ended)
    {
        const std::string fault = testing::StepFault(stepBoard(before), stepBoard(after));
        expect(fault.empty(), fault);
        if (!testing::CanMove(stepBoard(before))) {
            expect(after.sameTourAs(before), "a step with no free square changed the tour");
            expect(ended == (before.state.moveCount < kSquareCount), "the end of a tour was told wrongly");
            return;
        }
        expect(ended == (after.state.moveCount == kSquareCount), "a tour's end was told wrongly");
    }

    void ticks(int count)
    {
        if (!m_window->autoPlayTimer().isActive()) {
            log("no tick: auto-play is off");
            return;
        }
        log(std::to_string(count) + " tick(s)");
        for (int i = 0; i < count && m_window->autoPlayTimer().isActive(); ++i) {
            const Snapshot before = snapshot();
            const int messages = goMessages();
            m_window->autoPlayTick();
            checkStep(before, snapshot(), goMessages() != messages);
            if (goMessages() != messages)
                m_interval = 0;
            check("after a tick");
        }
    }

    OptionsDialog* dialog() const { return m_window->optionsDialog(); }
    QLineEdit* box(int n) const { return dialog()->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QPushButton* button(const char* name) const { return dialog()->findChild<QPushButton*>(QLatin1String(name)); }

    // Keys and clicks reach a window only while it is active.
    bool useDialog()
    {
        if (!dialog()) {
            log("no dialog open");
            return false;
        }
        if (m_active != Active::OptionsDialog)
            activate(Active::OptionsDialog, "the dialog becomes active");
        return true;
    }

    void loadedDialog()
    {
        const OptionsBoxes shown = loadOptions(m_window->settings().start, m_window->settings().autoInterval);
        m_boxText[0] = QString::fromStdString(shown.row);
        m_boxText[1] = QString::fromStdString(shown.column);
        m_boxText[2] = QString::fromStdString(shown.interval);
    }

    static std::string shown(const QString& text)
    {
        std::string s = text.left(24).toStdString();
        std::string out = "\"";
        for (char c : s) {
            if (c == '\t')
                out += "\\t";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else
                out += c;
        }
        out += "\"";
        if (text.size() > 24)
            out += "... (" + std::to_string(text.size()) + " characters)";
        return out;
    }

    void typeIntoDialog()
    {
        if (!useDialog())
            return;
        const int n = 1 + int(m_rng() % 3);
        QString typed = m_rng() % 2 == 0 ? typedTexts()[m_rng() % typedTexts().size()] : soup(m_rng);
        QLineEdit* edit = box(n);
        const bool plain = std::all_of(typed.begin(), typed.end(),
                                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
        const int how = int(m_rng() % 4);
        if (how == 0 && plain && typed.size() < 40) {
            log("types " + shown(typed) + " over Text" + std::to_string(n));
            edit->setFocus();
            edit->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed);
        } else if (how == 1 && plain && typed.size() < 40) {
            log("types " + shown(typed) + " at the end of Text" + std::to_string(n));
            edit->setFocus();
            edit->end(false);
            QTest::keyClicks(edit, typed);
            typed = m_boxText[n - 1] + typed;
        } else if (how == 2 && !m_boxText[n - 1].isEmpty()) {
            log("Backspace in Text" + std::to_string(n));
            edit->setFocus();
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_Backspace);
            // One character, which may be two UTF-16 units.
            const QString before = m_boxText[n - 1];
            expect(edit->text().size() < before.size() && before.startsWith(edit->text()),
                   "Backspace did not take the last character away");
            typed = edit->text();
        } else {
            log("pastes " + shown(typed) + " over Text" + std::to_string(n));
            edit->selectAll();
            edit->insert(typed);
        }
        m_boxText[n - 1] = typed;
    }

    // A button of the dialog pressed one of three ways: clicked, by its key in a box (Enter for OK,
    // Esc for Cancel), or by Enter with the focus on it.
    void pressButton(const char* name, const char* caption, int way, Qt::Key boxKey)
    {
        if (way == 0) {
            log(std::string("clicks ") + caption);
            button(name)->click();
        } else if (way == 1) {
            const int n = 1 + int(m_rng() % 3);
            log(keyName(boxKey, Qt::NoModifier) + " in Text" + std::to_string(n));
            box(n)->setFocus();
            // What a user sees before pressing the key: with the focus in a box, OK is the default.
            expect(button("OKButton")->isDefault() && !button("CancelButton")->isDefault(),
                   "a box has the focus but OK is not the dialog's default button");
            QTest::keyClick(box(n), boxKey);
        } else {
            log(std::string("Enter on ") + caption);
            button(name)->setFocus();
            QTest::keyClick(button(name), Qt::Key_Return);
        }
    }

    // What OK must make of the boxes as they were typed.
    OptionsDecision expectedDecision() const
    {
        return decideOptions({m_boxText[0].toStdString(), m_boxText[1].toStdString(), m_boxText[2].toStdString()});
    }

    void pressOk()
    {
        if (!useDialog())
            return;
        const int way = int(m_rng() % 3);
        const Snapshot before = snapshot();
        const std::size_t shownBefore = m_boxes.shown.size();
        const int ticksBefore = m_ticksWhileWarned;
        QPointer<OptionsDialog> d = dialog();
        pressButton("OKButton", "OK", way, Qt::Key_Return);
        flush();
        const OptionsDecision expected = expectedDecision();
        const bool warned = std::any_of(m_boxes.shown.begin() + shownBefore, m_boxes.shown.end(),
                                        [&](const auto& s) { return s.parent == d.data() && d; });
        const Snapshot after = snapshot();
        if (d && d->isVisible()) {
            // Refused: a warning, the dialog open with what was typed, nothing written.
            ++m_warnings;
            expect(warned, "OK neither accepted nor warned");
            const std::string text = warningText(shownBefore, d.data());
            expect(expected.outcome != OptionsDecision::Outcome::Accepted, "OK refused what it must accept");
            expect(text == expected.warning(), "OK warned with another text than what was typed calls for");
            expect(after.start == before.start && after.restartPending == before.restartPending &&
                       after.autoInterval == before.autoInterval,
                   "a refused OK wrote a setting");
            if (m_ticksWhileWarned == ticksBefore)
                expect(after.sameTourAs(before), "a refused OK touched the tour");
            expect(d->isVisible(), "a refused OK closed the dialog");
        } else {
            ++m_accepted;
            expect(!warned, "an accepted OK also warned");
            expect(!dialog(), "an accepted OK left the main window with its dialog");
            expect(expected.outcome == OptionsDecision::Outcome::Accepted, "OK accepted what it must refuse");
            expect(after.start == expected.start, "an accepted OK wrote another square than the one typed");
            expect(after.restartPending, "an accepted OK asked for no restart");
            expect(after.autoInterval == expected.autoInterval, "the interval was not kept as typed");
            expect(after.sameTourAs(before) || m_ticksWhileWarned != ticksBefore,
                   "OK restarted before the main window was active");
            dialogClosed();
        }
    }

    std::string warningText(std::size_t from, const OptionsDialog* d) const
    {
        for (std::size_t i = from; i < m_boxes.shown.size(); ++i)
            if (m_boxes.shown[i].parent == d)
                return m_boxes.shown[i].text;
        return {};
    }

    void cancelDialog()
    {
        if (!useDialog())
            return;
        const Square startBefore = m_window->settings().start;
        const std::string intervalBefore = m_window->settings().autoInterval;
        QPointer<OptionsDialog> d = dialog();
        pressButton("CancelButton", "Cancel", int(m_rng() % 3), Qt::Key_Escape);
        flush();
        expect((!d || d->isHidden()) && !dialog(), "Cancel left the dialog open");
        expect(!m_window->restartPending(), "Cancel left a restart pending");
        expect(m_window->settings().start == startBefore, "Cancel changed the start square");
        expect(m_window->settings().autoInterval == intervalBefore, "Cancel changed the interval");
        dialogClosed();
    }

    void closeDialogBox()
    {
        if (!useDialog())
            return;
        log("closes the dialog by its close box");
        const Snapshot before = snapshot();
        QPointer<OptionsDialog> d = dialog();
        d->close();
        flush();
        expect((!d || d->isHidden()) && !dialog(), "the close box left the dialog open");
        const Snapshot after = snapshot();
        expect(after.start == before.start && after.restartPending == before.restartPending &&
                   after.autoInterval == before.autoInterval,
               "the close box changed a setting");
        dialogClosed();
    }

    void tabInDialog()
    {
        if (!useDialog())
            return;
        log("Tab in the dialog");
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == dialog() ? focus : dialog(), Qt::Key_Tab);
    }

    // When a window closes the window manager hands activation on, most often to the main window.
    void windowClosed()
    {
        if (m_rng() % 4 != 0) {
            activate(Active::MainWindow, "the main window becomes active again");
        } else if (m_window->aboutBox() && m_active != Active::About) {
            m_active = Active::About;
            log("the About box becomes active");
        } else if (m_window->optionsDialog() && m_active != Active::OptionsDialog) {
            m_active = Active::OptionsDialog;
            log("the dialog becomes active");
        } else {
            m_active = Active::None;
            log("no window is active");
        }
    }

    void dialogClosed()
    {
        if (m_active == Active::OptionsDialog)
            m_active = Active::None;
        windowClosed();
    }

    void closeAbout()
    {
        QPointer<AboutBox> about = m_window->aboutBox();
        if (!about) {
            log("no About box open");
            return;
        }
        if (m_active != Active::About) {
            m_active = Active::About;
            log("the About box becomes active");
        }
        const Snapshot before = snapshot();
        QPushButton* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        switch (m_rng() % 4) {
        case 0:
            log("clicks OK in the About box");
            ok->click();
            break;
        case 1:
            log("Enter in the About box");
            QTest::keyClick(ok, Qt::Key_Return);
            break;
        case 2:
            log("Esc in the About box");
            QTest::keyClick(ok, Qt::Key_Escape);
            break;
        default:
            log("closes the About box by its close box");
            about->close();
            break;
        }
        flush();
        expect((!about || about->isHidden()) && !m_window->aboutBox(), "the About box stayed open");
        expect(snapshot().sameTourAs(before), "closing the About box touched the tour");
        m_active = Active::None;
        windowClosed();
    }

    void switchAway() { activate(Active::Other, "the user switches to another program"); }

    void comeBack() { activate(Active::MainWindow, "the user comes back to the main window"); }

    void paint()
    {
        log("the windows are painted");
        (void)m_window->grab();
        if (dialog())
            (void)dialog()->grab();
        if (m_window->aboutBox())
            (void)m_window->aboutBox()->grab();
    }

    // With the timer stopped nothing in the queue depends on the clock.
    void eventLoop()
    {
        if (m_window->autoPlayTimer().isActive()) {
            log("no turn of the event loop: the timer runs");
            return;
        }
        log("the event loop turns");
        QCoreApplication::processEvents();
    }

    // The main window takes the focus event each time it becomes the active window; the test says
    // when, as the window manager would.
    void activate(Active window, const std::string& why)
    {
        log(why);
        if (m_active == window)
            return;
        if (m_active == Active::MainWindow) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(m_window.get(), &deactivate);
        }
        m_active = window;
        if (window != Active::MainWindow)
            return;
        const Snapshot before = snapshot();
        const bool pending = before.restartPending;
        QEvent activateEvent(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_window.get(), &activateEvent);
        const Snapshot after = snapshot();
        if (!pending) {
            expect(after.sameTourAs(before) && after.start == before.start,
                   "activation without a pending restart changed the tour");
            return;
        }
        ++m_restarts;
        const Square start = before.start;
        expect(after.state.moveCount == 1, "a pending restart did not restart the tour");
        expect(after.state.start == start && after.state.knight == start,
               "the restart began elsewhere than the chosen square");
        expect(!after.restartPending && after.start == before.start, "the restart did not clear the flag");
        if (m_interval != 0)
            m_interval = intervalMilliseconds(after.autoInterval);
    }

    // --- message boxes -------------------------------------------------------------------------

    int goMessages() const
    {
        int n = 0;
        for (const auto& s : m_boxes.shown)
            n += s.parent == m_window.get();
        return n;
    }

    // Runs while a box would be open. The warning is answered either way, and the timer may tick
    // meanwhile, as a modal box's event loop lets it.
    void boxShown(const RecordingBoxes::Shown& box)
    {
        const RecordingBoxes::Shown s = box;  // a nested box may move the record
        const bool answerOk = m_rng() % 2 == 0;
        if (s.parent == m_window.get()) {
            log("box \"" + s.text + "\" answered OK");
            // The tour switches auto-play off before its box, so no tick starts a step under it.
            expect(!m_window->autoPlayTimer().isActive() && m_window->autoPlayTimer().interval() == 0 &&
                       m_window->autoPlayCommand()->text() == QLatin1String("Auto Go On"),
                   "auto-play still ran under the message at the end of a tour");
            const TourState& st = m_window->tour().state();
            if (s.text == captions::kCongratulations) {
                ++m_completed;
                expect(st.moveCount == kSquareCount, "congratulations before the tour was complete");
            } else {
                ++m_deadEnds;
                expect(s.text == captions::kStuckMessage && st.moveCount < kSquareCount, "an unknown end of a tour");
            }
            expect(s.icon != MessageIcon::Exclamation && s.buttons == MessageButtons::Ok,
                   "the end of a tour has the wrong box");
            return;
        }
        expect(s.parent == dialog() && dialog()->isVisible(), "a warning without an open dialog");
        expect(s.icon == MessageIcon::Exclamation && s.buttons == MessageButtons::OkCancel,
               "the warning has the wrong box");
        log("warning \"" + s.text + "\" answered " + (answerOk ? "OK" : "Cancel"));
        if (m_window->autoPlayTimer().isActive() && m_rng() % 2 == 0) {
            ++m_ticksWhileWarned;
            ticks(1 + int(m_rng() % 3));
        }
    }

    // --- the invariants ------------------------------------------------------------------------

    Snapshot snapshot() const
    {
        Snapshot s;
        const Tour& t = m_window->tour();
        s.state = t.state();
        for (int i = 0; i < kSquareCount; ++i) {
            s.visited[i] = t.isVisited(squareAt(i));
            s.numbers[i] = t.number(squareAt(i));
        }
        s.start = m_window->settings().start;
        s.restartPending = m_window->restartPending();
        s.autoInterval = m_window->settings().autoInterval;
        s.moveList = m_window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        return s;
    }

    void expect(bool condition, const std::string& what) const
    {
        if (!condition)
            throw Failure(what);
    }

    void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void check(const std::string& when) const
    {
        try {
            checkTour();
            checkBoard();
            checkSettingsAndTimer();
            checkWindows();
        } catch (const Failure& f) {
            throw Failure(f.what() + " (" + when + ")");
        }
    }

    void checkTour() const
    {
        const Tour& t = m_window->tour();
        const TourState& s = t.state();
        expect(s.moveCount >= 1 && s.moveCount <= kSquareCount, "the move count is out of 1..64");
        expect(onBoard(s.knight.row) && onBoard(s.knight.col), "the knight is off the board");
        expect(onBoard(s.start.row) && onBoard(s.start.col), "the start square is off the board");
        int visited = 0;
        for (int i = 0; i < kSquareCount; ++i) {
            visited += t.isVisited(squareAt(i));
        }
        expect(visited == s.moveCount, "the move count differs from the visited marks");

        const QString list = m_window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        expect(list.size() == 4 * s.moveCount, "the move list has another number of entries than the move count");
        std::array<bool, kSquareCount> listed{};
        int previous = -1;
        for (int k = 0; k < s.moveCount; ++k) {
            const std::optional<int> square = entrySquare(list.mid(4 * k, 4));
            expect(square.has_value(), "a move-list entry names no square");
            expect(!listed[*square], "a square is twice in the move list");
            listed[*square] = true;
            expect(t.isVisited(squareAt(*square)), "a listed square is not marked visited");
            if (k == 0)
                expect(*square == s.start.index(), "the move list does not begin at the start");
            else
                expect(IsKnightMove(previous, *square), "the move list holds a move that is no knight's move");
            const ShapeControl* fill = testing::SquareFill(m_window.get(), *square);
            expect(fill->fillColour() == QColor(kFillRed, fillGreen(k + 1), kFillBlue),
                   "a fill has another colour than its move number gives");
            previous = *square;
        }
        expect(previous == s.knight.index(), "the knight is not on the last square of the list");
    }

    void checkBoard() const
    {
        const Tour& t = m_window->tour();
        const TourState& s = t.state();
        const int knight = s.knight.index();
        int fills = 0;
        for (int i = 0; i < kSquareCount; ++i) {
            const ShapeControl* fill = testing::SquareFill(m_window.get(), i);
            const bool shown = fill->isVisible();
            fills += shown;
            expect(shown == t.isVisited(squareAt(i)), "a fill is shown on a free square or hidden on a visited one");
        }
        expect(fills == s.moveCount, "the visible fills differ from the move count");

        const ShapeControl* marker = m_window->findChild<ShapeControl*>(QStringLiteral("Shape1"));
        const ShapeControl* knightFill = testing::SquareFill(m_window.get(), knight);
        expect(marker->isVisible() && knightFill->geometry().contains(marker->geometry().center()),
               "the marker is not on the knight's square");

        // Between steps the numbers are a recount of the board as it was before the knight's last
        // jump (the recount comes before the move); a complete tour is recounted once more.
        std::array<bool, kSquareCount> free{};
        for (int i = 0; i < kSquareCount; ++i)
            free[i] = !t.isVisited(squareAt(i)) || (i == knight && s.moveCount < kSquareCount);
        const int start = s.start.index();
        for (int i = 0; i < kSquareCount; ++i) {
            const QString caption = testing::NumberLabel(m_window.get(), i)->text();
            const std::optional<double> shown = readNumber(caption.toStdString());
            expect(shown.has_value(), "a number label shows no number");
            expect(*shown >= 0 && *shown <= 8.5 && 2 * *shown == std::floor(2 * *shown),
                   "a number label shows something other than a multiple of one half in 0..8.5");
            expect(caption.toStdString() == numberText(*shown), "a number is not written in its shortest form");
            expect(*shown == t.number(squareAt(i)), "a number label differs from the square's number");
            expect(*shown == recount(i, free, start), "a number differs from a recount by the rules");
        }
    }

    void checkSettingsAndTimer() const
    {
        const Tour& t = m_window->tour();
        const Settings& settings = m_window->settings();
        const auto [row, col] = settings.start;
        const bool pending = m_window->restartPending();
        expect(onBoard(row) && onBoard(col), "the start square is off the board");
        if (!pending)
            expect(settings.start == t.state().start,
                   "with no restart pending the tour's start differs from the settings' start square");
        if (pending)
            expect(m_active != Active::MainWindow, "a restart is pending while the main window is active");

        const int ms = intervalMilliseconds(settings.autoInterval);
        expect(ms >= 1 && ms <= 10000, "the interval is not 1..10000 ms");

        const QTimer& timer = m_window->autoPlayTimer();
        expect(timer.interval() == m_interval, "the timer's interval is not what the commands made it");
        expect(timer.isActive() == (timer.interval() != 0), "the timer runs at interval 0 or stands at another");
        expect(m_window->autoPlayCommand()->text() ==
                   QLatin1String(timer.interval() == 0 ? "Auto Go On" : "Auto Go Off"),
               "the Goo caption does not match the timer");
        expect(timer.interval() == 0 || timer.interval() == ms || pending,
               "the timer runs at another pace than the interval setting");
    }

    void checkWindows() const
    {
        int dialogs = 0;
        int abouts = 0;
        // A closed one is hidden, and goes once a screen reader is done with it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            dialogs += qobject_cast<OptionsDialog*>(w) != nullptr && w->isVisible();
            abouts += qobject_cast<AboutBox*>(w) != nullptr && w->isVisible();
        }
        expect(dialogs <= 1, "more than one Options dialog");
        expect(abouts <= 1, "more than one About box");
        expect(dialogs == (m_window->optionsDialog() ? 1 : 0), "an Options dialog the main window does not know");
        expect(abouts == (m_window->aboutBox() ? 1 : 0), "an About box the main window does not know");
        if (OptionsDialog* d = m_window->optionsDialog()) {
            expect(d->isVisible(), "a closed Options dialog lives on");
            for (int n = 1; n <= 3; ++n)
                expect(box(n)->text() == m_boxText[n - 1], "a box does not hold what was typed");
        }
        if (AboutBox* a = m_window->aboutBox())
            expect(a->isVisible(), "a closed About box lives on");
    }

    const quint64 m_seed;
    const bool m_verbose;
    std::mt19937_64 m_rng;
    SeededRandom m_random;
    RecordingBoxes m_boxes;
    std::unique_ptr<MainWindow> m_window;
    QWidget m_other;

    Active m_active = Active::None;
    int m_interval = 0;  // what the commands have made the timer's interval
    std::array<QString, 3> m_boxText{};
    Snapshot m_before;
    int m_goMessagesBefore = 0;
    QPointer<OptionsDialog> m_dialogBefore;
    QPointer<AboutBox> m_aboutBefore;

    int m_actions = 0;
    int m_completed = 0;
    int m_deadEnds = 0;
    int m_restarts = 0;
    int m_warnings = 0;
    int m_accepted = 0;
    int m_ticksWhileWarned = 0;
    std::deque<std::string> m_log;
};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stateStaysWholeThroughRandomActions();
};

// The offscreen platform warns on every raise() of a window that is opened again; thousands of
// those would bury a real warning.
void RandomActionsTest::initTestCase()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text != QLatin1String("This plugin does not support raise()"))
            next(type, context, text);
    });
}

void RandomActionsTest::stateStaysWholeThroughRandomActions()
{
    const bool replay = qEnvironmentVariableIsSet("TOVREK_RANDOM_SEED");
    const quint64 base = replay ? envNumber("TOVREK_RANDOM_SEED", 0)
                                : envNumber("TOVREK_RANDOM_BASE_SEED", kDefaultBaseSeed);
    const quint64 count = replay ? 1 : envNumber("TOVREK_RANDOM_SEQUENCES", kDefaultSequences);

    int sequences = 0;
    long actions = 0, completed = 0, deadEnds = 0, restarts = 0, warnings = 0, accepted = 0;
    for (quint64 n = 0; n < count; ++n) {
        const quint64 seed = base + n;
        Sequence sequence(seed, replay);
        try {
            sequence.run(kActionsPerSequence);
        } catch (const Failure& f) {
            const std::string report = sequence.report(f.what());
            QFAIL(report.c_str());
        }
        ++sequences;
        actions += sequence.actionsDone();
        completed += sequence.toursCompleted();
        deadEnds += sequence.deadEnds();
        restarts += sequence.restarts();
        warnings += sequence.warnings();
        accepted += sequence.accepted();
    }

    qInfo("%d sequences from seed %llu, %ld actions: %ld tours completed, %ld dead ends, %ld restarts, "
          "%ld options accepted, %ld refused",
          sequences, static_cast<unsigned long long>(base), actions, completed, deadEnds, restarts, accepted, warnings);
}

QTEST_MAIN(RandomActionsTest)
#include "random_actions_test.moc"
