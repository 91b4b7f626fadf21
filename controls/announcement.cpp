#include "controls/announcement.h"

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
    // Shown again with its new name: a reader says a notification as it shows.
    hide();
    setAccessibleName(text);
    show();
#endif
}

}  // namespace tovrek
