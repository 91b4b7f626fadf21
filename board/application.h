#pragma once
// The start of the program, before its main window is made: the application's name, the desktop
// entry it belongs to, the icon every window takes, and the fonts' configuration read early.

#include <thread>

namespace tovrek {

// Made before the QApplication. Reading the desktop's font configuration is the longest step of a
// Qt program's first text and needs no display, so it starts here, on a thread of its own, while
// the application connects to the display.
class StartUp {
public:
    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Once the QApplication exists: waits for the font configuration, then names the application,
    // ties it to its desktop entry and gives every window the program icon.
    void SetUpApplication();

private:
    std::thread m_fontConfiguration;
};

}  // namespace tovrek
