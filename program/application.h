#pragma once
// The program's application object, and what it sets on it before the main window is made: its
// name, the desktop entry it belongs to, the icon every window takes, and the user's language.

#include <QApplication>

namespace tovrek {

// QApplication, but a request to close a window that comes while one of the windows is painting
// waits until the painting is over.
//
// Qt 6.4's Wayland client reads the compositor's events in the middle of a paint when every buffer
// of the window is still held by the compositor, and there it closes a window at once when the
// compositor asks for it (xdg_toplevel.close calls QWindow::close). The window's platform window is
// destroyed under the paint that is using it, which then crashes. Later releases queue that close;
// this holds it back on every release and platform, since a close that waits for the end of a
// paint loses nothing.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    int m_paintsUnderWay = 0;
};

void SetUpApplication();

}  // namespace tovrek
