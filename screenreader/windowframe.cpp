#include "screenreader/windowframe.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QWindow>

namespace tovrek {

namespace {

const QString kGnomeLike = QStringLiteral("adwaita");

// Qt installs its decorations as plugins of this kind; the GNOME-like one came with Qt 6.8.
bool GnomeLikeDecorationInstalled()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/wayland-decoration-client"));
    return !plugins.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty();
#else
    return false;
#endif
}

}  // namespace

QString ChosenDecoration(const QString& requested, const QString& desktops, bool gnomeLikeInstalled)
{
    // As QWaylandWindow::createDecoration does (qtwayland 6.8, src/client/qwaylandwindow.cpp).
    const bool gnome = desktops.split(QLatin1Char(':')).contains(QLatin1String("GNOME"));
    if (requested == QLatin1String("bradient"))
        return requested;
    if ((requested == kGnomeLike || requested == QLatin1String("gnome")) && gnomeLikeInstalled)
        return kGnomeLike;
    return gnome && gnomeLikeInstalled ? kGnomeLike : QStringLiteral("bradient");
}

QMargins DecorationShadow(const QString& decoration, bool stretched)
{
    // qtwayland 6.8, src/plugins/decorations/adwaita/qwaylandadwaitadecoration.cpp: ceShadowsWidth.
    constexpr int kGnomeLikeShadow = 10;
    if (decoration != kGnomeLike || stretched)
        return {};
    return {kGnomeLikeShadow, kGnomeLikeShadow, kGnomeLikeShadow, kGnomeLikeShadow};
}

QPoint ClientOffsetInFrame(const QString& platform, const QMargins& frame, const QMargins& shadow)
{
    if (!platform.startsWith(QLatin1String("wayland")) || frame.isNull())
        return {};
    return {frame.left() - shadow.left(), frame.top() - shadow.top()};
}

QPoint ClientOffsetInFrame(const QWindow* window)
{
    if (!window)
        return {};
    const QString platform = QGuiApplication::platformName();
    if (!platform.startsWith(QLatin1String("wayland")))
        return {};
    static const QString decoration =
        ChosenDecoration(qEnvironmentVariable("QT_WAYLAND_DECORATION"), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                         GnomeLikeDecorationInstalled());
    const bool stretched = window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    return ClientOffsetInFrame(platform, window->frameMargins(), DecorationShadow(decoration, stretched));
}

}  // namespace tovrek
