#include "screenreader/announcement.h"

#include <QAccessible>

namespace tovrek {

Announcement::Announcement(Canvas* canvas, const QString& name) : GraphicControl(canvas, name)
{
    hide();
}

void Announcement::say(const QString& text)
{
    if (!ReaderListens())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(canvas(), text);
    TellReader(&announcement);
#else
    // A reader says a notification as it shows: it shows once, and is told it shows with each text,
    // which it has heard of first.
    setAccessibleName(text);
    sendNotices();
    if (!isVisible()) {
        show();
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    TellReader(&shown);
#endif
}

}  // namespace tovrek
