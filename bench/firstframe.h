#pragma once
// Start-up ends at the first frame: once a window's first paint has been flushed and the display
// server has taken it, the process exits at once, so that its run time (as hyperfine measures it)
// runs from its start to its first frame, with no tear-down after it.
//
// With --stay among the program's arguments it prints "first frame" on standard output at that
// moment instead, and stays, so that the program can be measured idle (its resident memory).

class QWidget;

namespace tovrek::bench {

void ExitAtFirstFrame(QWidget* window);

}  // namespace tovrek::bench
