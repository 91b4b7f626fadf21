// kwin-control: what swaymsg, wtype and grim are to the tests under sway, for KWin on Wayland. It
// reaches the KWin of WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS:
//   kwin-control windows                     the managed windows, one JSON object a line
//   kwin-control activate|close FILTER...    activates or closes the windows that match; exit 1 if none
//       FILTER: --id ID (as windows prints it), --pid PID, --title REGEX (case-insensitive)
//   kwin-control keys ARGS...                types keys as wtype does: -k KEY taps a key, -M MOD and
//       -m MOD press and release a modifier, -d MS waits between keys, any other word is typed
//   kwin-control hold                        keeps a keyboard on the seat until it is ended
//   kwin-control screenshot                  the whole screen as PNG on standard output
//   kwin-control compositing                 how KWin composites: none, gl2, gles, qpainter, ...
// Windows come from a KWin script over its scripting D-Bus interface, whose answer comes back by
// callDBus; keys through KWin's fake input protocol (org_kde_kwin_fake_input, offered to every
// client when KWin runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1); the screen through
// org.kde.KWin.ScreenShot2.

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "fake-input-client-protocol.h"
// After the header, whose declaration gives the interface's definition C linkage. GCC takes the
// hidden visibility that the code gives that definition for a second, ignored attribute.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include "fake-input-client-protocol.c"
#pragma GCC diagnostic pop

namespace {

void Fail(const QString& message)
{
    std::fprintf(stderr, "kwin-control: %s\n", qPrintable(message));
    std::exit(1);
}

// ---- Windows, through a script that KWin runs ----

// Receives the script's answer: KWin's callDBus calls Result on this program's bus connection.
class Answer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tovrek.KWinControl")
public:
    std::optional<QString> text;
public slots:
    Q_SCRIPTABLE void Result(const QString& value) { text = value; }
};

// The script's part that finds the windows: KWin 5 names them clients and the active one
// activeClient, KWin 6 windows and activeWindow. A window's client area is clientGeometry in
// KWin 6; KWin 5 has none by that name, and its bufferGeometry is the client's surface, which is
// the client area where the server draws the decoration.
const char* const kWindowsScript = R"js(
const list = workspace.windowList ? workspace.windowList() : workspace.clientList();
const active = () => (workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient);
const activate = (w) => { if (workspace.activeWindow !== undefined) workspace.activeWindow = w; else workspace.activeClient = w; };
const idOf = (w) => String(w.internalId).replace(/[{}-]/g, "").slice(0, 16);
const describe = (w) => {
    const area = w.clientGeometry || w.bufferGeometry;
    return { id: idOf(w), title: w.caption, pid: w.pid,
             x: Math.round(area.x), y: Math.round(area.y), width: Math.round(area.width), height: Math.round(area.height),
             visible: !w.minimized && !w.hidden && !w.deleted, active: w === active() };
};
const managed = list.filter((w) => w.managed !== false && (w.normalWindow || w.dialog));
)js";

QString RunScript(const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        Fail(QStringLiteral("no session bus"));
    Answer answer;
    if (!bus.registerObject(QStringLiteral("/Answer"), &answer, QDBusConnection::ExportScriptableSlots))
        Fail(QStringLiteral("cannot register the answer's object on the bus"));

    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kwin-control-XXXXXX.js"));
    if (!file.open())
        Fail(QStringLiteral("cannot write the script"));
    const QString reply = QStringLiteral("const answer = (value) => callDBus(\"%1\", \"/Answer\", "
                                         "\"org.tovrek.KWinControl\", \"Result\", JSON.stringify(value));\n")
                              .arg(bus.baseService());
    file.write(kWindowsScript);
    file.write(reply.toUtf8());
    file.write(body.toUtf8());
    file.close();

    QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                             QStringLiteral("org.kde.kwin.Scripting"), bus);
    const QString plugin = QStringLiteral("kwin-control-%1").arg(QCoreApplication::applicationPid());
    const QDBusReply<int> id = scripting.call(QStringLiteral("loadScript"), file.fileName(), plugin);
    if (!id.isValid() || id.value() < 0)
        Fail(QStringLiteral("KWin did not load the script: %1").arg(id.error().message()));
    // Runs the scripts loaded and not yet running: this one (Scripting.start in KWin 5 and 6 alike).
    scripting.call(QStringLiteral("start"));
    QElapsedTimer clock;
    clock.start();
    while (!answer.text && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    scripting.call(QStringLiteral("unloadScript"), plugin);
    if (!answer.text)
        Fail(QStringLiteral("KWin's script gave no answer"));
    return *answer.text;
}

int Windows()
{
    const QJsonArray windows =
        QJsonDocument::fromJson(RunScript(QStringLiteral("answer(managed.map(describe));")).toUtf8()).array();
    for (const QJsonValue window : windows)
        std::printf("%s\n", QJsonDocument(window.toObject()).toJson(QJsonDocument::Compact).constData());
    return 0;
}

int OnMatching(const QString& action, const QStringList& filter)
{
    QJsonObject match;
    for (int i = 0; i + 1 < filter.size(); i += 2) {
        const QString& name = filter[i];
        const QString& value = filter[i + 1];
        if (name == QLatin1String("--id"))
            match.insert(QStringLiteral("id"), value);
        else if (name == QLatin1String("--pid"))
            match.insert(QStringLiteral("pid"), value.toInt());
        else if (name == QLatin1String("--title"))
            match.insert(QStringLiteral("title"), value);
        else
            Fail(QStringLiteral("unknown filter %1").arg(name));
    }
    if (filter.size() % 2)
        Fail(QStringLiteral("a filter without its value"));
    const QString act = action == QLatin1String("activate") ? QStringLiteral("activate(w)")
                                                            : QStringLiteral("w.closeWindow()");
    const QString body = QStringLiteral(R"js(
const match = %1;
const title = match.title === undefined ? null : new RegExp(match.title, "i");
const chosen = managed.filter((w) => (match.id === undefined || idOf(w) === match.id) &&
                                     (match.pid === undefined || w.pid === match.pid) &&
                                     (title === null || title.test(w.caption)));
for (const w of chosen) %2;
answer(chosen.length);
)js")
                             .arg(QString::fromUtf8(QJsonDocument(match).toJson(QJsonDocument::Compact)), act);
    return RunScript(body).toInt() > 0 ? 0 : 1;
}

// ---- Keys, through KWin's fake input ----

struct FakeInput {
    wl_display* display = nullptr;
    org_kde_kwin_fake_input* input = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* fake = static_cast<FakeInput*>(data);
    // keyboard_key came with version 4.
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake->input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

FakeInput ConnectFakeInput()
{
    FakeInput fake;
    fake.display = wl_display_connect(nullptr);
    if (!fake.display)
        Fail(QStringLiteral("cannot connect to the Wayland display %1").arg(qEnvironmentVariable("WAYLAND_DISPLAY")));
    static const wl_registry_listener listener = {Global, GlobalRemove};
    wl_registry* registry = wl_display_get_registry(fake.display);
    wl_registry_add_listener(registry, &listener, &fake);
    wl_display_roundtrip(fake.display);
    if (!fake.input)
        Fail(QStringLiteral("the compositor offers no org_kde_kwin_fake_input of version 4 "
                            "(KWin offers it to every client with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1)"));
    org_kde_kwin_fake_input_authenticate(fake.input, "kwin-control", "keys for end-to-end tests");
    wl_display_roundtrip(fake.display);
    return fake;
}

// The evdev key that an XKB key name or a character is on in the US layout, and whether it needs
// Shift.
struct KeyCode {
    int code = -1;
    bool shift = false;
};

KeyCode Lookup(const QString& name)
{
    static const QHash<QString, int> named = {
        {"Return", KEY_ENTER},
        {"KP_Enter", KEY_KPENTER},
        {"Escape", KEY_ESC},
        {"Tab", KEY_TAB},
        {"space", KEY_SPACE},
        {"BackSpace", KEY_BACKSPACE},
        {"Delete", KEY_DELETE},
        {"Insert", KEY_INSERT},
        {"Home", KEY_HOME},
        {"End", KEY_END},
        {"Prior", KEY_PAGEUP},
        {"Page_Up", KEY_PAGEUP},
        {"Next", KEY_PAGEDOWN},
        {"Page_Down", KEY_PAGEDOWN},
        {"Left", KEY_LEFT},
        {"Right", KEY_RIGHT},
        {"Up", KEY_UP},
        {"Down", KEY_DOWN},
        {"minus", KEY_MINUS},
        {"equal", KEY_EQUAL},
        {"period", KEY_DOT},
        {"comma", KEY_COMMA},
        {"slash", KEY_SLASH},
        {"semicolon", KEY_SEMICOLON},
        {"apostrophe", KEY_APOSTROPHE},
        {"Menu", KEY_COMPOSE},
        {"shift", KEY_LEFTSHIFT},
        {"Shift_L", KEY_LEFTSHIFT},
        {"ctrl", KEY_LEFTCTRL},
        {"Control_L", KEY_LEFTCTRL},
        {"alt", KEY_LEFTALT},
        {"Alt_L", KEY_LEFTALT},
        {"logo", KEY_LEFTMETA},
        {"Super_L", KEY_LEFTMETA},
    };
    if (const auto it = named.constFind(name); it != named.constEnd())
        return {*it, false};
    static const QRegularExpression function(QStringLiteral("^F([1-9]|1[0-2])$"));
    if (const QRegularExpressionMatch m = function.match(name); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return {n <= 10 ? KEY_F1 + n - 1 : KEY_F11 + n - 11, false};
    }
    if (name.size() != 1)
        return {};
    static const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int firsts[] = {KEY_Q, KEY_A, KEY_Z};
    const QChar c = name.front();
    const char lower = char(c.toLower().toLatin1());
    for (int row = 0; row < 3; ++row)
        if (const char* at = lower ? std::strchr(rows[row], lower) : nullptr)
            return {firsts[row] + int(at - rows[row]), c.isUpper()};
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
        return {KEY_1 + c.unicode() - '1', false};
    if (c == QLatin1Char('0'))
        return {KEY_0, false};
    static const QHash<QChar, KeyCode> punctuation = {
        {' ', {KEY_SPACE}},       {'-', {KEY_MINUS}},           {'.', {KEY_DOT}},
        {',', {KEY_COMMA}},       {'/', {KEY_SLASH}},           {'=', {KEY_EQUAL}},
        {';', {KEY_SEMICOLON}},   {'\'', {KEY_APOSTROPHE}},     {'_', {KEY_MINUS, true}},
        {'+', {KEY_EQUAL, true}}, {':', {KEY_SEMICOLON, true}}, {'!', {KEY_1, true}},
    };
    return punctuation.value(c);
}

KeyCode LookupOrFail(const QString& name)
{
    const KeyCode key = Lookup(name);
    if (key.code < 0)
        Fail(QStringLiteral("no key named %1").arg(name));
    return key;
}

int Keys(const QStringList& arguments)
{
    FakeInput fake = ConnectFakeInput();
    int delayMs = 0;
    const auto send = [&](int code, bool pressed) {
        org_kde_kwin_fake_input_keyboard_key(fake.input, uint32_t(code),
                                             pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        wl_display_roundtrip(fake.display);
    };
    const auto tap = [&](const KeyCode& key) {
        if (key.shift)
            send(KEY_LEFTSHIFT, true);
        send(key.code, true);
        send(key.code, false);
        if (key.shift)
            send(KEY_LEFTSHIFT, false);
        if (delayMs)
            QThread::msleep(delayMs);
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        const bool takesValue = word == QLatin1String("-k") || word == QLatin1String("-M") ||
                                word == QLatin1String("-m") || word == QLatin1String("-d");
        if (takesValue && i + 1 >= arguments.size())
            Fail(QStringLiteral("%1 without its value").arg(word));
        if (word == QLatin1String("-k"))
            tap(LookupOrFail(arguments[++i]));
        else if (word == QLatin1String("-M"))
            send(LookupOrFail(arguments[++i]).code, true);
        else if (word == QLatin1String("-m"))
            send(LookupOrFail(arguments[++i]).code, false);
        else if (word == QLatin1String("-d"))
            delayMs = arguments[++i].toInt();
        else if (word != QLatin1String("--"))
            for (const QChar c : word)
                tap(LookupOrFail(QString(c)));
    }
    wl_display_disconnect(fake.display);
    return 0;
}

volatile std::sig_atomic_t g_ended = 0;

int Hold()
{
    // Each call of keys adds a keyboard of its own for its keys and takes it away when it ends;
    // this one stays, so that the seat never loses its keyboard between two calls and the program
    // its wl_keyboard.
    FakeInput fake = ConnectFakeInput();
    std::signal(SIGTERM, [](int) { g_ended = 1; });
    std::signal(SIGINT, [](int) { g_ended = 1; });
    // A key that no program reads makes KWin add the device's keyboard to the seat.
    org_kde_kwin_fake_input_keyboard_key(fake.input, KEY_LEFTSHIFT, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fake.input, KEY_LEFTSHIFT, WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(fake.display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!g_ended && wl_display_dispatch(fake.display) >= 0) {
    }
    wl_display_disconnect(fake.display);
    return 0;
}

// ---- The screen, through ScreenShot2 ----

int Screenshot()
{
    int fds[2];
    if (pipe(fds) != 0)
        Fail(QStringLiteral("no pipe"));
    // KWin writes the image into the pipe after its answer: read it meanwhile, to its end.
    QByteArray data;
    std::thread reader([&] {
        char buffer[65536];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        close(fds[0]);
    });
    QDBusInterface screenshot(QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                              QStringLiteral("org.kde.KWin.ScreenShot2"), QDBusConnection::sessionBus());
    const QVariantMap options = {{QStringLiteral("include-cursor"), false},
                                 {QStringLiteral("native-resolution"), true}};
    const QDBusReply<QVariantMap> reply = screenshot.call(QStringLiteral("CaptureWorkspace"), options,
                                                          QVariant::fromValue(QDBusUnixFileDescriptor(fds[1])));
    close(fds[1]);
    reader.join();
    if (!reply.isValid())
        Fail(QStringLiteral("no screenshot: %1").arg(reply.error().message()));
    const QVariantMap image = reply.value();
    const int width = image.value(QStringLiteral("width")).toInt();
    const int height = image.value(QStringLiteral("height")).toInt();
    const int stride = image.value(QStringLiteral("stride")).toInt();
    const auto format = QImage::Format(image.value(QStringLiteral("format")).toInt());
    if (width <= 0 || height <= 0 || data.size() < qsizetype(stride) * height)
        Fail(QStringLiteral("a screenshot of %1x%2 in %3 bytes").arg(width).arg(height).arg(data.size()));
    const QImage screen(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, format);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    screen.save(&buffer, "PNG");
    std::fwrite(png.constData(), 1, size_t(png.size()), stdout);
    return 0;
}

// KWin's screenshots need OpenGL compositing; KWin 6 without a render node composites with
// QPainter and offers none.
int Compositing()
{
    QDBusInterface compositor(QStringLiteral("org.kde.KWin"), QStringLiteral("/Compositor"),
                              QStringLiteral("org.kde.kwin.Compositing"), QDBusConnection::sessionBus());
    const QVariant type = compositor.property("compositingType");
    if (!type.isValid())
        Fail(QStringLiteral("KWin does not say how it composites: %1").arg(compositor.lastError().message()));
    std::printf("%s\n", qPrintable(type.toString()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == QLatin1String("windows"))
        return Windows();
    if (command == QLatin1String("activate") || command == QLatin1String("close"))
        return OnMatching(command, arguments);
    if (command == QLatin1String("keys"))
        return Keys(arguments);
    if (command == QLatin1String("hold"))
        return Hold();
    if (command == QLatin1String("screenshot"))
        return Screenshot();
    if (command == QLatin1String("compositing"))
        return Compositing();
    std::fprintf(stderr, "Usage: kwin-control windows | activate|close [--id ID] [--pid PID] [--title REGEX] | "
                         "keys ARGS... | hold | screenshot | compositing\n");
    return 2;
}

#include "kwin_control.moc"
