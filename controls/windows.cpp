#include "windows.h"

#include <QWidget>

#include "twips.h"

namespace tovrek {

void ShowModeless(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void PlaceClientAtTwips(QWidget* window, double left, double top)
{
    // QWidget::move places the frame; the client area starts where the frame's decoration ends,
    // which is only known once the window manager has framed it. setGeometry places the client.
    window->setGeometry(QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)), window->size()));
}

}  // namespace tovrek
