// Drives the program natively on Wayland under sway: windows from swaymsg's tree (a view's con
// id is its window id), keys through wtype's virtual keyboard, screenshots through grim.
// desktop.cpp hands its calls here when TOVREK_WM is sway.

#include "tests/e2e/compositor.h"
#include "tests/e2e/desktop.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <optional>

namespace tovrek::e2e::sway {

namespace {

// Runs a command to its end and returns its standard output; nothing, with a warning saying why,
// if it fails.
std::optional<QByteArray> Call(const QString& program, const QStringList& arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

QJsonObject Tree()
{
    const std::optional<QByteArray> out = Call("swaymsg", {"-t", "get_tree", "--raw"});
    return out ? QJsonDocument::fromJson(*out).object() : QJsonObject();
}

// Calls visit with each view (a node that holds a client's surface) of the tree, in the tree's
// order, tiled and floating ones alike, until visit returns true.
bool FindView(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& visit)
{
    if (node.contains("shell") && visit(node))
        return true;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (FindView(child.toObject(), visit))
                return true;
    return false;
}

std::optional<QJsonObject> View(qulonglong window)
{
    std::optional<QJsonObject> found;
    FindView(Tree(), [&](const QJsonObject& view) {
        if (view.value("id").toInteger() != qint64(window))
            return false;
        found = view;
        return true;
    });
    return found;
}

QRect Rect(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return {rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt()};
}

// The client area on the screen: window_rect is given relative to the view's rect, which holds
// the borders; the title bar lies above the rect. A window of a fixed size that sway has given a
// larger place (tiled, or resized by a command) keeps its size, which geometry holds, and sway
// draws it in the middle of that place (to within a pixel where the difference is odd).
QRect ClientArea(qulonglong window)
{
    const std::optional<QJsonObject> view = View(window);
    if (!view)
        return {};
    const QRect rect = Rect(view->value("rect"));
    const QRect place = Rect(view->value("window_rect")).translated(rect.topLeft());
    const QSize own = Rect(view->value("geometry")).size().boundedTo(place.size());
    if (own.isEmpty())
        return place;
    return {place.topLeft() + QPoint((place.width() - own.width()) / 2, (place.height() - own.height()) / 2), own};
}

}  // namespace

qulonglong FindWindow(const QString& titlePattern, int timeoutMs)
{
    // Case-insensitive, as xdotool search matches names.
    const QRegularExpression title(titlePattern, QRegularExpression::CaseInsensitiveOption);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        qulonglong found = 0;
        FindView(Tree(), [&](const QJsonObject& view) {
            if (!view.value("visible").toBool() || !title.match(view.value("name").toString()).hasMatch())
                return false;
            found = view.value("id").toInteger();
            return true;
        });
        if (found)
            return found;
        QThread::msleep(50);
    }
    return 0;
}

int VisibleWindows(const QString& titlePattern)
{
    const QRegularExpression title(titlePattern, QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    FindView(Tree(), [&](const QJsonObject& view) {
        count += view.value("visible").toBool() && title.match(view.value("name").toString()).hasMatch();
        return false;
    });
    return count;
}

bool WindowExists(qulonglong window)
{
    return View(window).has_value();
}

void Activate(qulonglong window)
{
    Call("swaymsg", {QString("[con_id=%1]").arg(window), "focus"});
}

void TypeKey(const QString& keys)
{
    Call("wtype", WtypeKeys(keys));
}

void TypeText(const QString& text)
{
    Call("wtype", {"-d", "20", "--", text});
}

qulonglong ActiveWindow()
{
    qulonglong active = 0;
    FindView(Tree(), [&](const QJsonObject& view) {
        if (!view.value("focused").toBool())
            return false;
        active = view.value("id").toInteger();
        return true;
    });
    return active;
}

bool IsViewable(qulonglong window)
{
    const std::optional<QJsonObject> view = View(window);
    return view && view->value("visible").toBool();
}

QPoint WindowOrigin(qulonglong window)
{
    return ClientArea(window).topLeft();
}

QSize WindowSize(qulonglong window)
{
    return ClientArea(window).size();
}

QImage Screenshot()
{
    const std::optional<QByteArray> png = Call("grim", {"-t", "png", "-"});
    return png ? QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

void Close(qulonglong window)
{
    Run("swaymsg", {QStringLiteral("[con_id=%1]").arg(window), "kill"});
}

}  // namespace tovrek::e2e::sway

namespace tovrek::e2e {

const Compositor& Sway()
{
    static const Compositor compositor{
        &sway::FindWindow,        &sway::VisibleWindows,
        &sway::WindowExists,      &sway::Activate,
        &sway::TypeKey,           &sway::TypeText,
        &sway::ActiveWindow,      &sway::IsViewable,
        &sway::WindowOrigin,      &sway::WindowSize,
        &sway::Screenshot,        &sway::Close,
        [] { return QString(); }, [] { return Run("swaymsg", {"-t", "get_tree"}).left(3000); }};
    return compositor;
}

}  // namespace tovrek::e2e
