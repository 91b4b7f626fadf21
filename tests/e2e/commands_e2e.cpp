// The keys of the main window on a real display (X11 or Wayland), and the end of the program.

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class CommandsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void keysStepRunStopAndRestart();
    void altF4WithBothWindowsOpenEndsTheProgram();
};

void CommandsOnScreen::keysStepRunStopAndRestart()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QPoint client = program.clientOrigin();
    QVERIFY(client.y() >= 0);
    QCOMPARE(VisibleFills(Screenshot(), client), 1);

    Key(window, "space");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 2, 5000);
    Key(window, "shift+space");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 3, 5000);

    Key(window, "Return");  // auto-play at 300 ms
    QTRY_VERIFY_WITH_TIMEOUT(VisibleFills(Screenshot(), client) >= 5, 10000);
    Key(window, "Return");
    QTest::qWait(400);
    const int stopped = VisibleFills(Screenshot(), client);
    QTest::qWait(900);
    QCOMPARE(VisibleFills(Screenshot(), client), stopped);

    Key(window, "F2");
    QTRY_COMPARE_WITH_TIMEOUT(VisibleFills(Screenshot(), client), 1, 5000);
}

void CommandsOnScreen::altF4WithBothWindowsOpenEndsTheProgram()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong options = OpenOptions(window);
    QVERIFY(options);
    const qulonglong about = OpenByKey(window, "F1", "^About Tovrek\\.\\.\\.$");
    QVERIFY(about);
    Key(window, "F1");  // a second press opens no second box
    QTest::qWait(300);
    QCOMPARE(VisibleWindows("^About Tovrek"), 1);

    Key(window, "Return");  // auto-play runs while they are open
    Key(window, "alt+F4");
    QVERIFY(program.process().waitForFinished(10000));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY(!WindowExists(options));
    QVERIFY(!WindowExists(about));
}

QTEST_GUILESS_MAIN(CommandsOnScreen)
#include "commands_e2e.moc"
