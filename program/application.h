#pragma once
// What the program sets on its application before the main window is made: its name, the desktop
// entry it belongs to, and the icon every window takes.

namespace tovrek {

void SetUpApplication();

}  // namespace tovrek
