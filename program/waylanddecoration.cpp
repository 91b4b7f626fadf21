#include "program/waylanddecoration.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QVersionNumber>

namespace tovrek {

QString chosenDecoration(const QString& requested, const QString& desktops, bool gnomeLikeInstalled)
{
    const QString plain = QLatin1String(kPlainDecoration);
    const QString gnomeLike = QLatin1String(kGnomeLikeDecoration);
    if (requested == plain)
        return plain;
    if ((requested == gnomeLike || requested == QLatin1String("gnome")) && gnomeLikeInstalled)
        return gnomeLike;
    const bool gnome = desktops.split(QLatin1Char(':')).contains(QLatin1String("GNOME"));
    return gnome && gnomeLikeInstalled ? gnomeLike : plain;
}

QString chosenDecoration()
{
    return chosenDecoration(qEnvironmentVariable("QT_WAYLAND_DECORATION"), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                            gnomeLikeDecorationInstalled());
}

bool gnomeLikeDecorationInstalled()
{
    static const bool installed = [] {
        if (QLibraryInfo::version() < QVersionNumber(6, 8))
            return false;
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/wayland-decoration-client"));
        return !plugins.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty();
    }();
    return installed;
}

QMargins decorationShadow(const QString& decoration, bool stretched)
{
    constexpr int kGnomeLikeShadow = 10;
    if (decoration != QLatin1String(kGnomeLikeDecoration) || stretched)
        return {};
    return {kGnomeLikeShadow, kGnomeLikeShadow, kGnomeLikeShadow, kGnomeLikeShadow};
}

bool buttonLayoutHasClose(const QString& layout)
{
    // Qt's GNOME-like decoration reads the side that holds "close" (or else the right one), and only
    // a layout of two sides (QWaylandAdwaitaDecoration::updateTitlebarLayout).
    const QStringList sides = layout.split(QLatin1Char(':'));
    if (sides.size() != 2)
        return false;
    for (const QString& side : sides)
        if (side.split(QLatin1Char(',')).contains(QLatin1String("close")))
            return true;
    return false;
}

}  // namespace tovrek
