#include "controls/frame.h"

#include <QEvent>

namespace tovrek {

bool Frame::event(QEvent* event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
    // QGroupBox in Qt 6.4 and 6.8 takes the theme's ButtonPressKeys for its check box even when it
    // has none, and GNOME's theme (QGnomeTheme and the gtk3 theme on it, which Xfce, MATE and
    // Cinnamon get too) counts Return and Enter among them: Return in a box inside pressed no
    // default button. Qt 6.11 passes them on (QGroupBoxPrivate::shouldHandleKeyEvent), as this does;
    // the override goes once 6.11 is the oldest Qt supported.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && !isCheckable())
        return QWidget::event(event);
#endif
    return QGroupBox::event(event);
}

}  // namespace tovrek
