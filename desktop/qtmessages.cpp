#include "desktop/qtmessages.h"

#include <QLatin1String>

namespace tovrek {

bool isLeaveForDestroyedSurface(QtMsgType type, const char* category, const QString& message)
{
    return type == QtWarningMsg && category && QLatin1String(category) == QLatin1String("qt.qpa.wayland.textinput") &&
           message.contains(QLatin1String("zwp_text_input_v3_leave")) &&
           message.contains(QLatin1String("Got leave event for surface 0x0 "));
}

// Qt 6.7 and later speak text-input-v3 (qtwayland 59ae054d). A window that closes destroys its
// wl_surface, and the compositor's leave for it then arrives naming no surface; Qt's
// QWaylandTextInputv3::zwp_text_input_v3_leave warns of each, though nothing is wrong. Goes when
// Qt takes a leave without a surface as one for the surface it had.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
namespace {

QtMessageHandler g_next = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isLeaveForDestroyedSurface(type, context.category, message))
        g_next(type, context, message);
}

}  // namespace

void dropLeaveForDestroyedSurface()
{
    if (!g_next)
        g_next = qInstallMessageHandler(filter);
}
#else
void dropLeaveForDestroyedSurface() {}
#endif

}  // namespace tovrek
