#pragma once
// How a screen reader reads the commands of a menu bar: as menu items, each with the key that runs
// the same command. The key belongs to the window, which reads it itself; the action has no
// shortcut of its own, so nothing changes for the keys or for what the menu bar shows.

#include <QString>

class QAccessibleInterface;
class QAction;
class QObject;

namespace tovrek {

// The key binding a screen reader announces for the command, named as a person would say it
// ("Space", "F2").
void setCommandKey(QAction* action, const QString& key);

// Qt's factory for a command's interface: one for a QAction of a menu bar that has a key, null for
// any other object. installScreenReading (installation.h) installs it.
QAccessibleInterface* menuCommandInterface(const QString& className, QObject* object);

}  // namespace tovrek
