#pragma once
// The same as desktop.h, natively on Wayland under sway: windows from swaymsg's tree (a view's con
// id is its window id), keys through wtype's virtual keyboard, screenshots through grim.
// desktop.cpp hands its calls here when TOVREK_WM is sway.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace tovrek::e2e::sway {

qulonglong FindWindow(const QString& titlePattern, int timeoutMs);
int VisibleWindows(const QString& titlePattern);
bool WindowExists(qulonglong window);
void Activate(qulonglong window);
void TypeKey(const QString& keys);
void TypeText(const QString& text);
qulonglong ActiveWindow();
bool IsViewable(qulonglong window);
QPoint WindowOrigin(qulonglong window);
QSize WindowSize(qulonglong window);
QImage Screenshot();
void Close(qulonglong window);

}  // namespace tovrek::e2e::sway
