#pragma once
// The Options dialog: the start square and the auto-play interval.
//
// Modeless and without an owner. It talks to the main window only through the two settings and two
// signals: OK writes both settings and asks for a restart, which the main window carries out when
// it is active again; Cancel (or Esc) calls off a restart still pending; the close box changes
// nothing.

#include <QDialog>

#include "desktop/toplevel.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrek {

class MessageBoxes;
struct Settings;

class OptionsDialog : public ClosesWhenFrameIsDone<QDialog> {
    Q_OBJECT
public:
    OptionsDialog(Settings& settings, MessageBoxes& boxes);

    void pressOk();
    void pressCancel();

signals:
    // OK has written new settings: the tour is to start again from the new start square.
    void restartRequested();
    // Cancel: a restart that OK asked for and nothing has carried out yet is off.
    void restartCancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadBoxes();

    Settings& m_settings;
    MessageBoxes& m_boxes;
    QGroupBox* m_startFrame = nullptr;
    QGroupBox* m_intervalFrame = nullptr;
    QLabel* m_startHeading = nullptr;
    QLabel* m_intervalHeading = nullptr;
    QLineEdit* m_rowBox = nullptr;
    QLineEdit* m_columnBox = nullptr;
    QLineEdit* m_intervalBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

}  // namespace tovrek
