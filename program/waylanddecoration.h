#pragma once
// Which title bar Qt draws for a window on Wayland where the compositor draws none (GNOME), and
// what of it lies outside the window.

#include <QMargins>
#include <QString>

namespace tovrek {

// Qt's decorations by the keys QT_WAYLAND_DECORATION names them with.
inline const char* const kPlainDecoration = "bradient";     // every release; minimise, maximise, close
inline const char* const kGnomeLikeDecoration = "adwaita";  // Qt 6.8 on; the desktop portal's buttons

// Which of Qt's decorations a window gets, as Qt's Wayland client picks it
// (QWaylandWindow::createDecoration, qtwayland 6.8): the one QT_WAYLAND_DECORATION names where it is
// installed, else the GNOME-like one on GNOME (XDG_CURRENT_DESKTOP) where it is installed, else the
// plain one.
QString chosenDecoration(const QString& requested, const QString& desktops, bool gnomeLikeInstalled);

// The same for this process, from its environment and Qt's plugins.
QString chosenDecoration();

// Whether Qt's plugins hold the GNOME-like decoration (Qt 6.8 and later).
bool gnomeLikeDecorationInstalled();

// The shadow a decoration draws around the window, outside the window as the compositor places
// it: the GNOME-like one 10 pixels on each side (qwaylandadwaitadecoration.cpp, ceShadowsWidth)
// where the window is neither maximised nor full-screen; the plain one none.
QMargins decorationShadow(const QString& decoration, bool stretched);

// Whether a button layout as GNOME writes it (org.gnome.desktop.wm.preferences button-layout,
// "appmenu:close", "close,minimize:") has a close button.
bool buttonLayoutHasClose(const QString& layout);

}  // namespace tovrek
