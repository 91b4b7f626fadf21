#include "toplevel.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

#include "twips.h"

namespace tovrek {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void ShowModeless(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void PlaceClientAtTwips(QWidget* window, double left, double top)
{
    // QWidget::move places the frame; the client area starts where the frame's decoration ends,
    // which is only known once the window manager has framed it. setGeometry places the client.
    window->setGeometry(QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)), window->size()));
}

void KeepOffTaskbar(QWidget* window)
{
    // Other platforms (the offscreen one included, which may offer an X11 interface with no
    // connection behind it) keep their own ways.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // An unmapped window states its own _NET_WM_STATE; Qt merges its hints into what it finds there
    // when it maps the window, and the window manager takes the list over from then on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

}  // namespace tovrek
