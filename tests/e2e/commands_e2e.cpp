// The keys of the main window on a real display (X11 or Wayland), and the end of the program.

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class CommandsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void keysStepRunStopAndRestart();
    void altF4WithBothWindowsOpenEndsTheProgram();
    void onWaylandTheDialogsNameTheMainWindowTheirParent();
};

void CommandsOnScreen::keysStepRunStopAndRestart()
{
    if (const QString why = WhyNoScreenshots(); !why.isEmpty())
        QSKIP(qPrintable(why));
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
    QVERIFY(WaitGone(options, 5000));
    QVERIFY(WaitGone(about, 5000));
}

void CommandsOnScreen::onWaylandTheDialogsNameTheMainWindowTheirParent()
{
    if (!OnWayland())
        QSKIP("on X11 the dialogs have no owner, which the window tests check");
    // The program's own side of the protocol, as libwayland logs it: each dialog's toplevel names
    // the main window's as its parent (xdg_toplevel@N, or xdg_toplevel#N from libwayland 1.23).
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    QString log;
    connect(&program, &QProcess::readyReadStandardError, this,
            [&] { log += QString::fromLocal8Bit(program.readAllStandardError()); });
    program.start(ProgramPath(), {});
    const auto toplevel = [&](const QString& title) {
        const QRegularExpression set(
            QStringLiteral(R"((xdg_toplevel[@#]\d+)\.set_title\("%1)").arg(QRegularExpression::escape(title)));
        return set.match(log).captured(1);
    };
    const qulonglong window = FindWindow(QStringLiteral("^One Of Velnor's Programs"));
    QVERIFY(window);
    const struct {
        const char* key;
        const char* title;
    } dialogs[] = {{"F3", "Options"}, {"F1", "About Tovrek..."}};
    for (const auto& d : dialogs) {
        Activate(window);
        QVERIFY(OpenByKey(window, QLatin1String(d.key), QLatin1Char('^') + QRegularExpression::escape(d.title)));
        QTRY_VERIFY(!toplevel(QLatin1String(d.title)).isEmpty());
        const QString parent = QStringLiteral("%1.set_parent(%2)")
                                   .arg(toplevel(QLatin1String(d.title)),
                                        toplevel(QStringLiteral("One Of Velnor's Programs")));
        QTRY_VERIFY2(log.contains(parent), qPrintable(parent));
    }
    program.kill();
    program.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(CommandsOnScreen)
#include "commands_e2e.moc"
