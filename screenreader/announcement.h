#pragma once
// An announcement to an active screen reader, made at once, where no control takes the focus.

#include <QString>

#include "controls/graphiccontrol.h"

namespace tovrek {

// Windowless and never drawn. Where Qt has QAccessibleAnnouncementEvent (6.8 on), a text is sent as
// one; else the control, of the Notification role, is shown with the text as its accessible name,
// which screen readers announce.
class Announcement : public GraphicControl {
    Q_OBJECT
public:
    Announcement(Canvas* canvas, const QString& name);

    void say(const QString& text);

    QAccessible::Role accessibleRole() const override { return QAccessible::Notification; }
    void paint(QPainter&) const override {}
};

}  // namespace tovrek
