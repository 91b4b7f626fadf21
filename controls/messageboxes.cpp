#include "messageboxes.h"

#include <QMessageBox>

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
    box.exec();
}

}  // namespace tovrek
