#include "dialog.h"

#include "messageboxes.h"
#include "tour.h"

namespace tovrek {

Dialog::Dialog(Tour& tour, MessageBoxes& boxes) : m_tour(tour), m_boxes(boxes)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Options"));
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace tovrek
