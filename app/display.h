#pragma once
// Whether the window has a display to go to, asked before QApplication, which aborts without one.

#include <QString>
#include <optional>

namespace tovrek {

// The one line that says what is missing when no display the chosen platform needs can be reached,
// or nothing when one can (or the platform needs none, as offscreen). platform and display are Qt's
// -platform and -display arguments, empty where not given.
std::optional<QString> missingDisplay(const QString& platform, const QString& display);

// While it lives, a platform that Qt still cannot start (a plugin that is not there, a display that
// went away) ends the program with one line of ours and code 1, not with Qt's abort.
class PlatformFailureGuard {
public:
    explicit PlatformFailureGuard(const QString& platform);
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
};

}  // namespace tovrek
