#pragma once
// QT_SCALE_FACTOR, which Qt applies to every window of the program as given: with 0 or a negative
// number no window appears and the process runs on, and with a huge one the window grows to 32700
// pixels square and takes gigabytes of memory. A factor Qt cannot honour is answered by one line
// and the program runs at scale 1.

#include <QSize>
#include <QString>
#include <optional>

namespace tovrek {

// Before QApplication: the line to say when QT_SCALE_FACTOR is set to something other than a
// positive number, else nothing.
std::optional<QString> UnusableScaleFactor();

// Once QApplication exists: the line to say when QT_SCALE_FACTOR makes a window of windowSize
// (in pixels at scale 1) larger than the primary screen, else nothing.
std::optional<QString> OversizedScaleFactor(QSize windowSize);

// Takes QT_SCALE_FACTOR away, for an application made after this call.
void UseScaleOne();

}  // namespace tovrek
