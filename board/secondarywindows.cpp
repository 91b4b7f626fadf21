#include "board/secondarywindows.h"

#include <algorithm>

#include "desktop/toplevel.h"

namespace tovrek {

SecondaryWindows::SecondaryWindows(QWidget& owner, Settings& settings, MessageBoxes& boxes)
    : m_owner(owner), m_settings(settings), m_boxes(boxes)
{
}

SecondaryWindows::~SecondaryWindows()
{
    delete m_optionsDialog;
    delete m_aboutBox;
    for (const QPointer<QDialog>& dialog : m_closedDialogs)
        delete dialog;
}

template <class Dialog>
void SecondaryWindows::forgetClosed(QPointer<Dialog>& dialog)
{
    std::erase_if(m_closedDialogs, [](const QPointer<QDialog>& closed) { return closed.isNull(); });
    m_closedDialogs.emplace_back(dialog.data());
    dialog = nullptr;
}

void SecondaryWindows::showOptions()
{
    if (!m_optionsDialog) {
        m_optionsDialog = new OptionsDialog(m_settings, m_boxes);
        keepWithOwnerOnWayland(m_optionsDialog, &m_owner);
        // However it closes, the main window is the active one again, which carries out a restart
        // that OK left pending: window managers do not all hand the keyboard back to it.
        // It goes a while after it closes: from then on, F3 opens a new one.
        connect(m_optionsDialog, &QDialog::finished, this, [this] {
            forgetClosed(m_optionsDialog);
            bringToFront(&m_owner);
        });
        connect(m_optionsDialog, &OptionsDialog::restartRequested, this, &SecondaryWindows::restartRequested);
        connect(m_optionsDialog, &OptionsDialog::restartCancelled, this, &SecondaryWindows::restartCancelled);
    }
    showModeless(m_optionsDialog);
}

void SecondaryWindows::showAbout()
{
    if (!m_aboutBox) {
        m_aboutBox = new AboutBox();
        keepWithOwnerOnWayland(m_aboutBox, &m_owner);
        connect(m_aboutBox, &QDialog::finished, this, [this] { forgetClosed(m_aboutBox); });
    }
    showModeless(m_aboutBox);
}

}  // namespace tovrek
