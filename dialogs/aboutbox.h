#pragma once
// The About box: the program's icon, its authors, where and when it was built, and a
// contact address. It is modeless and has no owner; it closes on OK, Enter, Esc or its close box
// and is destroyed when it closes, so each opening builds it afresh.

#include <QDialog>

#include "desktop/toplevel.h"

class QLabel;
class QPushButton;

namespace tovrek {

class AboutBox : public ClosesWhenFrameIsDone<QDialog> {
    Q_OBJECT
public:
    AboutBox();

    void pressOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colourBlackTexts();

    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_description = nullptr;
    QPushButton* m_okButton = nullptr;
};

}  // namespace tovrek
