#pragma once
// frmAbout, the About box: the program's icon, its authors, where and when it was built, and a
// contact address. It is modeless and has no owner; it closes on OK, Enter, Esc or its close box
// and is destroyed when it closes, so each opening builds it afresh.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tovrek {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout();

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_picIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QPushButton* m_cmdOK = nullptr;
};

}  // namespace tovrek
