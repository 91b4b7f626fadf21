#pragma once
// The program's application object, and what it sets on it before the main window is made: its
// name, the desktop entry it belongs to, the icon every window takes, and the user's language.

#include <QApplication>

namespace tovrek {

// QApplication, but a request to close a window that comes while one of the windows is painting
// waits until the painting is over.
//
// Before Qt 6.7.1 the Wayland client answers the compositor's xdg_toplevel.close with
// QWindow::close at once, and it reads the compositor's events in the middle of a paint when the
// compositor still holds every buffer of the window: the platform window is destroyed under the
// paint that uses it, which crashes. qtwayland c488a533 (6.7.1) queues that close through
// QWindowSystemInterface::handleCloseEvent; building against it removes the wait.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 1)
    bool notify(QObject* receiver, QEvent* event) override;

private:
    int m_paintsUnderWay = 0;
#endif
};

void setUpApplication();

}  // namespace tovrek
