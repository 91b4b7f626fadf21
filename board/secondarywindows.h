#pragma once
// The main window's secondary windows, the Options dialog and the About box. Each is made when it
// is first asked for and shown modeless, with the main window its owner on Wayland. Once closed it
// stays a while for a screen reader (deleteWhenReaderIsDone), and goes with the main window at the
// latest; the next request makes a new one.

#include <QObject>
#include <QPointer>
#include <vector>

#include "dialogs/aboutbox.h"
#include "dialogs/optionsdialog.h"

class QDialog;
class QWidget;

namespace tovrek {

class MessageBoxes;
struct Settings;

class SecondaryWindows : public QObject {
    Q_OBJECT
public:
    // The Options dialog edits `settings` and warns through `boxes`.
    SecondaryWindows(QWidget& owner, Settings& settings, MessageBoxes& boxes);
    ~SecondaryWindows() override;

    // The one open, or null.
    OptionsDialog* optionsDialog() const { return m_optionsDialog; }
    AboutBox* aboutBox() const { return m_aboutBox; }

    void showOptions();
    void showAbout();

signals:
    // The Options dialog's: OK asks for a restart, Cancel calls off one still pending.
    void restartRequested();
    void restartCancelled();

private:
    // The dialog has closed: it is kept among the closed ones until DeleteWhenReaderIsDone deletes it.
    template <class Dialog>
    void forgetClosed(QPointer<Dialog>& dialog);

    QWidget& m_owner;
    Settings& m_settings;
    MessageBoxes& m_boxes;
    QPointer<OptionsDialog> m_optionsDialog;
    QPointer<AboutBox> m_aboutBox;
    std::vector<QPointer<QDialog>> m_closedDialogs;
};

}  // namespace tovrek
