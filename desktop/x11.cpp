#include "desktop/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <xcb/xcb.h>
// Last, for DisplayString alone: its macros would clash with the names of the headers above.
#include <X11/Xlib.h>

namespace tovrek::x11 {

namespace {

// The program's connection to the X server, or null when it runs on another platform.
xcb_connection_t* qtConnection()
{
    // The offscreen platform may offer an X11 interface with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atom for the name, or XCB_ATOM_NONE if the server gave none.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)),
                                                            name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Sends an EWMH client message about the window to the window manager, as a pager or a taskbar
// does: to the root window, for whoever redirects its substructure.
void sendToWindowManager(xcb_connection_t* connection, const QWidget* window, const char* type,
                         std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->internalWinId());
    event.type = atom(connection, type);
    std::copy(data.begin(), data.end(), event.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// The server's time now: a property change on a window of a connection of our own comes back
// stamped with it. Qt's connection cannot be used, since its events are Qt's to read. The own one
// goes to the display Qt's is on, by the name Qt opened it with (its -display, else DISPLAY):
// another display, such as one DISPLAY names while the program runs on -display's, could hold the
// window up for good, were it to take the connection and never answer.
xcb_timestamp_t serverTime()
{
    static xcb_connection_t* const own = []() -> xcb_connection_t* {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // A Qt without Xlib gives no name to go by; the request then goes without the time.
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return nullptr;
        xcb_connection_t* connection = xcb_connect(DisplayString(display), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return connection;
    }();
    if (!own)
        return XCB_CURRENT_TIME;
    static const xcb_window_t stamp = [] {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(own)).data;
        const xcb_window_t window = xcb_generate_id(own);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(own, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        return window;
    }();
    xcb_change_property(own, XCB_PROP_MODE_APPEND, stamp, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(own);
    while (xcb_generic_event_t* event = xcb_wait_for_event(own)) {
        const bool stamped = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time = stamped ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time : 0;
        std::free(event);
        if (stamped)
            return time;
    }
    return XCB_CURRENT_TIME;  // the connection broke
}

// Watches the X events that Qt reads for the destruction of one window; goes with the window.
class DestructionWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    DestructionWatch(QWidget* window, std::function<void()> destroyed)
        : QObject(window), m_window(window), m_destroyed(std::move(destroyed))
    {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !m_destroyed)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        // A window that Qt destroys itself has no id by the time the event comes.
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (destroyed->window != static_cast<xcb_window_t>(m_window->internalWinId()))
            return false;
        QMetaObject::invokeMethod(this, std::exchange(m_destroyed, nullptr), Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_destroyed;
};

}  // namespace

ServerReply askServer(const char* displayName, std::chrono::milliseconds patience)
{
    // xcb_connect waits for the server's setup without end, and takes no time limit: it runs on a
    // thread of its own, which is left behind where the server never answers (the program then
    // ends).
    struct Asking {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<bool> answered;
    };
    const auto asking = std::make_shared<Asking>();
    std::thread([asking, name = std::string(displayName)] {
        xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
        const bool answered = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        const std::lock_guard lock(asking->mutex);
        asking->answered = answered;
        asking->done.notify_all();
    }).detach();
    std::unique_lock lock(asking->mutex);
    if (!asking->done.wait_for(lock, patience, [&] { return asking->answered.has_value(); }))
        return ServerReply::Silent;
    return *asking->answered ? ServerReply::Answers : ServerReply::Refuses;
}

bool hasState(const QWidget* window, const char* state)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window->internalWinId())
        return false;
    const xcb_atom_t wanted = atom(connection, state);
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0,
                                                              static_cast<xcb_window_t>(window->internalWinId()),
                                                              atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool found = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == wanted;
    }
    std::free(reply);
    return found;
}

void removeState(const QWidget* window, const char* state)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window->internalWinId())
        return;
    // Action 0 removes; source 1 is an application's.
    sendToWindowManager(connection, window, "_NET_WM_STATE", {0, atom(connection, state), 0, 1, 0});
}

void activate(const QWidget* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || !window->internalWinId())
        return;
    const QWidget* active = QApplication::activeWindow();
    const auto activeId = static_cast<uint32_t>(active ? active->internalWinId() : 0);
    // Source 1 is an application's; then the time of the request and the window that is active.
    sendToWindowManager(connection, window, "_NET_ACTIVE_WINDOW", {1, serverTime(), activeId, 0, 0});
}

void askForFixedFrame(QWidget* window, bool minimiseButton)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return;
    // The Motif window manager hints: flags, functions, decorations, input mode, status.
    enum : uint32_t {
        kFunctionsGiven = 1 << 0,
        kDecorationsGiven = 1 << 1,
        kMove = 1 << 2,
        kMinimise = 1 << 3,
        kClose = 1 << 5,
        kBorder = 1 << 1,
        kTitle = 1 << 3,
        kMenu = 1 << 4,
        kMinimiseButton = 1 << 5,
    };
    const uint32_t hints[5] = {kFunctionsGiven | kDecorationsGiven, kMove | kClose | (minimiseButton ? kMinimise : 0u),
                               kBorder | kTitle | kMenu | (minimiseButton ? kMinimiseButton : 0u), 0, 0};
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32,
                        5, hints);
    xcb_flush(connection);
}

void whenDestroyedByAnother(QWidget* window, std::function<void()> destroyed)
{
    if (!qtConnection() || !window->internalWinId())
        return;
    new DestructionWatch(window, std::move(destroyed));
}

void skipTaskbar(const QWidget* window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return;
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // An unmapped window states its own _NET_WM_STATE; Qt merges its hints into what it finds there
    // when it maps the window, and the window manager takes the list over from then on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

}  // namespace tovrek::x11
