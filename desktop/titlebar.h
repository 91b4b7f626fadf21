#pragma once
// The title bar Qt draws itself on Wayland where the compositor draws none (GNOME).

#include <QString>

namespace tovrek {

// Where Qt would draw its GNOME-like title bar (qtwayland 40116ae3, Qt 6.8 and later, on GNOME),
// which takes its buttons from the desktop portal's button layout alone and draws none without one,
// not even a close button (QWaylandAdwaitaDecoration::updateTitlebarLayout, up to at least Qt 6.8;
// no Qt bug found): if the portal gives no layout with a close button, Qt's plain title bar is
// asked for instead (QT_WAYLAND_DECORATION), which always has one. A decoration the user names is
// kept. A default close button in Qt's decoration would remove this.
// Call once the application exists, before the first window is shown: Qt picks a window's
// decoration as it makes the window.
void keepCloseButtonInTitleBar();

// The desktop portal's org.gnome.desktop.wm.preferences button-layout, which Qt's GNOME-like
// decoration draws its buttons from: empty where no portal is there or none answers within a second.
QString portalButtonLayout();

}  // namespace tovrek
