#pragma once
// How a screen reader reads the commands of a menu bar: as menu items, each with the key that runs
// the same command. The key belongs to the window, which reads it itself; the action has no
// shortcut of its own, so nothing changes for the keys or for what the menu bar shows.

#include <QString>

class QAccessibleInterface;
class QAction;
class QObject;

namespace tovrek {

// The key a reader names for the command, as a person would say it ("Space", "F2").
void SetCommandKey(QAction* action, const QString& key);

// Qt's factory for a command's interface: one for a QAction of a menu bar that has a key, null for
// any other object. InstallScreenReading (installation.h) installs it.
QAccessibleInterface* MenuCommandInterface(const QString& className, QObject* object);

}  // namespace tovrek
