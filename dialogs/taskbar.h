#pragma once
// Keeps a top-level window without an owner off the taskbar.

class QWidget;

namespace tovrek {

// Call before the window is first shown. On X11 the window asks for _NET_WM_STATE_SKIP_TASKBAR,
// the one hint that every EWMH taskbar honours; other platforms are left as they are.
void KeepOffTaskbar(QWidget* window);

}  // namespace tovrek
