#include "tests/e2e/desktop.h"

#include "tests/e2e/compositor.h"
#include "tests/support/board_geometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace tovrek::e2e {

QString Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

namespace {

// The compositor the test runs under, from TOVREK_WM; null on an X display.
const Compositor* Wayland()
{
    const QString name = WindowManager();
    if (name == QLatin1String("sway"))
        return &Sway();
    if (name == QLatin1String("gnome"))
        return &Gnome();
    if (name == QLatin1String("kwin"))
        return &Kwin();
    return nullptr;
}

}  // namespace

QStringList WtypeKeys(const QString& keys)
{
    // xdotool's names of the modifiers that wtype names otherwise.
    const auto modifierName = [](const QString& xdotoolName) {
        const QString name = xdotoolName.toLower();
        if (name == QLatin1String("control"))
            return QStringLiteral("ctrl");
        if (name == QLatin1String("super"))
            return QStringLiteral("logo");
        return name;
    };
    QStringList arguments;
    for (const QString& chord : keys.split(' ', Qt::SkipEmptyParts)) {
        QStringList modifiers = chord.split('+');
        const QString key = modifiers.takeLast();
        for (const QString& modifier : modifiers)
            arguments << "-M" << modifierName(modifier);
        arguments << "-k" << key;
        for (auto modifier = modifiers.crbegin(); modifier != modifiers.crend(); ++modifier)
            arguments << "-m" << modifierName(*modifier);
    }
    return arguments;
}

bool OnWayland()
{
    return Wayland() != nullptr;
}

bool OnGnome()
{
    return WindowManager() == QLatin1String("gnome");
}

qulonglong FindWindow(const QString& titlePattern, int timeoutMs)
{
    if (const Compositor* compositor = Wayland())
        return compositor->findWindow(titlePattern, timeoutMs);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString out = Run("xdotool", {"search", "--onlyvisible", "--name", titlePattern}, 5000);
        const QStringList ids = out.split('\n', Qt::SkipEmptyParts);
        if (!ids.isEmpty())
            return ids.first().toULongLong();
        QThread::msleep(50);
    }
    return 0;
}

int VisibleWindows(const QString& titlePattern)
{
    if (const Compositor* compositor = Wayland())
        return compositor->visibleWindows(titlePattern);
    return Run("xdotool", {"search", "--onlyvisible", "--name", titlePattern}).split('\n', Qt::SkipEmptyParts).size();
}

bool WindowExists(qulonglong window)
{
    if (const Compositor* compositor = Wayland())
        return compositor->windowExists(window);
    QProcess process;
    process.start("xwininfo", {"-id", QString::number(window)});
    process.waitForFinished(5000);
    return process.exitCode() == 0;
}

void Activate(qulonglong window)
{
    if (const Compositor* compositor = Wayland()) {
        compositor->activate(window);
        // As xdotool's --sync: until the compositor names it active.
        QElapsedTimer clock;
        clock.start();
        while (compositor->activeWindow() != window && clock.elapsed() < 5000)
            QThread::msleep(20);
        QThread::msleep(100);
        return;
    }
    Run("xdotool", {"windowactivate", "--sync", QString::number(window)}, 5000);
    QThread::msleep(100);
}

void Key(qulonglong window, const QString& keys)
{
    Activate(window);
    if (const Compositor* compositor = Wayland())
        compositor->typeKey(keys);
    else
        Run("xdotool", {"key", "--clearmodifiers", keys});
    QThread::msleep(100);
}

void TypeKey(const QString& keys)
{
    if (const Compositor* compositor = Wayland())
        return compositor->typeKey(keys);
    Run("xdotool", {"key", keys});
}

void TypeText(const QString& text)
{
    if (const Compositor* compositor = Wayland())
        return compositor->typeText(text);
    Run("xdotool", {"type", "--delay", "20", text});
}

qulonglong OpenByKey(qulonglong mainWindow, const QString& key, const QString& titlePattern)
{
    Key(mainWindow, key);
    if (const qulonglong window = FindWindow(titlePattern))
        return window;
    if (OnWayland()) {
        qWarning("%s opened no window matching %s; main window %llu, focused %llu", qPrintable(key),
                 qPrintable(titlePattern), mainWindow, ActiveWindow());
        return 0;
    }
    // Where the key went, for the failure: with no window manager there is no active window and
    // the focus follows the pointer.
    qWarning("%s opened no window matching %s; main window %llu, active %s, focus %s", qPrintable(key),
             qPrintable(titlePattern), mainWindow, qPrintable(Run("xdotool", {"getactivewindow"}).trimmed()),
             qPrintable(Run("xdotool", {"getwindowfocus"}).trimmed()));
    return 0;
}

qulonglong OpenOptions(qulonglong mainWindow)
{
    return OpenByKey(mainWindow, "F3", "^Options$");
}

qulonglong ActiveWindow()
{
    if (const Compositor* compositor = Wayland())
        return compositor->activeWindow();
    const QString out = Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}, 5000);
    const QRegularExpression id(R"(window id # (0x[0-9a-fA-F]+))");
    return id.match(out).captured(1).toULongLong(nullptr, 16);
}

bool WaitActive(qulonglong window, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (ActiveWindow() == window)
            return true;
        QThread::msleep(50);
    }
    qWarning("window %llu is not active under %s; the active one is %llu", window, qPrintable(WindowManager()),
             ActiveWindow());
    return false;
}

bool IsViewable(qulonglong window)
{
    if (const Compositor* compositor = Wayland())
        return compositor->isViewable(window);
    return Run("xwininfo", {"-id", QString::number(window)}).contains("Map State: IsViewable");
}

bool WaitGone(qulonglong window, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (!WindowExists(window))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QString Property(qulonglong window, const char* name)
{
    if (OnWayland()) {
        qWarning("%s is an X11 property; there is none on Wayland", name);
        return {};
    }
    return Run("xprop", {"-id", QString::number(window), QLatin1String(name)});
}

QString WindowManager()
{
    return qEnvironmentVariable("TOVREK_WM", QStringLiteral("openbox"));
}

namespace {

// The two numbers that xwininfo prints of the window after the two labels.
std::pair<int, int> WindowInfo(qulonglong window, const char* first, const char* second)
{
    const QString out = Run("xwininfo", {"-id", QString::number(window)});
    const auto number = [&](const char* label) {
        return QRegularExpression(QStringLiteral(R"(%1:\s+(-?\d+))").arg(QLatin1String(label)))
            .match(out)
            .captured(1)
            .toInt();
    };
    return {number(first), number(second)};
}

}  // namespace

QPoint WindowOrigin(qulonglong window)
{
    if (const Compositor* compositor = Wayland())
        return compositor->windowOrigin(window);
    const auto [x, y] = WindowInfo(window, "Absolute upper-left X", "Absolute upper-left Y");
    return {x, y};
}

QSize WindowSize(qulonglong window)
{
    if (const Compositor* compositor = Wayland())
        return compositor->windowSize(window);
    const auto [width, height] = WindowInfo(window, "Width", "Height");
    return {width, height};
}

QImage Screenshot()
{
    if (const Compositor* compositor = Wayland())
        return compositor->screenshot();
    QTemporaryDir dir;
    const QString path = dir.filePath("screen.png");
    Run("import", {"-window", "root", path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

void CloseWindow(qulonglong window)
{
    if (const Compositor* compositor = Wayland())
        return compositor->close(window);
    Run("wmctrl", {"-i", "-c", QString::number(window)});
}

QString WhyNoScreenshots()
{
    const Compositor* compositor = Wayland();
    return compositor ? compositor->whyNoScreenshots() : QString();
}

bool FillShown(const QImage& screen, QPoint client, int square)
{
    const QColor c(screen.pixel(client + testing::FillPixel(square)));
    return c.red() == 0 && c.blue() == 255;
}

int VisibleFills(const QImage& screen, QPoint client)
{
    int n = 0;
    for (int i = 0; i < 64; ++i)
        n += FillShown(screen, client, i);
    return n;
}

Program::Program(const QString& path, const QStringList& extraEnvironment, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : extraEnvironment)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(path, arguments);
    m_process.waitForStarted(10000);
}

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

qulonglong Program::mainWindow()
{
    // A program's first window may take a while on a machine busy with the rest of the suite (seen
    // beyond 15 s in a fresh root running every test at once); a missing one says what became of it.
    constexpr int kFirstWindowMs = 60000;
    if (!m_window)
        m_window = FindWindow("One Of Velnor's Programs", kFirstWindowMs);
    if (!m_window) {
        // What the program waits in (its threads' kernel wait channels), and what the display holds.
        QStringList waits;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(m_process.processId());
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile wchan(tasks + QLatin1Char('/') + task + QStringLiteral("/wchan"));
            if (wchan.open(QIODevice::ReadOnly))
                waits << QString::fromLatin1(wchan.readAll());
        }
        qWarning("no main window after %d s; the program %s (exit code %d), its threads waiting in: %s; "
                 "the display's windows: %s",
                 kFirstWindowMs / 1000, m_process.state() == QProcess::NotRunning ? "has ended" : "still runs",
                 m_process.exitCode(), qPrintable(waits.join(QLatin1Char(' '))),
                 qPrintable(OnWayland() ? Wayland()->windows() : Run("xwininfo", {"-root", "-children"}).left(3000)));
    }
    return m_window;
}

QPoint Program::clientOrigin(double scale)
{
    // The top grid line lies 36 px below the client area's top; look for its colour in a column
    // that crosses no vertical line.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        // Asked each time: GNOME Shell may move a window it has just shown once it knows its size.
        const QPoint window = WindowOrigin(mainWindow());
        const QImage screen = Screenshot();
        const int x = window.x() + qRound(45 * scale);
        for (int y = window.y(); y < qMin(screen.height(), window.y() + qRound(120 * scale)); ++y)
            if (screen.pixel(x, y) == qRgb(0, 0, 128)) {
                // Under GNOME Qt draws the title bar and border itself, inside the window's frame:
                // the client area's left edge lies 36 px left of where the grid line starts.
                int left = x;
                while (OnGnome() && left > window.x() && screen.pixel(left - 1, y) == qRgb(0, 0, 128))
                    --left;
                return {OnGnome() ? left - qRound(36 * scale) : window.x(), y - qRound(36 * scale)};
            }
        QThread::msleep(100);
    }
    return {-1, -1};
}

QString ProgramPath()
{
    return qEnvironmentVariable("TOVREK_PROGRAM");
}

}  // namespace tovrek::e2e
