#pragma once
// What of Qt's own messages reaches the user's terminal.

#include <QString>
#include <QtGlobal>

namespace tovrek {

// Whether a message is Qt's Wayland text input complaining of a leave for a window that is gone:
// qt.qpa.wayland.textinput's "zwp_text_input_v3_leave ... Got leave event for surface 0x0".
bool isLeaveForDestroyedSurface(QtMsgType type, const char* category, const QString& message);

// Keeps that one message off standard error, on the Qt releases that print it, and passes every
// other message on to the handler that was there before. Call once, before QApplication.
void dropLeaveForDestroyedSurface();

}  // namespace tovrek
