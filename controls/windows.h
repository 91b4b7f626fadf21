#pragma once
// Secondary windows: modeless, without an owner, kept off the taskbar.

class QWidget;

namespace tovrek {

// Shows the window if it is hidden, and brings it to the front and activates it either way.
void ShowModeless(QWidget* window);

// Places a window so that its client area's top-left corner lies at (left, top) twips on the screen.
void PlaceClientAtTwips(QWidget* window, double left, double top);

}  // namespace tovrek
