#pragma once
// A short text said to a listening screen reader at once, where nothing takes the focus.

#include <QString>

#include "controls/graphiccontrol.h"

namespace tovrek {

// Windowless and never drawn. Where Qt has announcements (6.8 on), a text is announced as one; else
// the control, a notification, shows with the text as its name, which screen readers say as it shows.
class Announcement : public GraphicControl {
    Q_OBJECT
public:
    Announcement(Canvas* canvas, const QString& name);

    void say(const QString& text);

    QAccessible::Role accessibleRole() const override { return QAccessible::Notification; }
    void paint(QPainter&) const override {}
};

}  // namespace tovrek
