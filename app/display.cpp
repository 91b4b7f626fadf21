#include "app/display.h"

#include <QStringList>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/quoting.h"
#include "desktop/x11.h"
#include "program/translations.h"

namespace tovrek {

namespace {

enum class Reach { Unset, Unreachable, Reachable };

QString Env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Qt tries the platforms of -platform, else of QT_QPA_PLATFORM, in order; Debian's Qt tries Wayland
// and then X when neither is given.
QString RequestedPlatforms(const QString& platform)
{
    QString requested = platform.isEmpty() ? Env("QT_QPA_PLATFORM") : platform;
    return requested.isEmpty() ? QStringLiteral("wayland;xcb") : requested;
}

Reach ReachX(const QString& name)
{
    if (name.isEmpty())
        return Reach::Unset;
    return x11::ServerAnswers(name.toLocal8Bit().constData()) ? Reach::Reachable : Reach::Unreachable;
}

bool ConnectsUnixSocket(const QByteArray& path)
{
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// As the Wayland client library finds its compositor: a socket handed over in WAYLAND_SOCKET, or
// WAYLAND_DISPLAY (wayland-0 when unset) as a path or a name in XDG_RUNTIME_DIR.
Reach ReachWayland(const QString& name)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return Reach::Reachable;
    const QString socketName = name.isEmpty() ? QStringLiteral("wayland-0") : name;
    const QString runtimeDir = Env("XDG_RUNTIME_DIR");
    QString path = socketName;
    if (!socketName.startsWith(QLatin1Char('/'))) {
        if (runtimeDir.isEmpty())
            return name.isEmpty() ? Reach::Unset : Reach::Unreachable;
        path = runtimeDir + QLatin1Char('/') + socketName;
    }
    if (ConnectsUnixSocket(path.toLocal8Bit()))
        return Reach::Reachable;
    return name.isEmpty() ? Reach::Unset : Reach::Unreachable;
}

QtMessageHandler g_previousHandler = nullptr;
QByteArray g_requestedPlatform;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg)
        return g_previousHandler(type, context, message);
    std::fprintf(stderr,
                 "tovrek: Qt could not start the window system \"%s\" (see above); check -platform, "
                 "QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek's source tree\n",
                 g_requestedPlatform.constData());
    std::_Exit(1);
}

}  // namespace

PlatformFailureGuard::PlatformFailureGuard(const QString& platform)
{
    g_requestedPlatform = Quoted(RequestedPlatforms(platform)).toLocal8Bit();
    g_previousHandler = qInstallMessageHandler(OnQtMessage);
}

PlatformFailureGuard::~PlatformFailureGuard()
{
    qInstallMessageHandler(g_previousHandler);
}

std::optional<QString> MissingDisplay(const QString& platform, const QString& display)
{
    const QString requested = RequestedPlatforms(platform);
    bool wantsX = false;
    bool wantsWayland = false;
    for (const QString& entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb"))
            wantsX = true;
        else if (name.startsWith(QLatin1String("wayland")))
            wantsWayland = true;
        else
            return std::nullopt;  // offscreen, vnc, eglfs, ...: no display server to look for
    }

    // Wayland first, as Qt tries it: in a Wayland session an X connection could start XWayland.
    const QString waylandName = Env("WAYLAND_DISPLAY");
    const Reach wayland = wantsWayland ? ReachWayland(waylandName) : Reach::Unset;
    if (wayland == Reach::Reachable)
        return std::nullopt;
    const QString xName = display.isEmpty() ? Env("DISPLAY") : display;
    const Reach x = wantsX ? ReachX(xName) : Reach::Unset;
    if (x == Reach::Reachable)
        return std::nullopt;

    QStringList missing;
    QStringList variables;
    const auto note = [&](Reach reach, const char* server, const char* variable, const QString& name) {
        const QString serverName = QLatin1String(server);
        const QString variableName = QLatin1String(variable);
        missing
            << (reach == Reach::Unset
                    ? Translated("Display", "no %1 display (%2 is not set)").arg(serverName, variableName)
                    : Translated("Display", "the %1 display \"%2\" cannot be reached").arg(serverName, Quoted(name)));
        variables << variableName;
    };
    if (wantsX)
        note(x, "X", "DISPLAY", xName);
    if (wantsWayland)
        note(wayland, "Wayland", "WAYLAND_DISPLAY", waylandName);
    return Translated("Display",
                      "tovrek: %1; set %2 to a running display, or run script/run from Tovrek's source tree, "
                      "which starts a virtual one")
        .arg(missing.join(Translated("Display", " and ")), variables.join(Translated("Display", " or ")));
}

}  // namespace tovrek
