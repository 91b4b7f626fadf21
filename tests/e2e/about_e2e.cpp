// The About box on a real display, under an X window manager or a Wayland compositor: F1 opens it
// where it belongs (on X11; on Wayland the compositor places it), off the taskbar and carrying the
// program icon (X11 properties); Esc and Enter close it; closing the main window ends the program
// with the box still open.

#include <QThread>
#include <QtTest>

#include "tests/e2e/desktop.h"
#include "tests/e2e/desktop_gnome.h"

using namespace tovrek::e2e;

class AboutOnScreen : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheBoxEscAndEnterCloseIt();
    void boxIsOffTheTaskbarWithTheIcon();
    void closingTheMainWindowEndsTheProgramWithTheBoxOpen();
    void theEndOfTourBoxTakesTheKeyboardBackFromTheBoxItBlocks();
};

namespace {

const QString kAboutTitle = QStringLiteral("^About Tovrek\\.\\.\\.$");

qulonglong OpenBox(qulonglong mainWindow)
{
    const qulonglong about = OpenByKey(mainWindow, "F1", kAboutTitle);
    if (about)
        QThread::msleep(200);  // until it has taken the focus
    return about;
}

}  // namespace

void AboutOnScreen::f1OpensTheBoxEscAndEnterCloseIt()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);

    qulonglong about = OpenBox(window);
    QVERIFY(about);
    // Its client area at 2340, 1935 twips, whatever the frame around it. Wayland lets only the
    // compositor place a window.
    if (!OnWayland())
        QCOMPARE(WindowOrigin(about), QPoint(156, 129));

    // F1 again from the main window brings the same box back; no second one opens.
    Activate(window);
    QVERIFY(OpenBox(window) == about);
    QCOMPARE(VisibleWindows(kAboutTitle), 1);

    Key(about, "Escape");
    QVERIFY(WaitGone(about));

    about = OpenBox(window);
    QVERIFY(about);
    Key(about, "Return");
    QVERIFY(WaitGone(about));
    QCOMPARE(VisibleWindows(kAboutTitle), 0);
    QCOMPARE(program.process().state(), QProcess::Running);
}

void AboutOnScreen::boxIsOffTheTaskbarWithTheIcon()
{
    if (OnWayland())
        QSKIP("the taskbar hint, the allowed actions and the icon are X11 properties; Wayland has none of them");
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong about = OpenBox(window);
    QVERIFY(about);

    QVERIFY(Property(about, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const QString actions = Property(about, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE"), qPrintable(actions));
    for (const qulonglong w : {window, about})
        QVERIFY(Property(w, "_NET_WM_ICON").contains("Icon (32 x 32)"));
}

void AboutOnScreen::closingTheMainWindowEndsTheProgramWithTheBoxOpen()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong about = OpenBox(window);
    QVERIFY(about);

    Key(window, "alt+F4");  // the window manager's close
    QVERIFY(program.process().waitForFinished(10000));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY(WaitGone(about, 5000));
}

// GNOME Shell hands the keyboard to a window whose activation request was answered after the
// end-of-tour message had opened, and stacks it over the message: the About box here, activated by
// the shell as the tour ends. The message must come back over it with the keyboard, so that Return
// answers it.
void AboutOnScreen::theEndOfTourBoxTakesTheKeyboardBackFromTheBoxItBlocks()
{
    if (!OnGnome())
        QSKIP("the shell's own activation of a window is what GNOME Shell does; the test drives it through the shell");
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    QVERIFY(OpenOptions(window));
    QTest::qWait(200);
    TypeKey("Tab Tab Tab Tab");  // OK, Cancel, the column, the row, the interval
    TypeText("1");
    TypeKey("Return");
    const qulonglong about = OpenBox(window);
    QVERIFY(about);

    Key(window, "Return");  // auto-play at 1 ms, to the end of the tour
    const qulonglong message = FindWindow("^Tovrek$", 30000);
    QVERIFY(message);
    QVERIFY(WaitActive(message));
    Activate(about);  // as GNOME Shell activated it in the storm
    QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), message, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(gnome::Stacking().value(gnome::Stacking().size() - 1), message, 5000);
    QVERIFY(IsViewable(about));

    TypeKey("Return");  // the message's OK
    QVERIFY(WaitGone(message));
    QCOMPARE(program.process().state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(AboutOnScreen)
#include "about_e2e.moc"
