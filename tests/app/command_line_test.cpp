// The built program run as a shell runs it: arguments, environment and where its output goes in,
// exit code and the first line of output out. Every case of checkExitCodeAndFirstLine starts with no
// display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, an empty runtime folder), so
// --help and --version are seen to need none, and in a UTF-8 locale, as Qt 6.8 warns of any other
// before our own line. The cases on the X display (run under script/with-xvfb) read the window the
// program opens there as well: its size, whether it ends when closed, and which display it asks.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <clocale>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <optional>

namespace {

const QString kHint = QStringLiteral("Try 'tovrek --help' for more information.");
const QString kVirtualOne = QStringLiteral("or run script/run from Tovrek's source tree, which starts a virtual one");
// Exit code of a case whose program is expected to keep running: it opened its window.
constexpr int kStillRunning = -1;

// Where standard output goes: to the test, into a full disk, or nowhere (closed).
enum class Output { Read, Full, Closed };

// The environment of every case: the test's own without any display or scale of the machine's, in
// a UTF-8 locale, with an empty runtime folder of the case's own, and then the case's settings.
QProcessEnvironment caseEnvironment(const QTemporaryDir& runtime, const QStringList& settings)
{
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return env;
}

// Runs a tool (xdotool, xwininfo) to its end, within ten seconds, and gives what it printed.
QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The shown windows of the process whose titles match the pattern (xdotool reads _NET_WM_PID).
QStringList windowsOf(const QProcess& program, const QString& titlePattern)
{
    return run(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid",
                                           QString::number(program.processId()), "--name", titlePattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first of them to be shown within a minute, as a busy machine can take that long, or nothing.
QString waitForWindow(const QProcess& program, const QString& titlePattern)
{
    for (int waited = 0; waited < 60000 && program.state() == QProcess::Running; waited += 100) {
        const QStringList windows = windowsOf(program, titlePattern);
        if (!windows.isEmpty())
            return windows.constFirst();
        QTest::qWait(100);
    }
    return QString();
}

QSize windowSize(const QString& window)
{
    const QString info = run(QStringLiteral("xwininfo"), {"-id", window});
    const auto number = [&](const char* label) {
        return QRegularExpression(QStringLiteral("%1: *(\\d+)").arg(QLatin1String(label)))
            .match(info)
            .captured(1)
            .toInt();
    };
    return {number("Width"), number("Height")};
}

// The height of the menu bar over the board in the window, as the window shows it: the board's top
// grid line (RGB 0, 0, 128) lies 36 px below the top of the client area, at the given scale, in a
// column that crosses no other line. -1 while the board is not yet drawn, for ten seconds.
int menuBarHeight(const QString& window, int scale)
{
    const int x = 45 * scale;
    for (int waited = 0; waited < 10000; waited += 100) {
        QProcess import;
        import.start(QStringLiteral("import"), {"-window", window, "png:-"});
        if (import.waitForFinished(10000)) {
            const QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG");
            for (int y = 0; x < shot.width() && y < shot.height(); ++y)
                if (shot.pixel(x, y) == qRgb(0, 0, 128))
                    return y - 36 * scale;
        }
        QTest::qWait(100);
    }
    return -1;
}

void key(const QString& window, const QString& key)
{
    run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
    run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", key});
}

const QString kMainWindow = QStringLiteral("^One Of");
// The main window's client area below its menu bar, the board's 7905 x 5175 twips, at scale 1.
const QSize kClientArea(527, 345);

// A listening socket at the path (a leading NUL: in the abstract namespace) that accepts nothing by
// itself, or -1.
int listenAt(const QByteArray& path)
{
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
        ::listen(socket, 16) == 0)
        return socket;
    if (socket >= 0)
        ::close(socket);
    return -1;
}

// An X display that takes connections and never answers, as a server that hangs does: a listening
// socket where the X library looks for display :N, in the abstract namespace (which it tries first)
// and in /tmp/.X11-unix where that folder is there (a machine that never ran an X server has none),
// for an N that no server holds. The connections it was asked for wait unanswered in its backlog.
class SilentDisplay {
public:
    SilentDisplay()
    {
        const bool folder = QFileInfo(QStringLiteral("/tmp/.X11-unix")).isDir();
        for (int number = 400; number < 1000 && m_number < 0; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            const QByteArray path = QStringLiteral("/tmp/.X11-unix/X%1").arg(number).toLatin1();
            const int abstract = listenAt(QByteArray(1, '\0') + path);
            const int file = abstract < 0 || !folder ? -1 : listenAt(path);
            if (abstract >= 0 && (file >= 0 || !folder)) {
                m_number = number;
                m_sockets = {abstract};
                if (file >= 0) {
                    m_sockets << file;
                    m_path = path;
                }
            } else if (abstract >= 0) {
                ::close(abstract);
            }
        }
    }
    ~SilentDisplay()
    {
        for (const int socket : m_sockets)
            ::close(socket);
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    bool isListening() const { return m_number >= 0; }
    QString name() const { return QStringLiteral(":%1").arg(m_number); }

    // How many connections were made to it so far.
    int connectionsTaken()
    {
        for (const int socket : m_sockets)
            while (const int connection = ::accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) {
                if (connection < 0)
                    break;
                ::close(connection);
                ++m_taken;
            }
        return m_taken;
    }

private:
    int m_number = -1;
    QList<int> m_sockets;
    QByteArray m_path;
    int m_taken = 0;
};

// A Wayland compositor that takes connections and never answers: a listening socket at the path.
class SilentCompositor {
public:
    explicit SilentCompositor(const QString& path) : m_path(QFile::encodeName(path)), m_socket(listenAt(m_path)) {}
    ~SilentCompositor()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
            ::unlink(m_path.constData());
        }
    }
    SilentCompositor(const SilentCompositor&) = delete;
    SilentCompositor& operator=(const SilentCompositor&) = delete;

    bool isListening() const { return m_socket >= 0; }

private:
    QByteArray m_path;
    int m_socket;
};

}  // namespace

Q_DECLARE_METATYPE(Output)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void argumentErrors_data();
    void argumentErrors();
    void missingDisplay_data();
    void missingDisplay();
    void unwritableOutput_data();
    void unwritableOutput();
    void outsideTextQuoted_data();
    void outsideTextQuoted();
    void qtOptionsAsQtReadsThem_data();
    void qtOptionsAsQtReadsThem();
    void scaleFactors_data();
    void scaleFactors();
    void silentDisplays_data();
    void silentDisplays();
    void languageOfTheLocale_data();
    void languageOfTheLocale();
    void helpFitsTheTerminal_data();
    void helpFitsTheTerminal();
    void errorLinesInTheLanguage_data();
    void errorLinesInTheLanguage();
    void windowOnTheXDisplay_data();
    void windowOnTheXDisplay();
    void optionsOnTheDisplayOfMinusDisplay();
    void shellIntegrationsOnWayland_data();
    void shellIntegrationsOnWayland();

private:
    // Runs the program with the case's arguments, environment and output, and compares its exit
    // code and first line.
    void checkExitCodeAndFirstLine();
};

namespace {

// The columns of every case run by checkExitCodeAndFirstLine.
void addOutcomeColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<Output>("output");
}

const QString kUsage = QStringLiteral("Usage: tovrek [options]");
const QString kVersionLine = QStringLiteral("Tovrek " TOVREK_TEST_VERSION);
const QStringList kNoVariables;
const QStringList kOffscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
// Nearly the longest argument Linux passes on (128 KiB).
const QString kLongName(128 * 1024 - 16, QLatin1Char('x'));

}  // namespace

// --help and --version answer without a display, whatever Qt options come with them.
void CommandLineTest::helpAndVersion_data()
{
    addOutcomeColumns();
    QTest::newRow("--help") << QStringList{"--help"} << kNoVariables << 0 << kUsage << Output::Read;
    QTest::newRow("-h") << QStringList{"-h"} << kNoVariables << 0 << kUsage << Output::Read;
    QTest::newRow("--version") << QStringList{"--version"} << kNoVariables << 0 << kVersionLine << Output::Read;
    QTest::newRow("-v") << QStringList{"-v"} << kNoVariables << 0 << kVersionLine << Output::Read;
    QTest::newRow("Qt's options before --version")
        << QStringList{"-platform", "xcb", "-display", ":9", "-style", "Fusion", "-reverse", "--version"}
        << kNoVariables << 0 << kVersionLine << Output::Read;
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"--style=Fusion", "-v"} << kNoVariables << 0 << kVersionLine << Output::Read;
}

void CommandLineTest::helpAndVersion()
{
    checkExitCodeAndFirstLine();
}

// An argument the program does not know ends it with 2 and Qt's words for the error.
void CommandLineTest::argumentErrors_data()
{
    addOutcomeColumns();
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << kNoVariables << 2
                                         << QStringLiteral("tovrek: Unknown option 'bogus'.") << Output::Read;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << kNoVariables << 2 << QStringLiteral("tovrek: Unknown option 'x'.") << Output::Read;
    QTest::newRow("an unknown option wins over --help")
        << QStringList{"--help", "--bogus"} << kNoVariables << 2 << QStringLiteral("tovrek: Unknown option 'bogus'.")
        << Output::Read;
    QTest::newRow("stray argument") << QStringList{"board.txt"} << kOffscreen << 2
                                    << QStringLiteral("tovrek: Unexpected argument 'board.txt'.") << Output::Read;
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << kNoVariables << 2 << QStringLiteral("tovrek: Missing value after '-platform'.")
        << Output::Read;
}

void CommandLineTest::argumentErrors()
{
    checkExitCodeAndFirstLine();
}

// No display that the platform needs: one line that says what is missing. A platform without a
// display server needs none, and the window opens.
void CommandLineTest::missingDisplay_data()
{
    addOutcomeColumns();
    QTest::newRow("no display at all")
        << QStringList{} << kNoVariables << 1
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
        << QStringList{"-platform", "xcb", "-display", ":987"} << kNoVariables << 1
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

    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << kNoVariables << kStillRunning
                                         << QString() << Output::Read;
    QTest::newRow("QT_QPA_PLATFORM=offscreen")
        << QStringList{} << kOffscreen << kStillRunning << QString() << Output::Read;
}

void CommandLineTest::missingDisplay()
{
    checkExitCodeAndFirstLine();
}

// Output that cannot be written is reported, and the program does not claim success.
void CommandLineTest::unwritableOutput_data()
{
    addOutcomeColumns();
    const QString notWritten = QStringLiteral("tovrek: cannot write to standard output: ");
    QTest::newRow("--help into a full disk") << QStringList{"--help"} << kNoVariables << 1
                                             << notWritten + QStringLiteral("No space left on device") << Output::Full;
    QTest::newRow("--version into a full disk")
        << QStringList{"--version"} << kNoVariables << 1 << notWritten + QStringLiteral("No space left on device")
        << Output::Full;
    QTest::newRow("--help, output closed") << QStringList{"--help"} << kNoVariables << 1
                                           << notWritten + QStringLiteral("Bad file descriptor") << Output::Closed;
}

void CommandLineTest::unwritableOutput()
{
    checkExitCodeAndFirstLine();
}

// What comes from outside (arguments, variables) is quoted by its beginning only, with its
// control characters escaped.
void CommandLineTest::outsideTextQuoted_data()
{
    addOutcomeColumns();
    // Only its beginning, however long.
    QTest::newRow("a long unknown option")
        << QStringList{QStringLiteral("--") + kLongName} << kNoVariables << 2
        << QStringLiteral("tovrek: Unknown option '%1...'.").arg(kLongName.left(40)) << Output::Read;
    QTest::newRow("a long stray argument")
        << QStringList{kLongName} << kOffscreen << 2
        << QStringLiteral("tovrek: Unexpected argument '%1...'.").arg(kLongName.left(40)) << Output::Read;

    // What comes from outside is shown with its control characters escaped, so that none of them
    // reaches the terminal: a newline would split the line, ESC [2J clear the screen, ESC ]0; set
    // the terminal's title.
    const QString noDisplayAtAll = QStringLiteral(
        " and no Wayland display (WAYLAND_DISPLAY is not set); set DISPLAY or WAYLAND_DISPLAY to a running display, ");
    QTest::newRow("control characters in an unknown option")
        << QStringList{QStringLiteral("--\x1b[2J\x1b]0;title\a")} << kNoVariables << 2
        << QStringLiteral("tovrek: Unknown option '\\x1B[2J\\x1B]0;title\\x07'.") << Output::Read;
    QTest::newRow("a newline in an unknown option")
        << QStringList{QStringLiteral("--a\nb")} << kNoVariables << 2
        << QStringLiteral("tovrek: Unknown option 'a\\nb'.") << Output::Read;
    QTest::newRow("control characters in a stray argument")
        << QStringList{QStringLiteral("a\tb\\c\u0085")} << kOffscreen << 2
        << QStringLiteral("tovrek: Unexpected argument 'a\\tb\\\\c\\u0085'.") << Output::Read;
    QTest::newRow("control characters in DISPLAY")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=\x1b]0;title\a:987")} << 1
        << QStringLiteral("tovrek: the X display \"\\x1B]0;title\\x07:987\" cannot be reached") + noDisplayAtAll +
               kVirtualOne
        << Output::Read;
    QTest::newRow("control characters in QT_QPA_PLATFORM")
        << QStringList{}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=no\x1b[2Jsuch"), "QT_LOGGING_RULES=qt.qpa.*=false"} << 1
        << QStringLiteral("tovrek: Qt could not start the window system \"no\\x1B[2Jsuch\" (see above); check "
                          "-platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek's "
                          "source tree")
        << Output::Read;
    QTest::newRow("control characters in QT_SCALE_FACTOR")
        << QStringList{} << kOffscreen + QStringList{QStringLiteral("QT_SCALE_FACTOR=\x1b[2J\n")} << kStillRunning
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=\\x1B[2J\\n is not a positive number; running at scale 1")
        << Output::Read;
    QTest::newRow("a long -display")
        << QStringList{"-platform", "xcb", "-display", kLongName} << kNoVariables << 1
        << QStringLiteral("tovrek: the X display \"%1...\" cannot be reached; set DISPLAY to a running display, ")
                   .arg(kLongName.left(40)) +
               kVirtualOne
        << Output::Read;
    QTest::newRow("a long DISPLAY")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=") + kLongName.left(100000)} << 1
        << QStringLiteral("tovrek: the X display \"%1...\" cannot be reached").arg(kLongName.left(40)) +
               noDisplayAtAll + kVirtualOne
        << Output::Read;
    QTest::newRow("a long WAYLAND_DISPLAY")
        << QStringList{}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                       QStringLiteral("WAYLAND_DISPLAY=") + kLongName.left(100000)}
        << 1
        << QStringLiteral("tovrek: the Wayland display \"%1...\" cannot be reached; set WAYLAND_DISPLAY to a running "
                          "display, ")
                   .arg(kLongName.left(40)) +
               kVirtualOne
        << Output::Read;
}

void CommandLineTest::outsideTextQuoted()
{
    checkExitCodeAndFirstLine();
}

// Qt reads its options as -platform NAME or --platform NAME, and -platform=NAME not at all (only
// -style, -stylesheet and -qmljsdebugger take '='): the program reads them as Qt does.
void CommandLineTest::qtOptionsAsQtReadsThem_data()
{
    addOutcomeColumns();
    QTest::newRow("-platform=offscreen")
        << QStringList{"-platform=offscreen"} << kNoVariables << 2
        << QStringLiteral("tovrek: Qt does not take '-platform=offscreen'; write '-platform offscreen'.")
        << Output::Read;
    QTest::newRow("--platform=offscreen")
        << QStringList{"--platform=offscreen"} << kNoVariables << 2
        << QStringLiteral("tovrek: Qt does not take '--platform=offscreen'; write '-platform offscreen'.")
        << Output::Read;
    QTest::newRow("-display=:0") << QStringList{"-platform", "offscreen", "-display=:0"} << kNoVariables << 2
                                 << QStringLiteral("tovrek: Qt does not take '-display=:0'; write '-display :0'.")
                                 << Output::Read;
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << kNoVariables << kStillRunning << QString() << Output::Read;
    QTest::newRow("-style=Fusion") << QStringList{"-platform", "offscreen", "-style=Fusion"} << kNoVariables
                                   << kStillRunning << QString() << Output::Read;
    QTest::newRow("a value that reads like -platform=NAME")
        << QStringList{"-qwindowtitle", "-platform=offscreen", "--version"} << kNoVariables << 0 << kVersionLine
        << Output::Read;
}

void CommandLineTest::qtOptionsAsQtReadsThem()
{
    checkExitCodeAndFirstLine();
}

// A scale factor that Qt cannot honour: one line, and the window opens at scale 1.
void CommandLineTest::scaleFactors_data()
{
    addOutcomeColumns();
    // The offscreen screen is 800 pixels square.
    const auto scaled = [&](const char* factor) {
        return kOffscreen + QStringList{QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor)};
    };
    const QString notPositive = QStringLiteral(
        "tovrek: QT_SCALE_FACTOR=%1 is not a positive number; running at scale 1");
    const QString tooLarge = QStringLiteral(
        "tovrek: QT_SCALE_FACTOR=%1 makes the window larger than the screen (scale %2); running at scale 1");
    const struct {
        const char* factor;
        QString written;
    } factors[] = {
        {"0", notPositive.arg("0")},
        {"-1", notPositive.arg("-1")},
        {"two", notPositive.arg("two")},
        {"nan", notPositive.arg("nan")},
        {"inf", notPositive.arg("inf")},
        {"1e9", tooLarge.arg("1e9", "1e+09")},
        {"100", tooLarge.arg("100", "100")},
        {"2", tooLarge.arg("2", "2")},
        {"1.5", QString()},  // fits: nothing to write
        {"", QString()},     // set to nothing: as if not set
    };
    for (const auto& f : factors)
        QTest::addRow("QT_SCALE_FACTOR=%s", f.factor)
            << QStringList{} << scaled(f.factor) << kStillRunning << f.written << Output::Read;
}

void CommandLineTest::scaleFactors()
{
    checkExitCodeAndFirstLine();
}

void CommandLineTest::checkExitCodeAndFirstLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(Output, output);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(caseEnvironment(runtime, environment));
    // What cannot go to standard output is reported on standard error, which the test reads then.
    program.setProcessChannelMode(output == Output::Read ? QProcess::MergedChannels : QProcess::SeparateChannels);
    if (output == Output::Full)
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == Output::Closed)
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    if (exitCode == kStillRunning) {
        // Given a second, a program that cannot start has ended; this one must still be up, having
        // written what it had to first, or nothing of its own.
        const bool ended = program.waitForFinished(1000);
        const QString written = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(!ended, qPrintable(written));
        program.kill();
        program.waitForFinished();
        if (firstLine.isEmpty())
            QVERIFY2(!written.contains(QLatin1String("tovrek:")), qPrintable(written));
        else
            QCOMPARE(written.section(QLatin1Char('\n'), 0, 0), firstLine);
        return;
    }
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QByteArray written = output == Output::Read ? program.readAll() : program.readAllStandardError();
    const QStringList lines = QString::fromLocal8Bit(written).split(QLatin1Char('\n'));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(lines.value(0), firstLine);
    // A usage error is one line naming the fault, then the hint; a missing display is one line.
    if (exitCode == 2)
        QCOMPARE(lines.value(1), kHint);
    if (exitCode == 1)
        QCOMPARE(lines.value(1), QString());
}

void CommandLineTest::silentDisplays_data()
{
    // In each text, {X} stands for the silent X display's name and {W} for the name of the silent
    // compositor's socket in the runtime folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("silentWayland");  // the socket's name, if there is one
    QTest::addColumn<QString>("firstLine");

    const QString setEither = QStringLiteral("; set DISPLAY or WAYLAND_DISPLAY to a running display, ") + kVirtualOne;
    const QStringList none;
    QTest::newRow("-display, on X alone")
        << QStringList{"-platform", "xcb", "-display", "{X}"} << none << QString()
        << "tovrek: the X display \"{X}\" does not answer; set DISPLAY to a running display, " + kVirtualOne;
    QTest::newRow("DISPLAY after a Wayland display that is not there")
        << none << QStringList{"DISPLAY={X}", "WAYLAND_DISPLAY=wayland-987"} << QString()
        << "tovrek: the X display \"{X}\" does not answer and the Wayland display \"wayland-987\" cannot be "
           "reached" +
               setEither;
    // Qt would wait for the compositor for good, and never try X: only the compositor is named.
    const QString setWayland = QStringLiteral("; set WAYLAND_DISPLAY to a running display, ") + kVirtualOne;
    QTest::newRow("WAYLAND_DISPLAY") << none << QStringList{"WAYLAND_DISPLAY={W}"} << "wayland-silent"
                                     << "tovrek: the Wayland display \"{W}\" does not answer" + setWayland;
    QTest::newRow("wayland-0, WAYLAND_DISPLAY not set")
        << none << none << "wayland-0"
        << "tovrek: the Wayland display \"wayland-0\" does not answer" + setWayland;
    QTest::newRow("WAYLAND_DISPLAY before a silent X display")
        << none << QStringList{"DISPLAY={X}", "WAYLAND_DISPLAY={W}"} << "wayland-silent"
        << "tovrek: the Wayland display \"{W}\" does not answer" + setWayland;
    // What comes from outside is quoted as everywhere else: its beginning, control characters
    // escaped.
    const QString name = QStringLiteral("w\x1b]0;t\a\n") + QString(60, QLatin1Char('s'));
    QTest::newRow("a long WAYLAND_DISPLAY with control characters")
        << none << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY={W}"} << name
        << QStringLiteral("tovrek: the Wayland display \"w\\x1B]0;t\\x07\\n%1...\" does not answer")
                   .arg(name.mid(8, 32)) +
               setWayland;
}

void CommandLineTest::silentDisplays()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, silentWayland);
    QFETCH(QString, firstLine);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    SilentDisplay x;
    QVERIFY2(x.isListening(), "no display number was free for the silent display");
    std::optional<SilentCompositor> wayland;
    if (!silentWayland.isEmpty()) {
        wayland.emplace(runtime.filePath(silentWayland));
        QVERIFY(wayland->isListening());
    }
    const auto filledIn = [&](QString text) { return text.replace("{X}", x.name()).replace("{W}", silentWayland); };
    for (QString& argument : arguments)
        argument = filledIn(argument);
    for (QString& setting : environment)
        setting = filledIn(setting);

    QProcess program;
    program.setProcessEnvironment(caseEnvironment(runtime, environment));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    QVERIFY2(program.waitForFinished(30000), "the program waits for a display that never answers");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(program.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), filledIn(firstLine));
    QCOMPARE(lines.value(1), QString());
}

void CommandLineTest::languageOfTheLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");  // the translation's, or empty for English

    QTest::newRow("C") << QStringList{"LANG=C"} << QString();
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << QString();
    QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << QString();
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("Austrian German, no encoding") << QStringList{"LANG=de_AT"} << "de";
    QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("Spanish, Mexico") << QStringList{"LANG=es_MX.UTF-8"} << "es";
    QTest::newRow("a language with no translation") << QStringList{"LANG=sv_SE.UTF-8"} << QString();
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=es_ES.UTF-8"} << "es";
    QTest::newRow("LANGUAGE's first translated language")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=sv:fr:de"} << "fr";
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << QString();
    QTest::newRow("LANGUAGE of none translated") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=sv:fi"} << QString();
    // As in every other program: the C locale is English whatever LANGUAGE says.
    QTest::newRow("C with LANGUAGE") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << QString();
    QTest::newRow("LC_ALL=C over German") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << QString();
    QTest::newRow("a locale name of rubbish") << QStringList{"LANG=\x01%n/../de"} << QString();
}

// The description --help gives in the language, from the translation the program is built with.
QString descriptionIn(const QString& language)
{
    const QString description = QStringLiteral(
        "Tovrek animates a knight's tour on an 8x8 chessboard by Warnsdorff's rule.");
    if (language.isEmpty())
        return description;
    QFile file(QStringLiteral(TOVREK_TRANSLATIONS "/tovrek_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader ts(&file);
    bool found = false;
    while (ts.readNextStartElement() || !ts.atEnd()) {
        if (ts.isStartElement() && ts.name() == QLatin1String("source"))
            found = ts.readElementText() == description;
        else if (ts.isStartElement() && ts.name() == QLatin1String("translation") && found)
            return ts.readElementText();
        else if (ts.isEndElement() || ts.isCharacters())
            ts.readNext();
    }
    return QString();
}

void CommandLineTest::languageOfTheLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);

    QTemporaryDir runtime;
    QProcess program;
    QProcessEnvironment env = caseEnvironment(runtime, environment);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TOVREK_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString expected = descriptionIn(language);
    QVERIFY2(!expected.isEmpty(), qPrintable(language));
    // Under the usage line, in lines that a space joins again.
    const QString written = QString::fromUtf8(program.readAllStandardOutput()).section(QLatin1Char('\n'), 1);
    QCOMPARE(written.left(written.indexOf(QLatin1String("\n\n"))).replace(QLatin1Char('\n'), QLatin1Char(' ')),
             expected);
}

// How many cells the terminal gives the line, as the C library counts them in a UTF-8 locale.
int columns(const QString& line)
{
    static const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    if (!utf8)
        return -1;
    const std::wstring wide = line.toStdWString();
    return ::wcswidth(wide.c_str(), wide.size());
}

// The words of the language's translation file, sources and translations: every word --help says
// in that language, whatever the translation.
QSet<QString> wordsOf(const QString& language)
{
    QFile file(QStringLiteral(TOVREK_TRANSLATIONS "/tovrek_%1.ts").arg(language.isEmpty() ? "de" : language));
    QSet<QString> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QXmlStreamReader ts(&file);
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isCharacters())
            for (const auto& match : word.globalMatch(ts.text().toString()))
                words << match.captured();
    }
    return words;
}

bool ideographic(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           (c.unicode() >= 0x3000 && c.unicode() < 0x3100) || (c.unicode() >= 0xFF00 && c.unicode() < 0xFFF0);
}

void CommandLineTest::helpFitsTheTerminal_data()
{
    QTest::addColumn<QString>("language");  // empty: English
    QTest::newRow("en") << QString();
    for (const QString& language : QStringLiteral(TOVREK_TEST_LANGUAGES).split(QLatin1Char(' ')))
        QTest::newRow(qPrintable(language)) << language;
}

void CommandLineTest::helpFitsTheTerminal()
{
    // In an 80-column terminal: no line of 80 columns or more, which the terminal would break
    // wherever it fills; a line broken only where the language breaks it, with its continuation
    // under its text; the keys' texts in one column, two spaces or more after the widest key.
    QFETCH(QString, language);
    QTemporaryDir runtime;
    QProcess program;
    const QString locale = language.contains(QLatin1Char('_')) ? language : language + "_" + language.toUpper();
    program.setProcessEnvironment(caseEnvironment(
        runtime,
        language.isEmpty() ? QStringList{} : QStringList{"LANGUAGE=" + language, "LANG=" + locale + ".UTF-8"}));
    program.start(QStringLiteral(TOVREK_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QSet<QString> words = wordsOf(language);
    QVERIFY(!words.isEmpty());
    static const QRegularExpression lastWord(QStringLiteral("(\\w+)$"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression firstWord(QStringLiteral("^(\\w+)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression row(QStringLiteral("^  (\\S.*?)  +(\\S)"));
    const QString closing = QStringLiteral("、。，．）」』：；！？)");
    int textColumn = -1;  // of the rows in the table now read
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString where = QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(line);
        QVERIFY2(columns(line) >= 0 && columns(line) <= 79, qPrintable(where));
        if (line.isEmpty() || line.endsWith(QLatin1Char(':')) || line.endsWith(QChar(0xFF1A))) {
            textColumn = -1;  // a heading, or the space after a paragraph
            continue;
        }
        const bool continued = i > 1 && !lines.at(i - 1).isEmpty() &&
                               (line.startsWith(QLatin1String("   ")) || !line.startsWith(QLatin1Char(' ')));
        if (line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   "))) {
            // A row: its text two spaces or more after its name, in the table's column.
            const QRegularExpressionMatch match = row.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(where + " has no two spaces after its name"));
            const int column = columns(line.left(match.capturedStart(2)));
            if (textColumn < 0)
                textColumn = column;
            QVERIFY2(
                column == textColumn,
                qPrintable(
                    QStringLiteral("%1: text at column %2, the others' at %3").arg(where).arg(column).arg(textColumn)));
        } else if (continued) {
            const QString before = lines.at(i - 1);
            const QString after = line.trimmed();
            if (line.startsWith(QLatin1Char(' ')) && textColumn >= 0)
                QVERIFY2(columns(line.left(line.size() - after.size())) == textColumn,
                         qPrintable(where + " does not stand under its row's text"));
            QVERIFY2(!closing.contains(after.at(0)), qPrintable(where + " begins with closing punctuation"));
            QVERIFY2(!before.endsWith(QLatin1String(" -")) && !before.endsWith(QLatin1String(" --")),
                     qPrintable(where + ": an option's dashes stand apart from its name"));
            const QChar end = before.back();
            const QChar start = after.front();
            if (end.isLetterOrNumber() && start.isLetterOrNumber() && !ideographic(end) && !ideographic(start)) {
                // Broken where a space was: both sides are words of the language.
                const QString left = lastWord.match(before).captured(1);
                const QString right = firstWord.match(after).captured(1);
                QVERIFY2(
                    words.contains(left) && words.contains(right),
                    qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" are parts of a word").arg(where, left, right)));
            }
        }
    }
}

void CommandLineTest::errorLinesInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("full");  // standard output into /dev/full
    QTest::addColumn<QString>("firstLine");

    const QStringList help{"--help"};
    const QStringList none;
    // The C library's own text, as cat gives it.
    QTest::newRow("write error, German") << "de_DE" << help << none << true
                                         << QStringLiteral("tovrek: Schreiben in die Standardausgabe nicht möglich: "
                                                           "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    QTest::newRow("write error, C") << "C" << help << none << true
                                    << QStringLiteral(
                                           "tovrek: cannot write to standard output: No space left on device");
    // A factor written with the language's decimal comma, and the numbers the line computes.
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
    QTest::newRow("decimal comma, German")
        << "de_DE" << none << offscreen + QStringList{"QT_SCALE_FACTOR=2,5"} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=2,5 ist für Qt keine Zahl: Qt liest den Faktor mit Punkt (2.5); "
                          "läuft mit Skalierung 1");
    QTest::newRow("decimal comma, French")
        << "fr_FR" << none << offscreen + QStringList{"QT_SCALE_FACTOR= 2,5 "} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR= 2,5  n'est pas un nombre pour Qt, qui lit le facteur avec un point "
                          "(2.5)\u00a0; exécution à l'échelle 1");
    QTest::newRow("decimal comma, C")
        << "C" << none << offscreen + QStringList{"QT_SCALE_FACTOR=2,5"} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=2,5 is not a positive number; running at scale 1");
    QTest::newRow("not a number, German")
        << "de_DE" << none << offscreen + QStringList{"QT_SCALE_FACTOR=2,5,1"} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=2,5,1 ist keine positive Zahl; läuft mit Skalierung 1");
    QTest::newRow("scale computed, German")
        << "de_DE" << none << offscreen + QStringList{"QT_SCALE_FACTOR=2.5"} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=2.5 macht das Fenster größer als den Bildschirm (Skalierung 2,5); "
                          "läuft mit Skalierung 1");
    QTest::newRow("no window system, German")
        << "de_DE" << QStringList{"-platform", "nosuchplugin"} << none << false
        << QStringLiteral("tovrek: Qt konnte das Fenstersystem »nosuchplugin« nicht starten (siehe oben); prüfen Sie "
                          "-platform, QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY oder starten Sie script/run aus dem "
                          "Quellbaum von Tovrek");
    QTest::newRow("scale computed, C")
        << "C" << none << offscreen + QStringList{"QT_SCALE_FACTOR=2.5"} << false
        << QStringLiteral("tovrek: QT_SCALE_FACTOR=2.5 makes the window larger than the screen (scale 2.5); "
                          "running at scale 1");
}

void CommandLineTest::errorLinesInTheLanguage()
{
    // In a locale the test makes from the locales package's definitions, in a folder of its own
    // (LOCPATH): a fresh Debian has C.UTF-8 alone.
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, full);
    QFETCH(QString, firstLine);
    static QTemporaryDir locales;
    QTemporaryDir runtime;
    QStringList settings = environment;
    if (locale != QLatin1String("C")) {
        const QString name = locale + ".UTF-8";
        if (!QFileInfo::exists(locales.filePath(name))) {
            QProcess localedef;
            localedef.setProcessChannelMode(QProcess::MergedChannels);
            localedef.start(QStringLiteral("localedef"), {"-i", locale, "-f", "UTF-8", locales.filePath(name)});
            // Warnings about the definitions end it with 1, and it writes the locale all the same.
            QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() <= 1 &&
                         QFileInfo::exists(locales.filePath(name)),
                     qPrintable("localedef could not make " + name +
                                " (script/bootstrap installs the locales "
                                "package): " +
                                QString::fromLocal8Bit(localedef.readAll()).right(2000)));
        }
        settings << "LOCPATH=" + locales.path() << "LANG=" + name;
    }
    QProcess program;
    program.setProcessEnvironment(caseEnvironment(runtime, settings));
    program.setProcessChannelMode(full ? QProcess::SeparateChannels : QProcess::MergedChannels);
    if (full)
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // A window that opens has written its line by then; a program that cannot open one has ended.
    if (!full && !program.waitForFinished(1000))
        program.kill();
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    // The program's own first line, after what Qt says of a plugin it cannot load.
    const QStringList written = QString::fromUtf8(full ? program.readAllStandardError() : program.readAll())
                                    .split(QLatin1Char('\n'))
                                    .filter(QRegularExpression(QStringLiteral("^tovrek: ")));
    QVERIFY(!written.isEmpty());
    QCOMPARE(written.first(), firstLine);
}

void CommandLineTest::windowOnTheXDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QList<int>>("closed");  // the standard descriptors the program starts without
    QTest::addColumn<QString>("firstLine");  // of standard error, where it is open
    // The main window's client area at the scale the program runs at; the menu bar over it is as
    // tall as the face of the machine's fonts makes it.
    QTest::addColumn<QSize>("client");

    const QSize one = kClientArea;
    const QSize two = kClientArea * 2;
    const QStringList none;
    const QStringList noSuchStyle{"-style", "nosuch"};

    // Started without a standard descriptor, the program takes it for /dev/null before the X
    // connection can take its number: what goes to standard error (Qt's word on the style, our
    // line on the scale) would otherwise go into the X protocol stream, and the program would never
    // show its window or would hang as it ends.
    const QStringList scale100{"QT_SCALE_FACTOR=100"};
    QTest::newRow("standard error closed, a scale factor to answer")
        << none << scale100 << QList<int>{2} << QString() << one;
    QTest::newRow("standard error closed, Qt warns of the style")
        << noSuchStyle << none << QList<int>{2} << QString() << one;
    QTest::newRow("standard input closed") << noSuchStyle << none << QList<int>{0} << QString() << one;
    QTest::newRow("standard output closed") << noSuchStyle << none << QList<int>{1} << QString() << one;
    QTest::newRow("all three closed") << none << scale100 << QList<int>{0, 1, 2} << QString() << one;

    // The scale Qt draws at is QT_SCALE_FACTOR times the screen's factor, which
    // QT_SCREEN_SCALE_FACTORS gives in the screens' order or by name (Xvfb's one screen is
    // "screen"). One the program cannot run at is answered with one line that says the scale it
    // runs at then; the screen is 1280x1024.
    const QString running1 = QStringLiteral("; running at scale 1");
    const QString tooLarge = QStringLiteral("tovrek: %1 makes the window larger than the screen (scale %2)") + running1;
    const QString tooSmall = QStringLiteral("tovrek: %1 makes the window too small for the board (scale %2, below 1)") +
                             running1;
    const QString notPositive = QStringLiteral("tovrek: %1 has %2, which is not a positive number") + running1;
    const QString nines(100000, QLatin1Char('9'));
    const struct {
        const char* name;
        QStringList environment;
        QString written;
        QSize window;
    } scales[] = {
        {"per screen, huge", {"QT_SCREEN_SCALE_FACTORS=100"}, tooLarge.arg("QT_SCREEN_SCALE_FACTORS=100", "100"), one},
        {"per screen by name, huge",
         {"QT_SCREEN_SCALE_FACTORS=screen=100"},
         tooLarge.arg("QT_SCREEN_SCALE_FACTORS=screen=100", "100"),
         one},
        {"per screen, the first of a list huge",
         {"QT_SCREEN_SCALE_FACTORS=100;1"},
         tooLarge.arg("QT_SCREEN_SCALE_FACTORS=100;1", "100"),
         one},
        {"per screen, a list for a second screen there is not", {"QT_SCREEN_SCALE_FACTORS=1;100"}, QString(), one},
        {"per screen, a name no screen has", {"QT_SCREEN_SCALE_FACTORS=nosuch=100"}, QString(), one},
        {"per screen by name, 2", {"QT_SCREEN_SCALE_FACTORS=screen=2"}, QString(), two},
        // Qt leaves the 0 out and gives the 2 to the first screen.
        {"per screen, 0 first",
         {"QT_SCREEN_SCALE_FACTORS=0;2"},
         notPositive.arg("QT_SCREEN_SCALE_FACTORS=0;2", "0"),
         one},
        {"per screen, inf",
         {"QT_SCREEN_SCALE_FACTORS=inf"},
         notPositive.arg("QT_SCREEN_SCALE_FACTORS=inf", "inf"),
         one},
        {"both, 2 times 2",
         {"QT_SCALE_FACTOR=2", "QT_SCREEN_SCALE_FACTORS=2"},
         tooLarge.arg("QT_SCALE_FACTOR=2 and QT_SCREEN_SCALE_FACTORS=2", "4").replace("makes", "make"),
         one},
        {"both, 0.5 times 2", {"QT_SCALE_FACTOR=0.5", "QT_SCREEN_SCALE_FACTORS=2"}, QString(), one},
        {"both, one not a number",
         {"QT_SCALE_FACTOR=two", "QT_SCREEN_SCALE_FACTORS=2"},
         "tovrek: QT_SCALE_FACTOR=two is not a positive number; running at scale 2",
         two},
        {"0.9", {"QT_SCALE_FACTOR=0.9"}, tooSmall.arg("QT_SCALE_FACTOR=0.9", "0.9"), one},
        {"0.01", {"QT_SCALE_FACTOR=0.01"}, tooSmall.arg("QT_SCALE_FACTOR=0.01", "0.01"), one},
        {"1e-9", {"QT_SCALE_FACTOR=1e-9"}, tooSmall.arg("QT_SCALE_FACTOR=1e-9", "1e-09"), one},
        // Qt 6.8 takes a screen's factor below 1 as 1 (Qt 6.4 takes it as it is), and then there is
        // nothing to answer.
        {"per screen, 0.5",
         {"QT_SCREEN_SCALE_FACTORS=0.5"},
         QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QString() : tooSmall.arg("QT_SCREEN_SCALE_FACTORS=0.5", "0.5"),
         one},
        // Numbers beyond a double's range, which Qt leaves out: what is wrong is their size.
        {"1e-400",
         {"QT_SCALE_FACTOR=1e-400"},
         "tovrek: QT_SCALE_FACTOR=1e-400 makes the window too small for the board" + running1,
         one},
        {"a long run of nines",
         {"QT_SCALE_FACTOR=" + nines},
         "tovrek: QT_SCALE_FACTOR=" + nines.left(40) + "... makes the window larger than the screen" + running1,
         one},
        {"2", {"QT_SCALE_FACTOR=2"}, QString(), two},
    };
    for (const auto& s : scales)
        QTest::addRow("scale: %s", s.name) << none << s.environment << QList<int>{} << s.written << s.window;
}

void CommandLineTest::windowOnTheXDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QList<int>, closed);
    QFETCH(QString, firstLine);
    QFETCH(QSize, client);
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        QSKIP("needs an X display: run it under script/with-xvfb");

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(caseEnvironment(runtime, QStringList{"DISPLAY=" + display} + environment));
    program.setChildProcessModifier([closed] {
        for (const int descriptor : closed)
            ::close(descriptor);
    });
    program.start(QStringLiteral(TOVREK_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });

    const QString mainWindow = waitForWindow(program, kMainWindow);
    if (mainWindow.isEmpty())
        QFAIL(
            qPrintable("no main window; the program wrote: " + QString::fromLocal8Bit(program.readAllStandardError())));
    const int scale = client.width() / kClientArea.width();
    const int menuBar = menuBarHeight(mainWindow, scale);
    QVERIFY2(menuBar > 0, qPrintable(QStringLiteral("no menu bar over the board (%1 px)").arg(menuBar)));
    QCOMPARE(windowSize(mainWindow), client + QSize(0, menuBar));
    for (const int descriptor : closed)
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(program.processId()).arg(descriptor)),
                 QStringLiteral("/dev/null"));

    // Closed, the window ends the program, and nothing went wrong in the X connection on the way.
    key(mainWindow, QStringLiteral("alt+F4"));
    QVERIFY2(program.waitForFinished(30000), "the program did not end when its window was closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    if (closed.contains(2))
        return;
    const QString written = QString::fromLocal8Bit(program.readAllStandardError());
    if (firstLine.isEmpty())
        QVERIFY2(!written.contains(QLatin1String("tovrek:")), qPrintable(written));
    else
        QCOMPARE(written.section(QLatin1Char('\n'), 0, 0), firstLine);
}

void CommandLineTest::optionsOnTheDisplayOfMinusDisplay()
{
    // Started on -display's display with DISPLAY naming another, the program asks the server's time
    // for an activation (F3 brings the Options dialog forward) of its own display: another one
    // that takes the connection and never answers would hold the program up for good.
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        QSKIP("needs an X display: run it under script/with-xvfb");
    SilentDisplay silent;
    QVERIFY2(silent.isListening(), "no display number was free for the silent display");

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(caseEnvironment(runtime, {"DISPLAY=" + silent.name()}));
    program.start(QStringLiteral(TOVREK_PROGRAM), {"-display", display});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    const QString mainWindow = waitForWindow(program, kMainWindow);
    if (mainWindow.isEmpty())
        QFAIL(
            qPrintable("no main window; the program wrote: " + QString::fromLocal8Bit(program.readAllStandardError())));

    key(mainWindow, QStringLiteral("F3"));
    const QString options = waitForWindow(program, QStringLiteral("^Options$"));
    QVERIFY(!options.isEmpty());
    // A program held up shows the dialog it mapped, but no longer answers a key.
    key(options, QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(windowsOf(program, QStringLiteral("^Options$")).isEmpty(), 20000);
    QCOMPARE(silent.connectionsTaken(), 0);
}

void CommandLineTest::shellIntegrationsOnWayland_data()
{
    QTest::addColumn<QString>("shells");           // QT_WAYLAND_SHELL_INTEGRATION
    QTest::addColumn<QStringList>("environment");  // beside it
    QTest::addColumn<QString>("lastLine");         // of what the program says; empty: its window opens

    // Qt 6.5.1 and later do not start the Wayland platform without a shell, and the program says
    // that Qt could not start it.
    const auto noShell = [](const QString& shells) {
        return QT_VERSION >= QT_VERSION_CHECK(6, 5, 1)
                   ? QStringLiteral("tovrek: Qt could not start the window system \"wayland\" (see above); check "
                                    "-platform, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from "
                                    "Tovrek's source tree")
                   : QStringLiteral("tovrek: the main window cannot be shown: Qt has no shell integration for this "
                                    "Wayland compositor among those QT_WAYLAND_SHELL_INTEGRATION names (\"%1\"); "
                                    "unset it, or name one that the compositor offers, such as xdg-shell")
                         .arg(shells);
    };
    // sway offers xdg-shell alone.
    const QStringList none;
    QTest::newRow("wl-shell") << "wl-shell" << none << noShell("wl-shell");
    QTest::newRow("ivi-shell") << "ivi-shell" << none << noShell("ivi-shell");
    QTest::newRow("a shell Qt does not have") << "nosuch" << none << noShell("nosuch");
    QTest::newRow("control characters") << "no\x1b[2J" << none << noShell("no\\x1B[2J");
    // Qt's own warnings turned off: the program still sees that the shell is missing.
    QTest::newRow("Qt's Wayland warnings off")
        << "wl-shell" << QStringList{"QT_LOGGING_RULES=qt.qpa.*=false"} << noShell("wl-shell");
    QTest::newRow("one that loads after one that does not") << "wl-shell;xdg-shell" << none << QString();
}

void CommandLineTest::shellIntegrationsOnWayland()
{
    // Under sway (script/with-sway), which offers xdg-shell alone: a shell integration that Qt
    // cannot load leaves every window without a shell surface, which the compositor never shows.
    QFETCH(QString, shells);
    QFETCH(QStringList, environment);
    QFETCH(QString, lastLine);
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty() || qEnvironmentVariable("TOVREK_WM") != QLatin1String("sway"))
        QSKIP("needs sway: run it under script/with-sway");

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(
        caseEnvironment(runtime, QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + display,
                                             "QT_WAYLAND_SHELL_INTEGRATION=" + shells} +
                                     environment));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TOVREK_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    if (lastLine.isEmpty()) {
        const QString title = QStringLiteral("\"name\": \"One Of");
        QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("swaymsg"), {"-t", "get_tree"}).contains(title), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        return;
    }
    QVERIFY2(program.waitForFinished(30000), "the program runs on with no window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList written = QString::fromLocal8Bit(program.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(written.value(written.size() - 1), lastLine);
    // Ours is the one line of the program's own.
    QCOMPARE(written.filter(QRegularExpression(QStringLiteral("^tovrek:"))).size(), 1);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
