#pragma once
// The same as desktop.h, natively on Wayland under KWin: windows, keys and screenshots through
// kwin-control (TOVREK_KWIN_CONTROL, as script/with-kwin sets), which reaches KWin's scripting,
// its fake input and its ScreenShot2 interface. A window id is the first 64 bits of KWin's
// internal id of the window. desktop.cpp hands its calls here when TOVREK_WM is kwin.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace tovrek::e2e::kwin {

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
// Why KWin takes no screenshots (it composites without OpenGL); empty where it takes them.
QString WhyNoScreenshots();
// KWin's windows as kwin-control lists them, for a failure's message.
QString Windows();

}  // namespace tovrek::e2e::kwin
