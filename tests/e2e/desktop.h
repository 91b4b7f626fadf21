#pragma once
// Drives the built program as a person would, through keys and screenshots: on the X display in
// DISPLAY with xdotool, or natively on Wayland under sway (TOVREK_WM=sway, as script/with-sway sets)
// with swaymsg, wtype and grim, under GNOME Shell (TOVREK_WM=gnome, script/with-gnome) through its
// D-Bus interfaces, or under KWin (TOVREK_WM=kwin, script/with-kwin) with kwin-control. A window id
// is an X window there, a sway con id, a MetaWindow id or a KWin window's id here.

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tovrek::e2e {

// Runs a command to its end and returns what it printed; empty on failure.
QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000);

// Whether the tests drive a Wayland compositor rather than an X display; and whether that is GNOME
// Shell (TOVREK_WM=gnome).
bool OnWayland();
bool OnGnome();

// The id of the first visible window whose title matches, waiting up to timeoutMs; 0 if none.
qulonglong FindWindow(const QString& titlePattern, int timeoutMs = 15000);
// How many visible windows have a title that matches, now.
int VisibleWindows(const QString& titlePattern);
bool WindowExists(qulonglong window);

// Activates the window and types a key (xdotool key names: space, Return, F1, alt+F4).
void Activate(qulonglong window);
void Key(qulonglong window, const QString& keys);
// Types a key, or text a character at a time, into whichever window has the keyboard.
void TypeKey(const QString& keys);
void TypeText(const QString& text);

// Types the key on the main window and returns the window whose title matches when it appears; 0,
// with a warning saying where the focus was, if none appears.
qulonglong OpenByKey(qulonglong mainWindow, const QString& key, const QString& titlePattern);

// F3 on the main window, and the Options dialog it opens.
qulonglong OpenOptions(qulonglong mainWindow);

// The window that the window manager names active in _NET_ACTIVE_WINDOW (sway: the focused
// view); 0 if none.
qulonglong ActiveWindow();
// Waits up to timeoutMs for the window to be the active one; on a miss, warns which one is.
bool WaitActive(qulonglong window, int timeoutMs = 15000);
// Whether the window is mapped and viewable (not minimised, not withdrawn).
bool IsViewable(qulonglong window);
// Waits up to timeoutMs until the window no longer exists.
bool WaitGone(qulonglong window, int timeoutMs = 10000);
// What xprop prints of one property of the window; X11 only, empty on Wayland.
QString Property(qulonglong window, const char* name);
// The window manager (or compositor) the test runs under, from TOVREK_WM.
QString WindowManager();

// The window's top-left on the screen, inside its frame, and its size.
QPoint WindowOrigin(qulonglong window);
QSize WindowSize(qulonglong window);

// Asks the window manager or compositor to close the window, as its close box does.
void CloseWindow(qulonglong window);

// A screenshot of the whole screen.
QImage Screenshot();
// Why the desktop takes no screenshots of the screen (KWin without OpenGL); empty where it does.
QString WhyNoScreenshots();

// Whether square 0..63 (A8 first) shows a visited fill (red 0, blue 255) in the corner of its square,
// for the board whose client area starts at client.
bool FillShown(const QImage& screen, QPoint client, int square);
int VisibleFills(const QImage& screen, QPoint client);

// The started program, ended when this goes out of scope.
class Program {
public:
    // extraEnvironment: NAME=value entries added to this process's environment; arguments: the
    // program's command line.
    explicit Program(const QString& path, const QStringList& extraEnvironment = {}, const QStringList& arguments = {});
    ~Program();
    QProcess& process() { return m_process; }
    // The main window, found by its title.
    qulonglong mainWindow();
    // Where MainWindow's client area (below the menu bar) starts on the screen, found by its top grid line;
    // scale is the factor the program's pixels are drawn at.
    QPoint clientOrigin(double scale = 1);

private:
    QProcess m_process;
    qulonglong m_window = 0;
};

// The program under test, from TOVREK_PROGRAM.
QString ProgramPath();

}  // namespace tovrek::e2e
