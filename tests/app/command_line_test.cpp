// The built program run as a shell runs it: arguments and environment in, exit code and the first
// line of output out. Every case starts with no display at all (DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM removed, an empty runtime folder), so --help and --version are seen to need none.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kHint = QStringLiteral("Try 'tovrek --help' for more information.");
const QString kVirtualOne = QStringLiteral("or run script/run from Tovrek's source tree, which starts a virtual one");
// Exit code of a case whose program is expected to keep running: it opened its window.
constexpr int kStillRunning = -1;

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void exitCodeAndFirstLine_data();
    void exitCodeAndFirstLine();
};

void CommandLineTest::exitCodeAndFirstLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");

    const QString usage = QStringLiteral("Usage: tovrek [options]");
    const QString version = QStringLiteral("Tovrek " TOVREK_TEST_VERSION);
    const QStringList none;
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};

    QTest::newRow("--help") << QStringList{"--help"} << none << 0 << usage;
    QTest::newRow("-h") << QStringList{"-h"} << none << 0 << usage;
    QTest::newRow("--version") << QStringList{"--version"} << none << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << none << 0 << version;
    QTest::newRow("Qt's options before --version")
        << QStringList{"-platform", "xcb", "-display", ":9", "-style", "Fusion", "-reverse", "--version"} << none << 0
        << version;
    QTest::newRow("Qt's option with two dashes") << QStringList{"--style=Fusion", "-v"} << none << 0 << version;

    QTest::newRow("unknown long option") << QStringList{"--bogus"} << none << 2
                                         << QStringLiteral("tovrek: Unknown option 'bogus'.");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << none << 2 << QStringLiteral("tovrek: Unknown option 'x'.");
    QTest::newRow("an unknown option wins over --help")
        << QStringList{"--help", "--bogus"} << none << 2 << QStringLiteral("tovrek: Unknown option 'bogus'.");
    QTest::newRow("stray argument") << QStringList{"board.txt"} << offscreen << 2
                                    << QStringLiteral("tovrek: Unexpected argument 'board.txt'.");
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << none << 2 << QStringLiteral("tovrek: Missing value after '-platform'.");

    QTest::newRow("no display at all")
        << QStringList{} << none << 1
        << QStringLiteral("tovrek: no X display (DISPLAY is not set) and no Wayland display (WAYLAND_DISPLAY is "
                          "not set); set DISPLAY or WAYLAND_DISPLAY to a running display, ") +
               kVirtualOne;
    QTest::newRow("X display set but not there")
        << QStringList{} << QStringList{"DISPLAY=:987"} << 1
        << QStringLiteral("tovrek: the X display \":987\" cannot be reached and no Wayland display (WAYLAND_DISPLAY "
                          "is not set); set DISPLAY or WAYLAND_DISPLAY to a running display, ") +
               kVirtualOne;
    QTest::newRow("-display not there, on X alone")
        << QStringList{"-platform", "xcb", "-display", ":987"} << none << 1
        << QStringLiteral("tovrek: the X display \":987\" cannot be reached; set DISPLAY to a running display, ") +
               kVirtualOne;
    QTest::newRow("Wayland asked for, compositor not there")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-987"} << 1
        << QStringLiteral("tovrek: the Wayland display \"wayland-987\" cannot be reached; set WAYLAND_DISPLAY to a "
                          "running display, ") +
               kVirtualOne;
    QTest::newRow("a platform plugin that is not there")
        << QStringList{"-platform", "nosuchplugin"} << QStringList{"QT_LOGGING_RULES=qt.qpa.*=false"} << 1
        << QStringLiteral("tovrek: Qt could not start the window system \"nosuchplugin\" (see above); check "
                          "-platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek's "
                          "source tree");

    // A platform without a display server needs none: the window opens.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << none << kStillRunning << QString();
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList{} << offscreen << kStillRunning << QString();
}

void CommandLineTest::exitCodeAndFirstLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    if (exitCode == kStillRunning) {
        // Given a second, a program that cannot start has ended; this one must still be up.
        QVERIFY2(!program.waitForFinished(1000), program.readAll().constData());
        program.kill();
        program.waitForFinished();
        return;
    }
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QStringList lines = QString::fromLocal8Bit(program.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(lines.value(0), firstLine);
    // A usage error is one line naming the fault, then the hint; a missing display is one line.
    if (exitCode == 2)
        QCOMPARE(lines.value(1), kHint);
    if (exitCode == 1)
        QCOMPARE(lines.value(1), QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
