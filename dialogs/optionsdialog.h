#pragma once
// Dialog, the Options dialog: the start square and the auto-play interval.
//
// Modeless and without an owner. It talks to the main window only through the two settings and two
// signals: OK writes both settings and asks for a restart, which the main window carries out when
// it is active again; Cancel (or Esc) calls off a restart still pending; the close box changes
// nothing.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrek {

class MessageBoxes;
struct Settings;

class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(Settings& settings, MessageBoxes& boxes);

    void OKButton_Click();
    void CancelButton_Click();

signals:
    // OK has written new settings: the tour is to start again from the new start square.
    void restartRequested();
    // Cancel: a restart that OK asked for and nothing has carried out yet is off.
    void restartCancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    Settings& m_settings;
    MessageBoxes& m_boxes;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

}  // namespace tovrek
