#pragma once
// Whether the main window can be shown on Wayland: without a shell integration that the
// compositor offers, Qt gives a window no shell surface, and the compositor never shows it.

#include <QString>
#include <optional>

namespace tovrek {

// While it lives, notes whether Qt's Wayland client finds no shell integration for the windows it
// makes. Make it before the main window is made and shown; elsewhere than on Wayland it notes
// nothing.
class ShellWatch {
public:
    ShellWatch();
    ~ShellWatch();
    ShellWatch(const ShellWatch&) = delete;
    ShellWatch& operator=(const ShellWatch&) = delete;

    // The one line that says why the main window cannot be shown, or nothing when it can.
    std::optional<QString> missingShell() const;
};

}  // namespace tovrek
