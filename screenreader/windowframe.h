#pragma once
// Where a window's client area lies in the window as the desktop knows it, for boxes told to a
// screen reader or a magnifier in the window's own coordinates.

#include <QMargins>
#include <QPoint>
#include <QString>

class QWindow;

namespace tovrek {

// The client area's offset from the top-left corner of the window as the compositor places it:
// on Wayland where Qt draws the title bar and borders itself (client-side decorations), the
// decoration's margins less the shadow it draws outside the window; elsewhere nothing, as the
// window manager's own frame is outside the window a reader's window coordinates start from.
QPoint ClientOffsetInFrame(const QWindow* window);

// The same from its parts: the platform's name, the window's frame margins (QWindow::frameMargins),
// the margins of those that are the decoration's shadow, and whether the window is maximised or
// full-screen.
QPoint ClientOffsetInFrame(const QString& platform, const QMargins& frame, const QMargins& shadow);

// The shadow that Qt's decoration for the window draws around it: Qt 6.8's GNOME-like decoration
// ("adwaita") draws one 10 pixels wide where the window is neither maximised nor full-screen;
// "bradient", the decoration of other desktops and of earlier releases, draws none.
QMargins DecorationShadow(const QString& decoration, bool stretched);

// Which of Qt's decorations a window gets, as Qt's Wayland client picks it: the one named by
// QT_WAYLAND_DECORATION where it is installed, else the GNOME-like one on GNOME (XDG_CURRENT_DESKTOP)
// where it is installed, else Qt's other one.
QString ChosenDecoration(const QString& requested, const QString& desktops, bool gnomeLikeInstalled);

}  // namespace tovrek
