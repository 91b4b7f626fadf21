// The About box in a real X server with a window manager: F1 opens it where it belongs, off the
// taskbar and carrying the program icon; Esc and Enter close it; closing the main window ends the
// program with the box still open.

#include <QThread>
#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class AboutOnScreen : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheBoxEscAndEnterCloseIt();
    void closingTheMainWindowEndsTheProgramWithTheBoxOpen();
};

namespace {

const QString kAboutTitle = QStringLiteral("^About Tovrek\\.\\.\\.$");

int VisibleBoxes()
{
    return Run("xdotool", {"search", "--onlyvisible", "--name", kAboutTitle}).split('\n', Qt::SkipEmptyParts).size();
}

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
    // Its client area at 2340, 1935 twips, whatever the frame around it.
    QCOMPARE(WindowOrigin(about), QPoint(156, 129));
    QVERIFY(Property(about, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const QString actions = Property(about, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE"), qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE"), qPrintable(actions));
    for (const qulonglong w : {window, about})
        QVERIFY(Property(w, "_NET_WM_ICON").contains("Icon (32 x 32)"));

    // F1 again from the main window brings the same box back; no second one opens.
    Activate(window);
    QVERIFY(OpenBox(window) == about);
    QCOMPARE(VisibleBoxes(), 1);

    Key(about, "Escape");
    QVERIFY(WaitGone(about));

    about = OpenBox(window);
    QVERIFY(about);
    Key(about, "Return");
    QVERIFY(WaitGone(about));
    QCOMPARE(VisibleBoxes(), 0);
    QCOMPARE(program.process().state(), QProcess::Running);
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
    QVERIFY(!WindowExists(about));
}

QTEST_GUILESS_MAIN(AboutOnScreen)
#include "about_e2e.moc"
