#include "desktop/closerequests.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace tovrek {

namespace {

// Qt hands every event of the window system to the handler installed last, in place of its own
// delivery; Qt offers no public way to see a close request it is about to drop.
class CloseRequests final : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Close) {
            QWindow* window = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window;
            const QWindowPrivate* state = window ? QWindowPrivate::get(window) : nullptr;
            if (state && m_windows.contains(window) && state->blockedByModalWindow && !state->inClose) {
                // As QWindow::close() asks, which a modal window does not hold back.
                event->eventAccepted = window->close();
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

    void add(QWindow* window)
    {
        m_windows.removeAll(nullptr);
        m_windows << window;
    }

private:
    QList<QPointer<QWindow>> m_windows;
};

}  // namespace

void takeCloseRequestsWhileBlocked(QWidget* window)
{
    // Kept until the process ends: Qt holds the handler for as long.
    static CloseRequests* const requests = [] {
        auto* made = new CloseRequests;
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(made);
        return made;
    }();
    window->winId();  // makes its native window
    requests->add(window->windowHandle());
}

}  // namespace tovrek
