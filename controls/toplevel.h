#pragma once
// Top-level windows: secondary windows that are modeless, without an owner and kept off the
// taskbar, and placing a window on the screen in twips.

#include <Qt>

class QWidget;

namespace tovrek {

// A window of its own with a title bar and a close box only. Not Qt::Dialog: Qt makes a parentless
// dialog transient for the whole program, and window managers then keep it above the main window,
// where a window without an owner may fall behind it.
inline constexpr Qt::WindowFlags kSecondaryWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                         Qt::WindowCloseButtonHint;

// Shows the window if it is hidden, and brings it to the front and activates it either way.
void ShowModeless(QWidget* window);

// Places a window so that its client area's top-left corner lies at (left, top) twips on the screen.
void PlaceClientAtTwips(QWidget* window, double left, double top);

// Keeps a window without an owner off the taskbar. Call before the window is first shown. On X11
// the window asks for _NET_WM_STATE_SKIP_TASKBAR, the one hint that every EWMH taskbar honours;
// other platforms are left as they are.
void KeepOffTaskbar(QWidget* window);

}  // namespace tovrek
