// The built program run as a shell runs it: arguments, environment and where its output goes in,
// exit code and the first line of output out. Every case starts with no display at all (DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, an empty runtime folder), so --help and --version
// are seen to need none, and in a UTF-8 locale, as Qt 6.8 warns of any other before our own line.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const QString kHint = QStringLiteral("Try 'tovrek --help' for more information.");
const QString kVirtualOne = QStringLiteral("or run script/run from Tovrek's source tree, which starts a virtual one");
// Exit code of a case whose program is expected to keep running: it opened its window.
constexpr int kStillRunning = -1;

// Where standard output goes: to the test, into a full disk, or nowhere (closed).
enum class Output { Read, Full, Closed };

}  // namespace

Q_DECLARE_METATYPE(Output)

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
    QTest::addColumn<Output>("output");

    const QString usage = QStringLiteral("Usage: tovrek [options]");
    const QString version = QStringLiteral("Tovrek " TOVREK_TEST_VERSION);
    const QStringList none;
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};

    QTest::newRow("--help") << QStringList{"--help"} << none << 0 << usage << Output::Read;
    QTest::newRow("-h") << QStringList{"-h"} << none << 0 << usage << Output::Read;
    QTest::newRow("--version") << QStringList{"--version"} << none << 0 << version << Output::Read;
    QTest::newRow("-v") << QStringList{"-v"} << none << 0 << version << Output::Read;
    QTest::newRow("Qt's options before --version")
        << QStringList{"-platform", "xcb", "-display", ":9", "-style", "Fusion", "-reverse", "--version"} << none << 0
        << version << Output::Read;
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--style=Fusion", "-v"} << none << 0 << version << Output::Read;

    QTest::newRow("unknown long option") << QStringList{"--bogus"} << none << 2
                                         << QStringLiteral("tovrek: Unknown option 'bogus'.") << Output::Read;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << none << 2 << QStringLiteral("tovrek: Unknown option 'x'.") << Output::Read;
    QTest::newRow("an unknown option wins over --help")
        << QStringList{"--help", "--bogus"} << none << 2 << QStringLiteral("tovrek: Unknown option 'bogus'.")
        << Output::Read;
    QTest::newRow("stray argument") << QStringList{"board.txt"} << offscreen << 2
                                    << QStringLiteral("tovrek: Unexpected argument 'board.txt'.") << Output::Read;
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << none << 2 << QStringLiteral("tovrek: Missing value after '-platform'.")
        << Output::Read;

    QTest::newRow("no display at all")
        << QStringList{} << none << 1
        << QStringLiteral("tovrek: no X display (DISPLAY is not set) and no Wayland display (WAYLAND_DISPLAY is "
                          "not set); set DISPLAY or WAYLAND_DISPLAY to a running display, ") +
               kVirtualOne
        << Output::Read;
    QTest::newRow("X display set but not there")
        << QStringList{} << QStringList{"DISPLAY=:987"} << 1
        << QStringLiteral("tovrek: the X display \":987\" cannot be reached and no Wayland display (WAYLAND_DISPLAY "
                          "is not set); set DISPLAY or WAYLAND_DISPLAY to a running display, ") +
               kVirtualOne
        << Output::Read;
    QTest::newRow("-display not there, on X alone")
        << QStringList{"-platform", "xcb", "-display", ":987"} << none << 1
        << QStringLiteral("tovrek: the X display \":987\" cannot be reached; set DISPLAY to a running display, ") +
               kVirtualOne
        << Output::Read;
    QTest::newRow("Wayland asked for, compositor not there")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-987"} << 1
        << QStringLiteral("tovrek: the Wayland display \"wayland-987\" cannot be reached; set "
                          "WAYLAND_DISPLAY to a "
                          "running display, ") +
               kVirtualOne
        << Output::Read;
    QTest::newRow("a platform plugin that is not there")
        << QStringList{"-platform", "nosuchplugin"} << QStringList{"QT_LOGGING_RULES=qt.qpa.*=false"} << 1
        << QStringLiteral("tovrek: Qt could not start the window system \"nosuchplugin\" (see above); check "
                          "-platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek's "
                          "source tree")
        << Output::Read;

    // A platform without a display server needs none: the window opens.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << none << kStillRunning << QString()
                                         << Output::Read;
    QTest::newRow("QT_QPA_PLATFORM=offscreen")
        << QStringList{} << offscreen << kStillRunning << QString() << Output::Read;

    // Output that cannot be written is reported, and the program does not claim success.
    const QString notWritten = QStringLiteral("tovrek: cannot write to standard output: ");
    QTest::newRow("--help into a full disk")
        << QStringList{"--help"} << none << 1 << notWritten + QStringLiteral("No space left on device") << Output::Full;
    QTest::newRow("--version into a full disk")
        << QStringList{"--version"} << none << 1 << notWritten + QStringLiteral("No space left on device")
        << Output::Full;
    QTest::newRow("--help, output closed")
        << QStringList{"--help"} << none << 1 << notWritten + QStringLiteral("Bad file descriptor") << Output::Closed;

    // What comes from outside is quoted by its beginning only.
    // Nearly the longest argument Linux passes on (128 KiB).
    const QString longName(128 * 1024 - 16, QLatin1Char('x'));
    QTest::newRow("a long unknown option")
        << QStringList{QStringLiteral("--") + longName} << none << 2
        << QStringLiteral("tovrek: Unknown option '%1...'.").arg(longName.left(40)) << Output::Read;
    QTest::newRow("a long stray argument")
        << QStringList{longName} << offscreen << 2
        << QStringLiteral("tovrek: Unexpected argument '%1...'.").arg(longName.left(40)) << Output::Read;

    // A scale factor that Qt cannot honour: said in one line, and the window opens at scale 1. The
    // offscreen screen is 800 pixels square.
    const auto scaled = [&](const char* factor) {
        return offscreen + QStringList{QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor)};
    };
    const QString notPositive = QStringLiteral(
        "tovrek: QT_SCALE_FACTOR=%1 is not a positive number; running at scale 1");
    const QString tooLarge = QStringLiteral(
        "tovrek: QT_SCALE_FACTOR=%1 makes the window larger than the screen; running at scale 1");
    const struct {
        const char* factor;
        QString said;
    } factors[] = {
        {"0", notPositive.arg("0")},
        {"-1", notPositive.arg("-1")},
        {"two", notPositive.arg("two")},
        {"nan", notPositive.arg("nan")},
        {"inf", notPositive.arg("inf")},
        {"1e9", tooLarge.arg("1e9")},
        {"100", tooLarge.arg("100")},
        {"2", tooLarge.arg("2")},
        {"1.5", QString()},  // fits: nothing to say
        {"", QString()},     // set to nothing: as if not set
    };
    for (const auto& f : factors)
        QTest::addRow("QT_SCALE_FACTOR=%s", f.factor)
            << QStringList{} << scaled(f.factor) << kStillRunning << f.said << Output::Read;
}

void CommandLineTest::exitCodeAndFirstLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(Output, output);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_SCALE_FACTOR", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(env);
    // What cannot go to standard output is said on standard error, which the test reads then.
    program.setProcessChannelMode(output == Output::Read ? QProcess::MergedChannels : QProcess::SeparateChannels);
    if (output == Output::Full)
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == Output::Closed)
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    if (exitCode == kStillRunning) {
        // Given a second, a program that cannot start has ended; this one must still be up, having
        // said what it had to first, or nothing of its own.
        const bool ended = program.waitForFinished(1000);
        const QString said = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(!ended, qPrintable(said));
        program.kill();
        program.waitForFinished();
        if (firstLine.isEmpty())
            QVERIFY2(!said.contains(QLatin1String("tovrek:")), qPrintable(said));
        else
            QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), firstLine);
        return;
    }
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QByteArray said = output == Output::Read ? program.readAll() : program.readAllStandardError();
    const QStringList lines = QString::fromLocal8Bit(said).split(QLatin1Char('\n'));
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
