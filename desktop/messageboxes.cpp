#include "desktop/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "desktop/toplevel.h"
#include "program/translations.h"

namespace tovrek {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Where the style gives dialog buttons icons, every new box's buttons take fresh copies of them, and
// Qt's pixmap cache keeps the pixmap drawn from each copy under a key of its own until its 10 MB are
// full: a kilobyte or more for every box shown. The same icon, kept here, is drawn once and found in
// the cache for every later box.
QIcon keptButtonIcon(QMessageBox::StandardButton button)
{
    // Kept until the process ends, past the application: no pixmap outlives Qt's own clean-up.
    static auto* const kept = new QHash<int, QIcon>;
    const QStyle::StandardPixmap pixmap = button == QMessageBox::Cancel ? QStyle::SP_DialogCancelButton
                                                                        : QStyle::SP_DialogOkButton;
    auto found = kept->find(pixmap);
    if (found == kept->end())
        found = kept->insert(pixmap, QApplication::style()->standardIcon(pixmap));
    return *found;
}

// Whether the window is the box's own or one of its popups (a text's context menu).
bool boxHolds(const QWidget& box, const QWindow* window)
{
    for (; window; window = window->transientParent() ? window->transientParent() : window->parent()) {
        if (window == box.windowHandle())
            return true;
    }
    return false;
}

}  // namespace

void ModalMessageBoxes::show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const auto standard = buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                              : QMessageBox::StandardButtons(QMessageBox::Ok);
    // The last box stays, hidden, until the next one opens: a screen reader may still hold it as
    // the active window after it has closed, and asks after it when it next looks.
    // (One still open, as a warning is while auto-play ends a tour, goes as it closes.)
    static QPointer<QMessageBox> s_lastBox;
    if (s_lastBox && !s_lastBox->isVisible())
        delete s_lastBox;
    s_lastBox = new ClosesWhenFrameIsDone<QMessageBox>(boxIcon(icon), kProgramTitle,
                                                       translated(kMessagesContext, text.c_str()), standard, parent);
    const QPointer<QMessageBox> shown = s_lastBox;
    QMessageBox& box = *shown;
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    closeOnClickWhenFrameIsDone(&box);
    // A screen reader announces the alert's accessible name and then its labels, but not every
    // label: Orca skips one of fewer than three words, and reads an accessible description twice.
    // In the alert's accessible name the text is read once, and a label the name already holds is
    // left out.
    box.setAccessibleName(translated("MessageBoxes", "%1: %2").arg(kProgramTitle, box.text()));
    for (QAbstractButton* button : box.buttons()) {
        if (!button->icon().isNull())
            button->setIcon(keptButtonIcon(box.standardButton(button)));
    }
    QPointer<QWidget> window = parent ? parent->window() : nullptr;
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    // A window that asked for activation just before the box opened may get the keyboard after
    // the box (on Wayland the request waits for an activation token), or keep it when the box is
    // mapped, and GNOME Shell stacks it over the box: whenever a window that the box blocks has the
    // keyboard, the box asks for it back. Looked at on each change of the focus window and, for
    // the keyboard kept from before the box, while the box is open: the box's own first
    // activation can come before the shell knows its window, and is lost.
    const auto takeBack = [shown] {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (shown && shown->isVisible() && focus && QApplication::activeModalWidget() == shown &&
            !boxHolds(*shown, focus))
            bringToFront(shown);
    };
    const QMetaObject::Connection onFocus = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, takeBack,
                                                             Qt::QueuedConnection);
    QTimer watch;
    constexpr int kWatchMs = 250;
    watch.setInterval(kWatchMs);
    QObject::connect(&watch, &QTimer::timeout, &box, takeBack);
    watch.start();
    box.exec();
    watch.stop();
    QObject::disconnect(onFocus);
    if (shown && shown != s_lastBox)
        shown->deleteLater();
    // Where the keyboard goes when a window closes is the window manager's choice, and some give it
    // to another window than the one the box was opened over: ask for that one back, with the
    // focus on the control that had it.
    if (!window || !window->isVisible())
        return;
    bringToFront(window);
    // Setting the focus asks for activation, which Qt's Wayland client asks for through the focus
    // window's platform window (see bringToFront): not while that window's platform window is gone,
    // as the box's own can be just after it has closed.
    const QWindow* keys = QGuiApplication::focusWindow();
    if (focus && focus->window() == window && (!keys || keys->handle()))
        focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace tovrek
