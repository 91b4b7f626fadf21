#pragma once
// What a screen reader reads of the program beyond Qt's own interfaces: the canvas and its
// controls (canvasreading.h), the commands of a menu bar (menureading.h) and the text boxes
// (textboxreading.h).

namespace tovrek {

// Installs all of these interfaces with Qt. Call before the first window is made: Qt keeps the
// interface it first gave an object, which would then be its own. Once is enough; more does no
// harm. The main window and the Options dialog call it as they are made.
void installScreenReading();

}  // namespace tovrek
