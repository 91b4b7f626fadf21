#include "taskbar.h"

#include <QWidget>

#include "x11.h"

namespace tovrek {

void KeepOffTaskbar(QWidget* window)
{
    // Other platforms keep their own ways.
    xcb_connection_t* connection = x11::Connection();
    if (!connection)
        return;
    const xcb_atom_t state = x11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = x11::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // An unmapped window states its own _NET_WM_STATE; Qt merges its hints into what it finds there
    // when it maps the window, and the window manager takes the list over from then on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

}  // namespace tovrek
