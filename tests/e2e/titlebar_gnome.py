#!/usr/bin/python3
"""Qt's own title bar under GNOME Shell, as a mouse user meets it: run by script/with-gnome.

Usage: titlebar_gnome.py PROGRAM
Starts the program as a GNOME session would (its session variables). First it finds the knight's
square where GNOME's magnifier would put it, as the magnifier does with focus tracking: the square's
extents in window coordinates (AT-SPI) added to the window's frame; a screenshot shows the knight
marker's fill there, below Qt's title bar, and none a title bar's height above. Then, with mutter's
remote-desktop pointer, it clicks the main window's maximise button, then each window's close
button: the Options dialog's (F3), the About box's (F1) and last the main window's. The window
keeps its size and is not left maximised; each close button closes its window, and the last
ends the program (exit 0). The buttons are found where Qt's plain decoration (bradient) draws them,
at the right of the title bar, as Qt draws them with no desktop portal (with-gnome runs none).
Prints what it saw and exits 1 at the first fault.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)
MAIN_TITLE = "One Of Velnor's Programs "
# bradient (qtwayland src/plugins/decorations/bradient): 18-pixel buttons 5 apart, 8 from the right
# edge, in a title bar 30 high; the close button rightmost, maximise left of it.
CLOSE_FROM_RIGHT = 8 + 9
MAXIMISE_FROM_RIGHT = 8 + 18 + 5 + 9
BUTTON_FROM_TOP = 15
# The knight marker's fill (kMarkerFillColourBgr in board/layout.h), drawn under the knight's number.
MARKER = (255, 192, 128)


def call(dest, path, interface, method, parameters=None, timeout=10000):
    return BUS.call_sync(dest, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE,
                         timeout, None)


def shell(js):
    ok, out = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                   GLib.Variant("(s)", (js,))).unpack()
    if not ok:
        raise RuntimeError(f"Shell.Eval failed: {out}")
    return json.loads(out)


def windows(pid):
    """The program's windows on the screen: title -> [x, y, width, height, maximised]."""
    return {w[0]: w[1:] for w in shell(
        "global.get_window_actors().map(a => a.meta_window)"
        f".filter(w => w.get_pid() === {pid})"
        ".map(w => { const f = w.get_frame_rect();"
        " return [w.get_title(), f.x, f.y, f.width, f.height, w.get_maximized()]; })")}


def wait_for(what, condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail(f"{what} within {seconds} s")


def fail(message):
    print(f"titlebar_gnome: FAIL: {message}")
    sys.exit(1)


class Pointer:
    """One remote-desktop session of mutter's, for its pointer; relative motion needs no stream."""

    SESSION = "org.gnome.Mutter.RemoteDesktop.Session"

    def __init__(self):
        self.path = call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
        self.session("Start")

    def session(self, method, parameters=None):
        call("org.gnome.Mutter.RemoteDesktop", self.path, self.SESSION, method, parameters)

    def click(self, x, y):
        for _ in range(20):
            px, py = shell("global.get_pointer().slice(0, 2)")
            if (px, py) == (x, y):
                break
            self.session("NotifyPointerMotionRelative", GLib.Variant("(dd)", (x - px, y - py)))
            time.sleep(0.05)
        else:
            fail(f"the pointer did not reach {x},{y}")
        BTN_LEFT = 0x110
        self.session("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, True)))
        time.sleep(0.05)
        self.session("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, False)))


def keys(chords):
    call("org.tovrek.TestKeyboard", "/org/tovrek/TestKeyboard", "org.tovrek.TestKeyboard", "Keys",
         GLib.Variant("(s)", (chords,)))


def knight_square(pid):
    """The knight's square's extents in window coordinates, as the magnifier reads them."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            stack = [app]
            while stack:
                node = stack.pop()
                if node.getRoleName() == "table":
                    cell = node.queryTable().getAccessibleAt(7, 0)
                    box = cell.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                    return cell.name, (box.x, box.y, box.width, box.height)
                stack.extend(child for child in node if child is not None)
    return None


def marker_pixels(x, y, width, height):
    """How many pixels of the box, on a screenshot of the whole screen, are the marker's fill."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "screen.png")
        ok, _ = call("org.gnome.Shell", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                     "Screenshot", GLib.Variant("(bbs)", (False, False, path))).unpack()
        if not ok:
            fail("no screenshot")
        text = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8",
                               "txt:-"], check=True, capture_output=True, text=True).stdout
    marker = "#%02X%02X%02X" % MARKER
    return sum(1 for line in text.splitlines() if f" {marker}" in line)


def button(frame, from_right):
    x, y, width, _height, _maximised = frame
    return x + width - from_right, y + BUTTON_FROM_TOP


def main():
    environment = dict(os.environ, XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_DESKTOP="gnome",
                       XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        pointer = Pointer()
        main_frame = wait_for("the main window", lambda: windows(program.pid).get(MAIN_TITLE))
        time.sleep(0.5)  # its first frame drawn, the title bar's buttons with it
        main_frame = windows(program.pid)[MAIN_TITLE]
        print(f"main window {main_frame}")

        name, (x, y, width, height) = wait_for("the board's table on the AT-SPI bus",
                                               lambda: knight_square(program.pid))
        # As GNOME Shell's magnifier places it (magnifier.js, _convertExtentsToScreenSpace).
        x, y = main_frame[0] + x, main_frame[1] + y
        here, above = marker_pixels(x, y, width, height), marker_pixels(x, y - 30, width, height)
        print(f"{name}: {width}x{height} at {x},{y} on the screen; the marker's fill in {here} of its "
              f"pixels, in {above} a title bar higher")
        if not here or above:
            fail("the magnifier's square is not where the knight is drawn")

        pointer.click(*button(main_frame, MAXIMISE_FROM_RIGHT))
        sizes = set()
        end = time.monotonic() + 1.5
        while time.monotonic() < end:
            frame = windows(program.pid)[MAIN_TITLE]
            sizes.add(tuple(frame[2:4]))
            time.sleep(0.01)
        print(f"after maximise: sizes seen {sorted(sizes)}, now {frame}")
        if frame[2:4] != main_frame[2:4] or frame[4]:
            fail(f"the fixed main window is {frame} after maximise, was {main_frame}")

        for key, prefix in (("F3", "Options"), ("F1", "About")):
            def shown():
                return next((t for t in windows(program.pid) if t and t.startswith(prefix)), None)
            keys(key)
            title = wait_for(f"the {prefix} window", shown)
            time.sleep(0.5)
            frame = windows(program.pid)[title]
            pointer.click(*button(frame, CLOSE_FROM_RIGHT))
            wait_for(f"its close button to close {title} {frame}", lambda: shown() is None)
            print(f"{title} {frame}: closed from its title bar")

        pointer.click(*button(windows(program.pid)[MAIN_TITLE], CLOSE_FROM_RIGHT))
        try:
            code = program.wait(10)
        except subprocess.TimeoutExpired:
            fail("the main window's close button did not end the program")
        if code != 0:
            fail(f"the program ended with {code}")
        print("main window: closed from its title bar, exit 0")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


if __name__ == "__main__":
    main()
