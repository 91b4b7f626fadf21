#include "app/display.h"

#include <QScopeGuard>
#include <QStringList>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/quoting.h"
#include "desktop/x11.h"
#include "program/translations.h"

namespace tovrek {

namespace {

enum class Reach { Unset, Unreachable, Silent, Reachable };

// How long a display server has to answer the program's first request. A server that takes the
// connection and never answers would otherwise hold the program (and Qt after it) for good.
constexpr std::chrono::seconds kPatience{5};

QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Qt tries the platforms of -platform, else of QT_QPA_PLATFORM, in order; Debian's Qt tries Wayland
// and then X when neither is given.
QString requestedPlatforms(const QString& platform)
{
    QString requested = platform.isEmpty() ? env("QT_QPA_PLATFORM") : platform;
    return requested.isEmpty() ? QStringLiteral("wayland;xcb") : requested;
}

Reach reachX(const QString& name)
{
    if (name.isEmpty())
        return Reach::Unset;
    switch (x11::askServer(name.toLocal8Bit().constData(), kPatience)) {
    case x11::ServerReply::Answers:
        return Reach::Reachable;
    case x11::ServerReply::Silent:
        return Reach::Silent;
    case x11::ServerReply::Refuses:
        break;
    }
    return Reach::Unreachable;
}

// Connects to the compositor's socket and asks it for a wl_display.sync: a compositor answers
// with the callback's done event (and the callback's delete_id). Whatever it sends back counts;
// the connection is closed unread.
Reach askCompositor(const QByteArray& path)
{
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return Reach::Unreachable;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reach::Unreachable;
    const auto closeSocket = qScopeGuard([fd] { close(fd); });
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // A connection to a compositor whose backlog is full waits (for the send time-out at most)
    // until the compositor takes one.
    const timeval sendPatience{static_cast<time_t>(kPatience.count()), 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendPatience, sizeof sendPatience);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno == EAGAIN ? Reach::Silent : Reach::Unreachable;
    // The request in the wire format: the object (wl_display is 1), the message's size in bytes
    // and its opcode (sync is 0), then the new callback's id.
    const std::uint32_t sync[3] = {1, 12u << 16 | 0u, 2};
    if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return Reach::Unreachable;
    pollfd answering{fd, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int ready = poll(&answering, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready == 0)
            return Reach::Silent;
        if (ready > 0 || errno != EINTR)
            break;
    }
    char answer[32];
    return recv(fd, answer, sizeof answer, 0) > 0 ? Reach::Reachable : Reach::Unreachable;
}

// The compositor's socket as the Wayland client library finds it: WAYLAND_DISPLAY (wayland-0 when
// unset) as a path or a name in XDG_RUNTIME_DIR; empty where the name needs a runtime folder that
// is not set.
QString waylandSocket(const QString& name)
{
    const QString socketName = name.isEmpty() ? QStringLiteral("wayland-0") : name;
    if (socketName.startsWith(QLatin1Char('/')))
        return socketName;
    const QString runtimeDir = env("XDG_RUNTIME_DIR");
    return runtimeDir.isEmpty() ? QString() : runtimeDir + QLatin1Char('/') + socketName;
}

// A socket handed over in WAYLAND_SOCKET is the client's own connection, already made: nothing is
// asked on it, since a request of ours would take the object id the client library takes next.
Reach reachWayland(const QString& name)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return Reach::Reachable;
    const QString path = waylandSocket(name);
    const Reach reach = path.isEmpty() ? Reach::Unreachable : askCompositor(path.toLocal8Bit());
    // Without WAYLAND_DISPLAY, only a compositor that answers at wayland-0 counts: none there is
    // no display set.
    return name.isEmpty() && reach == Reach::Unreachable ? Reach::Unset : reach;
}

QtMessageHandler g_previousHandler = nullptr;
QByteArray g_requestedPlatform;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg)
        return g_previousHandler(type, context, message);
    const QString line = translated("Display",
                                    "tovrek: Qt could not start the window system \"%1\" (see above); check -platform, "
                                    "QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or run script/run from Tovrek's "
                                    "source tree")
                             .arg(QString::fromLocal8Bit(g_requestedPlatform));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::_Exit(1);
}

}  // namespace

PlatformFailureGuard::PlatformFailureGuard(const QString& platform)
{
    g_requestedPlatform = quoted(requestedPlatforms(platform)).toLocal8Bit();
    g_previousHandler = qInstallMessageHandler(onQtMessage);
}

PlatformFailureGuard::~PlatformFailureGuard()
{
    qInstallMessageHandler(g_previousHandler);
}

std::optional<QString> missingDisplay(const QString& platform, const QString& display)
{
    // The display servers in the order Qt tries them.
    enum class Server { X, Wayland };
    QList<Server> servers;
    for (const QString& entry : requestedPlatforms(platform).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb"))
            servers << Server::X;
        else if (name.startsWith(QLatin1String("wayland")))
            servers << Server::Wayland;
        else
            return std::nullopt;  // offscreen, vnc, eglfs, ...: no display server to look for
    }

    const QString waylandName = env("WAYLAND_DISPLAY");
    const QString xName = display.isEmpty() ? env("DISPLAY") : display;
    std::optional<Reach> x;
    std::optional<Reach> wayland;
    for (const Server server : servers) {
        std::optional<Reach>& reach = server == Server::X ? x : wayland;
        if (reach)
            continue;
        reach = server == Server::X ? reachX(xName) : reachWayland(waylandName);
        if (*reach == Reach::Reachable)
            return std::nullopt;
        // Qt would wait for that one for good, and never try the next.
        if (*reach == Reach::Silent)
            break;
    }

    QStringList missing;
    QStringList variables;
    const auto note = [&](Reach reach, const char* server, const char* variable, const QString& name) {
        const QString serverName = QLatin1String(server);
        const QString variableName = QLatin1String(variable);
        switch (reach) {
        case Reach::Unset:
            missing << translated("Display", "no %1 display (%2 is not set)").arg(serverName, variableName);
            break;
        case Reach::Silent:
            missing << translated("Display", "the %1 display \"%2\" does not answer").arg(serverName, quoted(name));
            break;
        case Reach::Unreachable:
        case Reach::Reachable:
            missing << translated("Display", "the %1 display \"%2\" cannot be reached").arg(serverName, quoted(name));
            break;
        }
        variables << variableName;
    };
    if (x)
        note(*x, "X", "DISPLAY", xName);
    if (wayland)
        note(*wayland, "Wayland", "WAYLAND_DISPLAY", waylandName.isEmpty() ? QStringLiteral("wayland-0") : waylandName);
    return translated("Display",
                      "tovrek: %1; set %2 to a running display, or run script/run from Tovrek's source tree, "
                      "which starts a virtual one")
        .arg(missing.join(translated("Display", " and ")), variables.join(translated("Display", " or ")));
}

}  // namespace tovrek
