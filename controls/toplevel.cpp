#include "controls/toplevel.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "controls/twips.h"
#include "controls/x11.h"

namespace tovrek {

namespace {

constexpr const char* kShadedState = "_NET_WM_STATE_SHADED";
constexpr Qt::WindowStates kStretchedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Sits on a window and answers each change of its state that stretches it.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange &&
            (m_window->windowState() & kStretchedStates)) {
            // Not from inside the change itself: Qt is still taking the window manager's word.
            QMetaObject::invokeMethod(
                m_window, [w = m_window] { w->setWindowState(w->windowState() & ~kStretchedStates); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
};

}  // namespace

void DeleteWhenReaderIsDone(QDialog* dialog)
{
    // Long enough for a reader to work through the events of the last key pressed in the dialog.
    constexpr int kReaderGraceMs = 2000;
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog] { QTimer::singleShot(kReaderGraceMs, dialog, &QObject::deleteLater); });
}

void ShowModeless(QWidget* window)
{
    // Only a hidden window is shown: Qt 6.8 answers show() on a shown dialog by sending its focus
    // widget a focus-in while the dialog is still behind, and a focused Cancel then takes the
    // default from OK before the user is back in the dialog.
    if (!window->isVisible())
        window->show();
    BringToFront(window);
}

void BringToFront(QWidget* window)
{
    // Qt maps a minimised window again, which takes it out of its icon (ICCCM); it then
    // activates the window once the window manager has mapped it.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Qt knows nothing of a rolled-up (shaded) window, and not every window manager unrolls the
    // window it activates.
    if (x11::HasState(window, kShadedState))
        x11::RemoveState(window, kShadedState);
    window->raise();
    window->activateWindow();
    x11::Activate(window);
}

void KeepFixedSize(QWidget* window)
{
    x11::AskForFixedFrame(window, window->windowFlags() & Qt::WindowMinimizeButtonHint);
    window->installEventFilter(new FixedSizeKeeper(window));
}

void PlaceClientAtTwips(QWidget* window, double left, double top)
{
    // QWidget::move places the frame; the client area starts where the frame's decoration ends,
    // which is only known once the window manager has framed it. setGeometry places the client.
    window->setGeometry(QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)), window->size()));
}

void KeepWithOwnerOnWayland(QWidget* window, QWidget* owner)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    window->winId();  // makes its native window, which holds the parent
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void KeepOffTaskbar(QWidget* window)
{
    x11::SkipTaskbar(window);
}

}  // namespace tovrek
