// The command layer: menu items, keys, the auto-play timer and the end of the program.

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void autoPlayFollowsItsStateTable();
    void keysRunTheirCommandsWhateverTheModifiers();
    void everyAutoRepeatActsOnce();
    void timerIsPreciseAndFirstStepsOneIntervalLater();
    void ticksPlayTheTourToItsEndAndStop();
    void intervalIsReadAfreshAndRoundedHalfToEven();
    void dialogsOpenOnceAndComeToTheFront();
    void closingTheMainWindowEndsTheProgramWithDialogsOpen();
    void keysBringMinimisedDialogsBack();
    void bringingTheDialogForwardKeepsItsFocusAndDefault();
    void windowsTakeBackMaximiseAndFullScreen();
};

namespace {

enum class AutoPlay { Off, On };

void Press(MainWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&form, key, modifiers);
}

void Activate(MainWindow& form)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
}

void Complete(MainWindowFixture& f)
{
    f.random.fallback = 0;  // from A1 this gives a complete tour
    while (f.window->tour().state().moveCount < 64)
        f.window->autoPlayTick();
}

}  // namespace

void CommandsTest::autoPlayFollowsItsStateTable()
{
    const struct {
        const char* name;
        AutoPlay from;
        std::function<void(MainWindowFixture&)> event;
        AutoPlay to;
        int moveCount;   // after the event
        int intervalOn;  // the interval while on, from the settings
    } rows[] = {
        {"Off, Goo", AutoPlay::Off, [](auto& f) { f.window->toggleAutoPlay(); }, AutoPlay::On, 1, 300},
        {"Off, Enter", AutoPlay::Off, [](auto& f) { Press(*f.window, Qt::Key_Return); }, AutoPlay::On, 1, 300},
        {"On, Goo", AutoPlay::On, [](auto& f) { f.window->toggleAutoPlay(); }, AutoPlay::Off, 1, 300},
        {"On, Enter", AutoPlay::On, [](auto& f) { Press(*f.window, Qt::Key_Return); }, AutoPlay::Off, 1, 300},
        {"On, keypad Enter", AutoPlay::On, [](auto& f) { Press(*f.window, Qt::Key_Enter, Qt::KeypadModifier); },
         AutoPlay::Off, 1, 300},
        {"On, tick", AutoPlay::On, [](auto& f) { f.window->autoPlayTick(); }, AutoPlay::On, 2, 300},
        {"Off, One Step", AutoPlay::Off, [](auto& f) { f.window->oneStep(); }, AutoPlay::Off, 2, 300},
        {"Off, Space", AutoPlay::Off, [](auto& f) { Press(*f.window, Qt::Key_Space); }, AutoPlay::Off, 2, 300},
        {"On, One Step does nothing", AutoPlay::On, [](auto& f) { f.window->oneStep(); }, AutoPlay::On, 1, 300},
        {"On, Space does nothing", AutoPlay::On, [](auto& f) { Press(*f.window, Qt::Key_Space); }, AutoPlay::On, 1,
         300},
        {"On, New restarts and runs on", AutoPlay::On,
         [](auto& f) {
             f.window->autoPlayTick();
             f.window->newTour();
         },
         AutoPlay::On, 1, 300},
        {"On, F2 restarts and runs on", AutoPlay::On,
         [](auto& f) {
             f.window->autoPlayTick();
             Press(*f.window, Qt::Key_F2);
         },
         AutoPlay::On, 1, 300},
        {"On, focus with a restart pending takes the new interval", AutoPlay::On,
         [](auto& f) {
             f.window->autoPlayTick();
             f.chooseOptions("8", "1", "1000");
             Activate(*f.window);
         },
         AutoPlay::On, 1, 1000},
        {"Off, focus with a restart pending stays off", AutoPlay::Off,
         [](auto& f) {
             f.window->oneStep();
             f.chooseOptions("8", "1", "1000");
             Activate(*f.window);
         },
         AutoPlay::Off, 1, 300},
        {"On, focus with nothing pending changes nothing", AutoPlay::On,
         [](auto& f) {
             f.window->autoPlayTick();
             Activate(*f.window);
         },
         AutoPlay::On, 2, 300},
        {"On, the tour completes", AutoPlay::On, [](auto& f) { Complete(f); }, AutoPlay::Off, 64, 300},
        {"On, a tick after a complete tour does nothing", AutoPlay::Off,
         [](auto& f) {
             Complete(f);
             f.window->toggleAutoPlay();
             f.window->autoPlayTick();
         },
         AutoPlay::On, 64, 300},
        {"On, a dead end", AutoPlay::On,
         [](auto& f) {
             f.window->tour().setVisited(squareAt(41), true);
             f.window->tour().setVisited(squareAt(50), true);
             f.window->autoPlayTick();
         },
         AutoPlay::Off, 1, 300},
    };
    for (const auto& row : rows) {
        MainWindowFixture f;
        f.random.fallback = 0.3f;
        if (row.from == AutoPlay::On)
            f.window->toggleAutoPlay();
        row.event(f);
        const bool on = row.to == AutoPlay::On;
        QVERIFY2(f.window->autoPlayTimer().isActive() == on, row.name);
        QVERIFY2(f.window->autoPlayTimer().interval() == (on ? row.intervalOn : 0), row.name);
        QVERIFY2(f.window->autoPlayCommand()->text() == (on ? "Auto Go Off" : "Auto Go On"), row.name);
        QVERIFY2(f.window->tour().state().moveCount == row.moveCount, row.name);
    }
}

void CommandsTest::keysRunTheirCommandsWhateverTheModifiers()
{
    enum class Action { Step, Toggle, About, New, Options, Nothing };
    const struct {
        Qt::Key key;
        Action action;
    } keys[] = {
        {Qt::Key_Space, Action::Step}, {Qt::Key_Return, Action::Toggle},  {Qt::Key_Enter, Action::Toggle},
        {Qt::Key_F1, Action::About},   {Qt::Key_F2, Action::New},         {Qt::Key_F3, Action::Options},
        {Qt::Key_A, Action::Nothing},  {Qt::Key_Escape, Action::Nothing}, {Qt::Key_F4, Action::Nothing},
        {Qt::Key_F5, Action::Nothing}, {Qt::Key_Tab, Action::Nothing},
    };
    const Qt::KeyboardModifiers modifierSets[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                  Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
    for (const auto& k : keys)
        for (const Qt::KeyboardModifiers modifiers : modifierSets) {
            MainWindowFixture f;
            f.window->oneStep();  // so that New shows
            Press(*f.window, k.key, modifiers);
            const QByteArray what = QKeySequence(k.key | modifiers).toString().toLatin1();
            const TourState& s = f.window->tour().state();
            QVERIFY2((s.moveCount == 3) == (k.action == Action::Step), what);
            QVERIFY2(f.window->autoPlayTimer().isActive() == (k.action == Action::Toggle), what);
            QVERIFY2(bool(f.window->aboutBox()) == (k.action == Action::About), what);
            QVERIFY2((s.moveCount == 1) == (k.action == Action::New), what);
            QVERIFY2(bool(f.window->optionsDialog()) == (k.action == Action::Options), what);
        }
}

void CommandsTest::everyAutoRepeatActsOnce()
{
    MainWindowFixture f;
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), i > 0);
        QCoreApplication::sendEvent(f.window.get(), &repeat);
    }
    QCOMPARE(f.window->tour().state().moveCount, 4);
}

void CommandsTest::timerIsPreciseAndFirstStepsOneIntervalLater()
{
    MainWindowFixture f;
    QCOMPARE(f.window->autoPlayTimer().timerType(), Qt::PreciseTimer);
    QCOMPARE(f.window->autoPlayTimer().objectName(), QStringLiteral("Timer1"));
    QVERIFY(!f.window->autoPlayTimer().isActive());
    f.window->toggleAutoPlay();
    QCOMPARE(f.window->tour().state().moveCount, 1);  // not at once
    QVERIFY(f.window->autoPlayTimer().remainingTime() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->tour().state().moveCount, 2, 5000);
    f.window->toggleAutoPlay();
    QVERIFY(!f.window->autoPlayTimer().isActive());
    QCOMPARE(f.window->autoPlayTimer().interval(), 0);
}

void CommandsTest::ticksPlayTheTourToItsEndAndStop()
{
    MainWindowFixture f;
    f.random.fallback = 0;
    f.window->settings().autoInterval = std::string("1");
    f.window->toggleAutoPlay();
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.shown.size(), size_t(1), 20000);
    QCOMPARE(f.window->tour().state().moveCount, 64);
    QVERIFY(!f.window->autoPlayTimer().isActive());
    QCOMPARE(f.window->autoPlayCommand()->text(), QStringLiteral("Auto Go On"));
    QTest::qWait(20);
    QCOMPARE(f.boxes.shown.size(), size_t(1));
}

void CommandsTest::intervalIsReadAfreshAndRoundedHalfToEven()
{
    const struct {
        const char* autoInterval;
        int ms;
    } rows[] = {{"2.5", 2}, {"3.5", 4}, {"500.4", 500}, {"10000", 10000}};
    for (const auto& row : rows) {
        MainWindowFixture f;
        f.window->toggleAutoPlay();
        f.window->toggleAutoPlay();
        f.window->settings().autoInterval = row.autoInterval;
        f.window->toggleAutoPlay();
        QCOMPARE(f.window->autoPlayTimer().interval(), row.ms);
    }
}

void CommandsTest::dialogsOpenOnceAndComeToTheFront()
{
    MainWindowFixture f;
    f.window->show();
    Press(*f.window, Qt::Key_F3);
    QPointer<QWidget> dialog = f.window->optionsDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!dialog->parentWidget());  // without an owner
    Press(*f.window, Qt::Key_F1);
    QPointer<QWidget> about = f.window->aboutBox();
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->parentWidget());
    f.window->toggleAutoPlay();

    f.window->showOptions();
    Press(*f.window, Qt::Key_F3);
    f.window->showAbout();
    QCOMPARE(f.window->optionsDialog(), dialog.data());
    QCOMPARE(f.window->aboutBox(), about.data());
    int dialogs = 0, abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        dialogs += w->objectName() == "Dialog" && w->isVisible();
        abouts += w->objectName() == "frmAbout" && w->isVisible();
    }
    QCOMPARE(dialogs, 1);
    QCOMPARE(abouts, 1);
    QVERIFY(f.window->autoPlayTimer().isActive());  // auto-play goes on behind them
}

void CommandsTest::closingTheMainWindowEndsTheProgramWithDialogsOpen()
{
    MainWindowFixture f;
    f.window->show();
    f.window->showOptions();
    f.window->showAbout();
    f.window->toggleAutoPlay();
    QVERIFY(!QApplication::quitOnLastWindowClosed() || f.window->optionsDialog());
    QTimer::singleShot(0, f.window.get(), [&] { f.window->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!f.window->autoPlayTimer().isActive());
}

void CommandsTest::keysBringMinimisedDialogsBack()
{
    const struct {
        Qt::Key key;
        QWidget* (*window)(MainWindow&);
    } rows[] = {
        {Qt::Key_F3, [](MainWindow& form) -> QWidget* { return form.optionsDialog(); }},
        {Qt::Key_F1, [](MainWindow& form) -> QWidget* { return form.aboutBox(); }},
    };
    for (const auto& row : rows) {
        MainWindowFixture f;
        f.window->show();
        Press(*f.window, row.key);
        QWidget* window = row.window(*f.window);
        QVERIFY(window);
        window->setWindowState(Qt::WindowMinimized);
        f.window->activateWindow();
        QTRY_VERIFY(f.window->isActiveWindow());
        Press(*f.window, row.key);
        QCOMPARE(row.window(*f.window), window);
        QTRY_VERIFY(!window->isMinimized());
        QTRY_VERIFY(window->isActiveWindow());
    }
}

void CommandsTest::bringingTheDialogForwardKeepsItsFocusAndDefault()
{
    // The user leaves the focus somewhere in the dialog (by Tab from its first box), goes back to
    // the main window and brings the dialog forward with F3: it comes back as it was left. While it
    // is behind, the default is OK's again whatever has the focus, as Qt has it.
    for (const int tabs : {0, 1, 2, 3, 4}) {
        MainWindowFixture f;
        f.window->show();
        Press(*f.window, Qt::Key_F3);
        QWidget* dialog = f.window->optionsDialog();
        QTRY_VERIFY(dialog->isActiveWindow());
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto defaults = [dialog] {
            QStringList names;
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault())
                    names << button->objectName();
            return names;
        };
        QWidget* focus = QApplication::focusWidget();
        const QStringList defaultsLeft = defaults();
        f.window->activateWindow();
        QTRY_VERIFY(f.window->isActiveWindow());
        const QStringList defaultsBehind = defaults();

        Press(*f.window, Qt::Key_F3);
        QCOMPARE(defaults(), defaultsBehind);  // nothing changes before the dialog is active again
        QTRY_VERIFY(dialog->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(defaults(), defaultsLeft);
    }
}

void CommandsTest::windowsTakeBackMaximiseAndFullScreen()
{
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        MainWindowFixture f;
        f.window->show();
        f.window->showOptions();
        f.window->showAbout();
        for (QWidget* window : {static_cast<QWidget*>(f.window.get()), static_cast<QWidget*>(f.window->optionsDialog()),
                                static_cast<QWidget*>(f.window->aboutBox())}) {
            const QSize size = window->size();
            window->setWindowState(state);
            QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
            QTRY_COMPARE(window->size(), size);
        }
    }
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
