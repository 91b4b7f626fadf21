#pragma once
// Where a window's client area lies in the window as the desktop knows it, for the extents
// reported to a screen reader or a magnifier in the window's own coordinates.

#include <QMargins>
#include <QPoint>
#include <QString>

class QWindow;

namespace tovrek {

// The client area's offset from the top-left corner of the window as the compositor places it:
// on Wayland where Qt draws the title bar and borders itself (client-side decorations), the
// decoration's margins less the shadow it draws outside the window (waylanddecoration.h);
// elsewhere nothing, as a window manager's own frame is outside the window a reader's window
// coordinates start from.
QPoint clientOffsetInFrame(const QWindow* window);

// The same from its parts: the platform's name, the window's frame margins (QWindow::frameMargins)
// and the margins of those that are the decoration's shadow.
QPoint clientOffsetInFrame(const QString& platform, const QMargins& frame, const QMargins& shadow);

}  // namespace tovrek
