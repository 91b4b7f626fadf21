#pragma once
// Start-up ends at the first frame: once a window's first paint has been flushed and the X server
// has taken it, the process exits at once, so that its run time (as hyperfine measures it) runs from
// its start to its first frame, with no tear-down after it.

class QWidget;

namespace tovrek::bench {

void ExitAtFirstFrame(QWidget* window);

}  // namespace tovrek::bench
