#pragma once
// frmAbout, the About box.

#include <QDialog>

namespace tovrek {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout();
};

}  // namespace tovrek
