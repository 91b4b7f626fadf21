#pragma once
// Dialog, the Options dialog: the start square and the auto-play interval.
//
// Modeless and without an owner. It talks to the main window only through the two settings:
// OK writes both with a restart pending, which the main window carries out when it is active
// again; Cancel (or Esc) clears the pending flag; the close box changes nothing.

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
