#pragma once
// A close request from the window system (the window's close box, Alt+F4, a window manager's or
// compositor's close) that reaches a window even while a modal window blocks it.

class QWidget;

namespace tovrek {

// From now on, the window system's requests to close the window reach its closeEvent while a
// modal window (a message box) blocks it, as they do when none does. Qt drops them then
// (QGuiApplicationPrivate::processCloseEvent: a window blocked by a modal window takes no close
// event from the window system), on X11 and, since Qt 6.7.1 (qtwayland c488a533), on Wayland,
// where Qt 6.4 closes the window at once; the request would be lost. Call once the window is made.
void takeCloseRequestsWhileBlocked(QWidget* window);

}  // namespace tovrek
