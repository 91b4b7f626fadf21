#include "desktop/titlebar.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include "desktop/toplevel.h"
#include "program/waylanddecoration.h"

namespace tovrek {

QString portalButtonLayout()
{
    // As Qt's GNOME-like decoration reads it (QWaylandAdwaitaDecoration::loadConfiguration). A
    // portal started for the call answers within this in a session; one without a desktop's
    // backend may not answer at all.
    constexpr int kLongestWaitMs = 1000;
    const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names ||
        (!names->isServiceRegistered(portal).value() && !names->activatableServiceNames().value().contains(portal)))
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(portal, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Settings"),
                                                       QStringLiteral("Read"));
    call << QStringLiteral("org.gnome.desktop.wm.preferences") << QStringLiteral("button-layout");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kLongestWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Read answers with the value in a variant of its own, inside the reply's variant.
    QVariant value = reply.arguments().constFirst();
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toString();
}

void keepCloseButtonInTitleBar()
{
    if (!onWayland() || qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") ||
        chosenDecoration() != QLatin1String(kGnomeLikeDecoration))
        return;
    if (!buttonLayoutHasClose(portalButtonLayout()))
        qputenv("QT_WAYLAND_DECORATION", kPlainDecoration);
}

}  // namespace tovrek
