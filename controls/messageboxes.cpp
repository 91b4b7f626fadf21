#include "messageboxes.h"

#include <QMessageBox>
#include <QPointer>

#include "windows.h"

namespace tovrek {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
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

}  // namespace

void ModalMessageBoxes::Show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const auto standard = buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                              : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(BoxIcon(icon), kProgramTitle, QString::fromStdString(text), standard, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> window = parent ? parent->window() : nullptr;
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    box.exec();
    // Where the keyboard goes when a window closes is the window manager's choice, and some give it
    // to another window than the one the box was opened over: ask for that one back, with the
    // focus on the control that had it.
    if (!window || !window->isVisible())
        return;
    BringToFront(window);
    if (focus && focus->window() == window)
        focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace tovrek
