#include "screenreader/announcement.h"

#include <QAccessible>

namespace tovrek {

Announcement::Announcement(Canvas* canvas, const QString& name) : GraphicControl(canvas, name)
{
    hide();
}

void Announcement::say(const QString& text)
{
    if (!readerListens())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(canvas(), text);
    tellReader(&announcement);
#else
    // Before Qt 6.8 there is no QAccessibleAnnouncementEvent
    // (https://doc.qt.io/qt-6/qaccessibleannouncementevent.html); building against 6.8 removes this. A screen reader
    // announces a notification as it is shown: it is shown once, and an ObjectShow event follows each new accessible
    // name.
    setAccessibleName(text);
    sendNotices();
    if (!isVisible()) {
        show();
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    tellReader(&shown);
#endif
}

}  // namespace tovrek
