#pragma once
// The scale Qt draws the program's windows at: QT_SCALE_FACTOR, for every window, times the factor
// of each screen, which QT_SCREEN_SCALE_FACTORS gives where it is set (in the screens' order, "1;2",
// or by their names, "HDMI-1=2;DP-1=1") and the desktop otherwise. Qt takes the factors as they
// come: with 0 or a negative one no window appears and the process runs on; with a huge one the
// window grows to 32767 pixels square and takes gigabytes of memory on X11, and the process crashes
// on Wayland; below 1, Qt 6.4 makes the window smaller but draws it at scale 1, and the board is cut
// off. A scale the program cannot run at is answered with one line, and the program runs without
// the factors at fault.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace tovrek {

// Before QApplication: takes away each variable whose text Qt cannot honour (an entry that is no
// positive number, or a number too large or too small for any scale), and says why, one text each.
QStringList dropUnreadableScaleFactors();

// Once QApplication exists: why the scale that Qt has made of the variables left is one the program
// cannot run at on one of the screens (below 1, or a window of windowSize, in pixels at scale 1,
// larger than the screen), else nothing; nothing either when neither variable is set.
std::optional<QString> unusableScale(QSize windowSize);

// Takes both variables away, for an application made after this call: the desktop's own scale.
void useDesktopScale();

// The one line that says what was wrong and the scale the program then runs at, read from the
// application that runs.
QString scaleFaultLine(const QStringList& faults);

}  // namespace tovrek
