#include "desktop/toplevel.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#include "controls/twips.h"
#include "desktop/x11.h"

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

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
// Holds a window's hiding back until the compositor has answered its last frame: the window's
// next update request comes only then. Until the window hides it draws nothing, so that no new
// frame is asked for: the widget's own repaints and the window's exposures are held back too.
class FrameWait : public QObject {
public:
    FrameWait(QWidget* widget, std::function<void()> hide)
        : QObject(widget->windowHandle()), m_widget(widget), m_window(widget->windowHandle()), m_hide(std::move(hide))
    {
        // A compositor answers no frame of a window it no longer shows.
        constexpr int kLongestWaitMs = 250;
        m_widget->installEventFilter(this);
        m_window->installEventFilter(this);
        m_window->requestUpdate();
        QTimer::singleShot(kLongestWaitMs, this, &FrameWait::hideNow);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget)
            return event->type() == QEvent::UpdateRequest;
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::UpdateRequest) {
            // Not from inside the update request, which Qt delivers from the window's own code.
            QMetaObject::invokeMethod(this, &FrameWait::hideNow, Qt::QueuedConnection);
            return true;
        }
        return event->type() == QEvent::Expose;
    }

private:
    void hideNow()
    {
        if (!m_hide)
            return;
        m_widget->removeEventFilter(this);
        m_window->removeEventFilter(this);
        // The answer came on Qt's event thread, which still holds the window's frame lock for a
        // moment after passing the update request on. Asking for an update takes that lock, and
        // so waits until the thread has let go of the window.
        m_window->requestUpdate();
        const std::function<void()> hide = std::exchange(m_hide, nullptr);
        const QPointer<QWidget> widget = m_widget;
        deleteLater();
        hide();
        // The repaint held back still counts as asked for: one more request, which a hidden widget
        // only takes note of, lets it ask again when it is next shown.
        if (widget)
            QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    QWidget* m_widget;
    QWindow* m_window;
    std::function<void()> m_hide;
};

// Built against an earlier release, the program may still run with one that has the fix.
bool frameCallbacksRaceHiding()
{
    static const bool races = onWayland() && QLibraryInfo::version() < QVersionNumber(6, 4, 3);
    return races;
}

// Sits on a message box's window and holds back the close that a button's click starts until the
// window's last frame is done; the close event comes to the window before it is destroyed.
class ClickCloseWait : public QObject {
public:
    explicit ClickCloseWait(QMessageBox* box) : QObject(box), m_box(box) { m_box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box) {
            // The window is there from the first show on.
            if (event->type() == QEvent::Show) {
                m_passing = false;
                if (!m_window && m_box->windowHandle()) {
                    m_window = m_box->windowHandle();
                    m_window->installEventFilter(this);
                }
            }
            return false;
        }
        if (watched != m_window || event->type() != QEvent::Close || m_passing || !m_box->isVisible())
            return false;
        // A click has set the button and the result before the close comes. The compositor's close
        // has neither, and goes to the box's closeEvent, which sets the button and closes through
        // done(): that close, too, is let through.
        if (!m_box->clickedButton()) {
            m_passing = true;
            return false;
        }
        const int result = m_box->result();
        hideWhenFrameIsDone(m_box, [this, result] {
            m_passing = true;
            m_box->QDialog::done(result);
        });
        return true;
    }

private:
    QMessageBox* m_box;
    QPointer<QWindow> m_window;
    bool m_passing = false;
};
#endif

}  // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void hideWhenFrameIsDone([[maybe_unused]] QWidget* window, std::function<void()> hide)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
    QWindow* const native = window->windowHandle();
    if (frameCallbacksRaceHiding() && native && native->handle() && window->isVisible()) {
        const QObjectList& waits = native->children();
        if (std::none_of(waits.begin(), waits.end(), [](QObject* child) { return dynamic_cast<FrameWait*>(child); }))
            new FrameWait(window, std::move(hide));
        return;
    }
#endif
    hide();
}

void closeOnClickWhenFrameIsDone([[maybe_unused]] QMessageBox* box)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
    if (frameCallbacksRaceHiding())
        new ClickCloseWait(box);
#endif
}

void deleteWhenReaderIsDone(QDialog* dialog)
{
    // Long enough for a screen reader to handle the accessible events of the last key pressed in
    // the dialog.
    constexpr int kScreenReaderDelayMs = 2000;
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog] { QTimer::singleShot(kScreenReaderDelayMs, dialog, &QObject::deleteLater); });
}

void showModeless(QWidget* window)
{
    // Only a hidden window is shown: Qt 6.8 answers show() on a shown dialog by sending its focus
    // widget a focus-in while the dialog is still behind, and a focused Cancel then takes the
    // default from OK before the user is back in the dialog.
    if (!window->isVisible())
        window->show();
    bringToFront(window);
}

void bringToFront(QWidget* window)
{
    // While an application-modal box is open, every other window is blocked: brought forward, it
    // would lie over the box, which could be neither seen nor answered. The box comes instead.
    if (QWidget* const modal = QApplication::activeModalWidget();
        modal && modal->windowModality() == Qt::ApplicationModal && !modal->isAncestorOf(window) && modal != window)
        window = modal;
    // A window whose platform window is gone (closed, and not shown again) has nothing to bring
    // forward. Nor is activation asked for while the focus window is such a window: Qt's Wayland
    // client asks for the xdg-activation token through the focus window's platform window without
    // looking whether it is there, and crashes (QWaylandXdgSurface::requestActivate, Qt 6.3 to at
    // least 6.8; qtwayland f0de6ff9, 6.6, covers only a missing focus window; no Qt bug found). A
    // check for the platform window there would remove this one.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!window->windowHandle() || !window->windowHandle()->handle() || (focus && !focus->handle()))
        return;
    // Qt maps a minimised window again, which takes it out of its icon (ICCCM); it then
    // activates the window once the window manager has mapped it.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Qt knows nothing of a rolled-up (shaded) window, and not every window manager unrolls the
    // window it activates.
    if (x11::hasState(window, kShadedState))
        x11::removeState(window, kShadedState);
    window->raise();
    window->activateWindow();
    x11::activate(window);
}

void keepFixedSize(QWidget* window)
{
    x11::askForFixedFrame(window, window->windowFlags() & Qt::WindowMinimizeButtonHint);
    window->installEventFilter(new FixedSizeKeeper(window));
}

void placeClientAtTwips(QWidget* window, double left, double top)
{
    // QWidget::move places the frame; the client area starts where the frame's decoration ends,
    // which is only known once the window manager has framed it. setGeometry places the client.
    window->setGeometry(QRect(QPoint(twipsToPixels(left), twipsToPixels(top)), window->size()));
}

void keepWithOwnerOnWayland(QWidget* window, QWidget* owner)
{
    if (!onWayland())
        return;
    window->winId();  // makes its native window, which holds the parent
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void keepOffTaskbar(QWidget* window)
{
    x11::skipTaskbar(window);
}

}  // namespace tovrek
