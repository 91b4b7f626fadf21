#pragma once
// Dialog, the Options dialog: the start square and the auto-play interval.

#include <QDialog>

namespace tovrek {

class MessageBoxes;
class Tour;

class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(Tour& tour, MessageBoxes& boxes);

private:
    Tour& m_tour;
    MessageBoxes& m_boxes;
};

}  // namespace tovrek
