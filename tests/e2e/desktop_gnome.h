#pragma once
// Drives the program natively on Wayland under GNOME Shell (TOVREK_WM=gnome, as
// script/with-gnome sets): windows, their focus, stacking and frames from the shell itself through
// org.gnome.Shell.Eval (a window's id is its MetaWindow id), keys through the remote-desktop
// keyboard that with-gnome keeps (script/gnome-keyboard), screenshots through
// org.gnome.Shell.Screenshot. desktop.cpp hands its calls here when TOVREK_WM is gnome.
// GNOME Shell draws no title bars for Wayland clients: Qt draws its own inside the window, so that
// a window's frame, its origin and its size here, holds Qt's title bar and border.

#include <QList>
#include <QString>

namespace tovrek::e2e::gnome {

// The shown windows, bottom of the stack first.
QList<qulonglong> Stacking();
// Evaluates JavaScript in the shell and returns what it gives back, as JSON; empty, with a warning,
// if the shell refuses it.
QString Eval(const QString& code);

}  // namespace tovrek::e2e::gnome
