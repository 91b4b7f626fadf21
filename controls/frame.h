#pragma once
// The dialogs' frames: a QGroupBox around a group of controls, which hands the keys its controls
// leave, Return and Enter among them, on to the dialog, under every platform theme.

#include <QGroupBox>

namespace tovrek {

class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent* event) override;
};

}  // namespace tovrek
