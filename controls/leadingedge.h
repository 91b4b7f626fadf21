#pragma once
// Places a dialog's controls at twips from their parent's leading edge: the left one in a language
// that reads from left to right, the right one under a right-to-left layout direction (-reverse, or
// a translation whose QT_LAYOUT_DIRECTION is RTL), as Qt's layouts mirror. The dialogs place their
// controls at fixed places, which no layout mirrors for them; this is the one place that does.
// The parent's size and the control's must be set first; the place is not kept up with a later
// change of direction.

#include <QStyle>
#include <QWidget>

#include "controls/twips.h"

namespace tovrek {

// A rectangle given in pixels from the parent's left edge, as it stands in the parent's direction.
inline QRect fromLeadingEdge(const QWidget* parent, const QRect& fromLeft)
{
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), fromLeft);
}

// Gives the control its place and size, in twips from its parent's leading and top edges.
inline void setLeadingTwipsGeometry(QWidget* control, double leading, double top, double width, double height)
{
    control->setGeometry(fromLeadingEdge(control->parentWidget(), twipsRect(leading, top, width, height)));
}

// Moves the control, at the size it has, to twips from its parent's leading and top edges.
inline void moveLeadingTwips(QWidget* control, double leading, double top)
{
    const QRect fromLeft(QPoint(twipsToPixels(leading), twipsToPixels(top)), control->size());
    control->move(fromLeadingEdge(control->parentWidget(), fromLeft).topLeft());
}

}  // namespace tovrek
