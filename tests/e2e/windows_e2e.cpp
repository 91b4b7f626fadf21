// The three windows under a real window manager (the one TOVREK_WM names): which window is active
// after each way a window closes, read from the window manager, and where a key pressed then goes;
// the Options dialog and the About box brought back from wherever the user put them; the buttons
// each window asks for; the main window kept at its size.

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <functional>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class WindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void closedWarningGivesTheKeyboardBackToTheDialog_data();
    void closedWarningGivesTheKeyboardBackToTheDialog();
    void closedDialogLeavesTheMainWindowActive_data();
    void closedDialogLeavesTheMainWindowActive();
    void endOfTourMessageGivesTheKeyboardBackToTheMainWindow();
    void dialogsComeBackByTheirKeys_data();
    void dialogsComeBackByTheirKeys();
    void windowsAskForTheirButtons_data();
    void windowsAskForTheirButtons();
    void stretchingLeavesTheMainWindowAtItsSize_data();
    void stretchingLeavesTheMainWindowAtItsSize();
};

namespace {

const QString kOptionsTitle = QStringLiteral("^Options$");
const QString kAboutTitle = QStringLiteral("^About Tovrek\\.\\.\\.$");
const QString kMessageTitle = QStringLiteral("^Tovrek$");

// The started program, its main window, and where the board's client area is on the screen.
struct Board {
    Program program{ProgramPath()};
    qulonglong window = program.mainWindow();
    QPoint client = window ? program.clientOrigin() : QPoint(-1, -1);
    bool ready() const { return window && client.y() >= 0; }
};

// The window that the key opens from the main window, once it is the active one; 0 otherwise.
qulonglong OpenActive(qulonglong mainWindow, const QString& key, const QString& title)
{
    const qulonglong window = OpenByKey(mainWindow, key, title);
    return window && WaitActive(window) ? window : 0;
}

// Keys to whichever window has the keyboard, as a user types them.
void Press(const QString& keys)
{
    Run("xdotool", QStringList{"key", "--clearmodifiers"} + keys.split(' '));
}

void ChangeState(qulonglong window, const QString& change)
{
    Run("wmctrl", {"-i", "-r", QString::number(window), "-b", change});
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

QString State(qulonglong window)
{
    return Property(window, "_NET_WM_STATE");
}

qulonglong TopOfStack()
{
    const QStringList ids = Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1).split(',');
    return ids.isEmpty() ? 0 : ids.last().trimmed().toULongLong(nullptr, 16);
}

// Fills in files A to D, left of where the Options dialog opens: a window manager may draw the
// dialog's frame in the fills' blue. The first step from A1 lands in B3 or C2.
int FillsLeftOfTheDialog(QPoint client)
{
    const QImage screen = Screenshot();
    int n = 0;
    for (int square = 0; square < 64; ++square)
        n += square % 8 < 4 && FillShown(screen, client, square);
    return n;
}

// A step shows within a few milliseconds; after this long without one, none is coming.
constexpr int kNoStepWaitMs = 500;

}  // namespace

void WindowsOnScreen::closedWarningGivesTheKeyboardBackToTheDialog_data()
{
    // How the warning is answered: keys for its buttons, or "close" for its close box.
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter") << "Return";
    QTest::newRow("Esc") << "Escape";
    QTest::newRow("Space on OK") << "space";
    QTest::newRow("Space on Cancel") << "Tab space";
    QTest::newRow("close box") << "close";
}

void WindowsOnScreen::closedWarningGivesTheKeyboardBackToTheDialog()
{
    QFETCH(QString, answer);
    Board board;
    QVERIFY(board.ready());
    const qulonglong window = board.window;
    const QPoint client = board.client;
    const qulonglong options = OpenActive(window, "F3", kOptionsTitle);
    QVERIFY(options);

    Press("Tab Tab 9 Return");  // to the column box, no such column, OK
    const qulonglong warning = FindWindow(kMessageTitle);
    QVERIFY(warning);
    QVERIFY(WaitActive(warning));
    if (answer == "close")
        CloseWindow(warning);
    else
        Press(answer);
    QVERIFY(WaitGone(warning));

    QVERIFY(WaitActive(options));
    Press("space");  // into the column box, not a step of the tour
    QTest::qWait(kNoStepWaitMs);
    QCOMPARE(FillsLeftOfTheDialog(client), 1);
    // The column box still has the focus: mend what was typed there, and OK starts from C1.
    Press("BackSpace BackSpace 3 Return");
    QTRY_VERIFY_WITH_TIMEOUT(FillShown(Screenshot(), client, 58), 15000);
    QVERIFY(!FillShown(Screenshot(), client, 56));
    QVERIFY(WaitGone(options));
    QVERIFY(WaitActive(window));
}

void WindowsOnScreen::closedDialogLeavesTheMainWindowActive_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("startSquare");
    QTest::newRow("OK") << "Tab Tab 8 Return" << 63;  // column H: the tour restarts at H1
    QTest::newRow("Cancel") << "Tab space" << 56;
    QTest::newRow("Esc") << "Escape" << 56;
    QTest::newRow("close box") << "close" << 56;
}

void WindowsOnScreen::closedDialogLeavesTheMainWindowActive()
{
    QFETCH(QString, how);
    QFETCH(int, startSquare);
    Board board;
    QVERIFY(board.ready());
    const qulonglong window = board.window;
    const QPoint client = board.client;
    // With the About box open too, the window manager has another window to hand the keyboard to.
    const qulonglong about = OpenActive(window, "F1", kAboutTitle);
    QVERIFY(about);
    const qulonglong options = OpenActive(window, "F3", kOptionsTitle);
    QVERIFY(options);

    if (how == "close")
        CloseWindow(options);
    else
        Press(how);
    QVERIFY(WaitGone(options));
    QVERIFY(WaitActive(window));
    // A restart that OK left pending has happened already.
    QTRY_VERIFY_WITH_TIMEOUT(FillShown(Screenshot(), client, startSquare), 15000);
    QCOMPARE(VisibleFills(Screenshot(), client), 1);
    Press("space");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 2, 15000);
    QVERIFY(WindowExists(about));
}

void WindowsOnScreen::endOfTourMessageGivesTheKeyboardBackToTheMainWindow()
{
    Board board;
    QVERIFY(board.ready());
    const qulonglong window = board.window;
    const QPoint client = board.client;
    const qulonglong options = OpenActive(window, "F3", kOptionsTitle);
    QVERIFY(options);
    Press("Tab Tab Tab Tab 100 Return");  // an interval of 100 ms: a tour takes a few seconds
    QVERIFY(WaitGone(options));
    QVERIFY(WaitActive(window));
    Press("Return");  // auto-play
    // The About box is the active window when the tour ends.
    const qulonglong about = OpenActive(window, "F1", kAboutTitle);
    QVERIFY(about);

    const qulonglong message = FindWindow(kMessageTitle, 60000);
    QVERIFY(message);
    Key(message, "Return");
    QVERIFY(WaitGone(message));
    QVERIFY(WaitActive(window));
    Press("F2");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 1, 15000);
}

void WindowsOnScreen::dialogsComeBackByTheirKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("put");  // where the user puts the window before pressing its key
    for (const auto& [name, key, title] : {std::tuple{"Options", "F3", kOptionsTitle}, {"About", "F1", kAboutTitle}})
        for (const char* put : {"minimised", "rolled up", "behind"})
            QTest::addRow("%s %s", name, put) << key << title << put;
}

void WindowsOnScreen::dialogsComeBackByTheirKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, put);
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong dialog = OpenActive(window, key, title);
    QVERIFY(dialog);

    if (put == "minimised") {
        Run("xdotool", {"windowminimize", QString::number(dialog)});
        if (!WaitFor([&] { return !IsViewable(dialog); }, 5000))
            QSKIP(qPrintable(WindowManager() + " keeps the window from being minimised: nothing to bring back"));
    } else if (put == "rolled up") {
        ChangeState(dialog, "add,shaded");
        if (!WaitFor([&] { return State(dialog).contains("_NET_WM_STATE_SHADED"); }, 5000))
            QSKIP(qPrintable(WindowManager() + " does not roll the window up: nothing to bring back"));
    } else {
        Activate(window);
        Run("wmctrl", {"-i", "-a", QString::number(window)});
        QVERIFY(WaitActive(window));
    }

    Key(window, key);
    QVERIFY2(WaitFor([&] { return IsViewable(dialog); }, 15000), "the window is not mapped again");
    QVERIFY2(WaitFor([&] { return !State(dialog).contains(QRegularExpression("_SHADED|_HIDDEN")); }, 15000),
             qPrintable(State(dialog)));
    QVERIFY(WaitFor([&] { return TopOfStack() == dialog; }, 15000));
    QVERIFY(WaitActive(dialog));
    QCOMPARE(Run("xdotool", {"search", "--onlyvisible", "--name", title}).count('\n'), 1);
    Press("Escape");  // the keyboard is there: Esc closes it
    QVERIFY(WaitGone(dialog));
}

void WindowsOnScreen::windowsAskForTheirButtons_data()
{
    QTest::addColumn<QString>("key");  // the key that opens it; none for the main window
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("minimiseButton");
    QTest::newRow("main window") << QString() << QString() << true;
    QTest::newRow("Options") << "F3" << kOptionsTitle << false;
    QTest::newRow("About") << "F1" << kAboutTitle << false;
}

void WindowsOnScreen::windowsAskForTheirButtons()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(bool, minimiseButton);
    Program program(ProgramPath());
    const qulonglong main = program.mainWindow();
    QVERIFY(main);
    const qulonglong window = key.isEmpty() ? main : OpenByKey(main, key, title);
    QVERIFY(window);

    // The Motif hints: flags, functions, decorations. Functions: 2 resize, 8 minimise, 16 maximise,
    // 32 close; decorations: 4 resize handles, 32 minimise button, 64 maximise button.
    const QString motif = Property(window, "_MOTIF_WM_HINTS");
    const QStringList fields = motif.section('=', 1).split(',');
    QVERIFY2(fields.size() >= 3, qPrintable(motif));
    const uint flags = fields[0].trimmed().toUInt(nullptr, 16);
    const uint functions = fields[1].trimmed().toUInt(nullptr, 16);
    const uint decorations = fields[2].trimmed().toUInt(nullptr, 16);
    QVERIFY2((flags & 3) == 3, qPrintable(motif));
    QCOMPARE(bool(functions & 8), minimiseButton);
    QCOMPARE(bool(decorations & 32), minimiseButton);
    QVERIFY2(!(functions & 16) && !(decorations & 64), qPrintable(motif));
    QVERIFY2(!(functions & 2) && !(decorations & 4), qPrintable(motif));
    QVERIFY2(functions & 32, qPrintable(motif));

    // The size hints: a fixed size, the same least and greatest.
    const QString normal = Property(window, "WM_NORMAL_HINTS");
    const QRegularExpression least(R"(minimum size: (\d+ by \d+))");
    const QRegularExpression greatest(R"(maximum size: (\d+ by \d+))");
    QVERIFY2(least.match(normal).hasMatch(), qPrintable(normal));
    QCOMPARE(greatest.match(normal).captured(1), least.match(normal).captured(1));

    // The normal window type: some window managers keep a dialog of the program above its main
    // window, and these windows may fall behind it.
    QVERIFY(Property(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_NORMAL"));
    QCOMPARE(State(window).contains("_NET_WM_STATE_SKIP_TASKBAR"), window != main);

    // What the window manager makes of them. Neither offers to resize or maximise a window of
    // fixed size; whether it offers to minimise a dialog is its own rule, which the window coming
    // back by its key makes up for.
    const QString actions = Property(window, "_NET_WM_ALLOWED_ACTIONS");
    qInfo("%s allows %s", qPrintable(WindowManager()), qPrintable(actions.section('=', 1).trimmed()));
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE"), qPrintable(actions));
    if (minimiseButton)
        QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(actions));
}

void WindowsOnScreen::stretchingLeavesTheMainWindowAtItsSize_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("full screen") << "add,fullscreen";
    QTest::newRow("maximise") << "add,maximized_vert,maximized_horz";
}

void WindowsOnScreen::stretchingLeavesTheMainWindowAtItsSize()
{
    QFETCH(QString, change);
    Board board;
    QVERIFY(board.ready());
    const qulonglong window = board.window;
    const QPoint client = board.client;
    const QSize size = WindowSize(window);

    ChangeState(window, change);
    // A second request that leaves the size alone: once the window manager has carried it out, it
    // has dealt with the first one too.
    ChangeState(window, "add,above");
    QVERIFY(WaitFor([&] { return State(window).contains("_NET_WM_STATE_ABOVE"); }, 15000));
    QVERIFY2(WaitFor([&] { return !State(window).contains(QRegularExpression("_FULLSCREEN|_MAXIMIZED")); }, 15000),
             qPrintable(State(window)));
    QVERIFY(WaitFor([&] { return WindowSize(window) == size; }, 15000));
    QCOMPARE(board.program.clientOrigin(), client);
    Key(window, "space");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 2, 15000);
}

QTEST_GUILESS_MAIN(WindowsOnScreen)
#include "windows_e2e.moc"
