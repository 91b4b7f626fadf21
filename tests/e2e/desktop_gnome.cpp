#include "tests/e2e/desktop_gnome.h"

#include "tests/e2e/compositor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace tovrek::e2e::gnome {

namespace {

// Calls a method on the session bus and returns its answer; nothing, with a warning, on an error.
std::optional<QList<QVariant>> Call(const QString& service, const QString& path, const QString& interface,
                                    const QString& method, const QList<QVariant>& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("%s.%s failed: %s", qPrintable(interface), qPrintable(method), qPrintable(reply.errorMessage()));
        return std::nullopt;
    }
    return reply.arguments();
}

// The shell's windows that belong to clients (not its own menus and tooltips), in the stacking
// order, bottom first: id, title, whether shown and focused, and the frame. A window is shown once
// the shell has placed it and put it on the stage, not when the client has only mapped it.
const char* const kWindows = R"js(
    global.display.sort_windows_by_stacking(
        global.get_window_actors().map(a => a.meta_window).filter(w => !w.is_override_redirect()))
    .map(w => {
        const f = w.get_frame_rect();
        const actor = w.get_compositor_private();
        return {id: w.get_id(), title: w.get_title() || '', focused: w.has_focus(),
                shown: w.showing_on_its_workspace() && !w.minimized && !!actor && actor.is_mapped(),
                x: f.x, y: f.y, width: f.width, height: f.height};
    }))js";

QJsonArray Windows()
{
    return QJsonDocument::fromJson(Eval(QLatin1String(kWindows)).toUtf8()).array();
}

std::optional<QJsonObject> Window(qulonglong window)
{
    for (const QJsonValue w : Windows())
        if (w.toObject().value("id").toInteger() == qint64(window))
            return w.toObject();
    return std::nullopt;
}

QRect Frame(qulonglong window)
{
    const std::optional<QJsonObject> w = Window(window);
    if (!w)
        return {};
    return {w->value("x").toInt(), w->value("y").toInt(), w->value("width").toInt(), w->value("height").toInt()};
}

void Keyboard(const QString& method, const QList<QVariant>& arguments)
{
    Call("org.tovrek.TestKeyboard", "/org/tovrek/TestKeyboard", "org.tovrek.TestKeyboard", method, arguments);
}

}  // namespace

QString Eval(const QString& code)
{
    const std::optional<QList<QVariant>> reply = Call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                                                      {code});
    if (!reply || reply->size() != 2)
        return {};
    if (!reply->at(0).toBool()) {
        qWarning("the shell refused to evaluate %s: %s", qPrintable(code.simplified().left(200)),
                 qPrintable(reply->at(1).toString()));
        return {};
    }
    return reply->at(1).toString();
}

qulonglong FindWindow(const QString& titlePattern, int timeoutMs)
{
    // Case-insensitive, as xdotool search matches names.
    const QRegularExpression title(titlePattern, QRegularExpression::CaseInsensitiveOption);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (const QJsonValue value : Windows()) {
            const QJsonObject w = value.toObject();
            if (w.value("shown").toBool() && title.match(w.value("title").toString()).hasMatch())
                return w.value("id").toInteger();
        }
        QThread::msleep(50);
    }
    return 0;
}

int VisibleWindows(const QString& titlePattern)
{
    const QRegularExpression title(titlePattern, QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (const QJsonValue value : Windows()) {
        const QJsonObject w = value.toObject();
        count += w.value("shown").toBool() && title.match(w.value("title").toString()).hasMatch();
    }
    return count;
}

bool WindowExists(qulonglong window)
{
    return Window(window).has_value();
}

void Activate(qulonglong window)
{
    // As a click on the window, or its choice in the overview: the shell activates it.
    Eval(QStringLiteral("{ const w = global.get_window_actors().map(a => a.meta_window)"
                        ".find(w => w.get_id() == %1); if (w) Main.activateWindow(w); !!w }")
             .arg(window));
}

void TypeKey(const QString& keys)
{
    Keyboard("Keys", {keys});
}

void TypeText(const QString& text)
{
    Keyboard("Text", {text, 20u});
}

qulonglong ActiveWindow()
{
    for (const QJsonValue w : Windows())
        if (w.toObject().value("focused").toBool())
            return w.toObject().value("id").toInteger();
    return 0;
}

bool IsViewable(qulonglong window)
{
    const std::optional<QJsonObject> w = Window(window);
    return w && w->value("shown").toBool();
}

QPoint WindowOrigin(qulonglong window)
{
    return Frame(window).topLeft();
}

QSize WindowSize(qulonglong window)
{
    return Frame(window).size();
}

QImage Screenshot()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("screen.png");
    const std::optional<QList<QVariant>> reply = Call("org.gnome.Shell", "/org/gnome/Shell/Screenshot",
                                                      "org.gnome.Shell.Screenshot", "Screenshot", {false, false, path});
    if (!reply || reply->isEmpty() || !reply->at(0).toBool())
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QList<qulonglong> Stacking()
{
    QList<qulonglong> windows;
    for (const QJsonValue w : Windows())
        if (w.toObject().value("shown").toBool())
            windows << w.toObject().value("id").toInteger();
    return windows;
}

void Close(qulonglong window)
{
    // As its close button: the shell asks the window to close.
    Eval(QStringLiteral("{ const w = global.get_window_actors().map(a => a.meta_window)"
                        ".find(w => w.get_id() == %1); if (w) w.delete(global.get_current_time()); !!w }")
             .arg(window));
}

}  // namespace tovrek::e2e::gnome

namespace tovrek::e2e {

const Compositor& Gnome()
{
    static const Compositor compositor{&gnome::FindWindow,
                                       &gnome::VisibleWindows,
                                       &gnome::WindowExists,
                                       &gnome::Activate,
                                       &gnome::TypeKey,
                                       &gnome::TypeText,
                                       &gnome::ActiveWindow,
                                       &gnome::IsViewable,
                                       &gnome::WindowOrigin,
                                       &gnome::WindowSize,
                                       &gnome::Screenshot,
                                       &gnome::Close,
                                       [] { return QString(); },
                                       [] { return gnome::Eval("global.get_window_actors().map(a => a.meta_window.title)"); }};
    return compositor;
}

}  // namespace tovrek::e2e
