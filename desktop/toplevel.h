#pragma once
// Top-level windows: secondary windows that are modeless, without an owner and kept off the
// taskbar, and what every window of the program asks of the window manager, whichever one runs.

#include <Qt>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace tovrek {

// A window of its own with a title bar and a close box only. Not Qt::OptionsDialog: Qt makes a parentless
// dialog transient for the whole program, and window managers then keep it above the main window,
// where a window without an owner may fall behind it. The dialog window type does the same under
// some window managers, so these windows keep the normal one.
inline constexpr Qt::WindowFlags kSecondaryWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Whether the program runs natively on Wayland: "wayland", or "wayland-egl" and the like where a
// plugin of the family is asked for by name.
bool onWayland();

// Hides a window: runs `hide`, which closes or hides it, at once, or where the window system
// needs it, once the window's last frame is done, painting nothing in between; a second call while
// the first waits is dropped. Before Qt 6.4.3 the Wayland client destroys the frame callback of a
// window it hides without the frame lock that its event thread takes as it destroys the same
// callback on the compositor's answer, and libwayland aborts ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"); qtwayland eaa7c263 (6.4.3, 6.5) takes the lock and removes the wait.
void hideWhenFrameIsDone(QWidget* window, std::function<void()> hide);

// A dialog (QDialog, QMessageBox, ...) that closes through hideWhenFrameIsDone, however it is
// closed: a button, Esc, or the close box.
template <class Dialog>
class ClosesWhenFrameIsDone : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override
    {
        hideWhenFrameIsDone(this, [this, result] { Dialog::done(result); });
    }
};

// Makes a message box close through hideWhenFrameIsDone on a button's click as well. Before Qt
// 6.4.3 QMessageBox closes on a click through QDialogPrivate::close, not done(), and QWindow::close
// destroys the Wayland window at once, while the event thread may still hold its frame lock in
// QWaylandWindow::handleFrameCallback; qtwayland eaa7c263 (6.4.3, 6.5) waits for that lock and
// removes this. Call before the box is first shown.
void closeOnClickWhenFrameIsDone(QMessageBox* box);

// Deletes a dialog once it has closed, but not at once: a screen reader handles the accessible
// events of the dialog's controls after the dialog has gone, and queries their interfaces.
// Its owner opens a new one once it has closed (QDialog::finished).
void deleteWhenReaderIsDone(QDialog* dialog);

// Shows the window if it is hidden, and brings it to the front and activates it either way.
void showModeless(QWidget* window);

// Brings a shown window back to the user: out of the minimised (or rolled-up) state that some
// window managers allow whatever the window asks, to the front, and active. Only the standard
// requests are made, so that it works alike under every window manager. While an
// application-modal box is open, the box comes forward instead of any window it blocks.
void bringToFront(QWidget* window);

// Keeps a window of fixed size at its size. It asks the window manager for a frame without resize
// handles and without a maximise button (and a minimise button only if its flags have one); a
// maximise or full-screen request, which some window managers offer whatever the window asks, is
// taken back as soon as it comes. Call once its flags and size are set, before it is first shown.
void keepFixedSize(QWidget* window);

// Places a window so that its client area's top-left corner lies at (left, top) twips on the screen.
void placeClientAtTwips(QWidget* window, double left, double top);

// On Wayland, names `owner` as the window's parent (xdg_toplevel.set_parent), before it is first
// shown. A window there cannot place itself, and where it opens is the compositor's choice: GNOME
// Shell opens it beside its owner, KWin over it, sway in the middle of the screen. A taskbar that
// lists only windows without a parent leaves it off. Elsewhere it does nothing: an X11 window
// manager keeps a window above the owner it names, and these windows must be able to fall behind
// the main window.
void keepWithOwnerOnWayland(QWidget* window, QWidget* owner);

// Keeps a window without an owner off the taskbar. Call before the window is first shown. On X11
// the window asks for _NET_WM_STATE_SKIP_TASKBAR, the one hint that every EWMH taskbar honours;
// other platforms are left as they are.
void keepOffTaskbar(QWidget* window);

}  // namespace tovrek
