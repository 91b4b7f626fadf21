#pragma once
// What the program asks of X11 beyond Qt: whether a server answers, before Qt starts, and the few
// requests to a window manager that Qt does not make itself. This is the one place that speaks xcb.
// The requests about a window do nothing on other platforms (Wayland, the offscreen one of the
// tests).

#include <chrono>
#include <functional>

class QWidget;

namespace tovrek::x11 {

// What became of a connection to an X server: its setup was answered, refused (or no server was
// there), or not answered at all within the time given.
enum class ServerReply { Answers, Refuses, Silent };

// Connects to the X server at the display name (":0") and waits at most `patience` for its answer:
// a server that takes the connection and never answers would hold the program for good. It needs
// no application object, so the program can ask before it makes one.
ServerReply askServer(const char* displayName, std::chrono::milliseconds patience);

// Whether the window manager lists the state (an atom name such as "_NET_WM_STATE_SHADED") in the
// window's _NET_WM_STATE.
bool hasState(const QWidget* window, const char* state);

// Asks the window manager to take the state off the window, as a pager or a taskbar would.
void removeState(const QWidget* window, const char* state);

// Asks the window manager to activate the window, stamped with the server's time now. Qt stamps its
// own request with the last input event it saw; a window manager that prevents focus stealing
// (xfwm4) refuses that stamp when the user has since acted on the window manager itself, for
// example through a close box, and the window the user was working in would stay inactive.
void activate(const QWidget* window);

// Sets the window's Motif hints for a fixed frame: a title bar with its menu and close box, a
// minimise button only where asked, and neither resize handles nor a maximise button: the hints Qt
// sets itself offer resizing whatever the size hints say. Call before the window is first shown.
void askForFixedFrame(QWidget* window, bool minimiseButton);

// Asks every EWMH taskbar to leave the window out: adds _NET_WM_STATE_SKIP_TASKBAR to the window's
// own _NET_WM_STATE. Call before the window is first shown: from then on the window manager keeps
// that list.
void skipTaskbar(const QWidget* window);

// Runs `destroyed` once another client destroys the window's X window under the program
// (xdotool windowclose, or a window manager that gives up on it): Qt takes no notice, and the
// window would be gone while the program runs on. Call once the window is shown.
void whenDestroyedByAnother(QWidget* window, std::function<void()> destroyed);

}  // namespace tovrek::x11
