#pragma once
// The two settings of the program, both decimal texts, and the one place that knows their format.
//
// StartCode packs the start square and the pending-restart flag into one number:
// 100 * StartRow + 10 * StartCol + P, written without leading zeros ("700" is A1, nothing pending;
// "1" is A8 with a restart pending). AutoInterval is the auto-play interval in milliseconds, kept
// exactly as the user typed it ("300", "500.4").
//
// The main window owns the settings; the tour reads them and takes a pending restart, the Options
// dialog edits them.

#include <string>
#include <string_view>

namespace tovrek {

inline constexpr std::string_view kDefaultStartCode = "700";
inline constexpr std::string_view kDefaultAutoInterval = "300";

struct Settings {
    std::string StartCode{kDefaultStartCode};
    std::string AutoInterval{kDefaultAutoInterval};
};

// The start square a StartCode names; the flag makes no difference. A text that is not a number
// names A8, as the number 0 does.
struct StartSquare {
    int row;
    int col;
};
StartSquare UnpackStartCode(std::string_view startCode);

// The StartCode of a square (row and column 0..7), with or without a restart pending.
std::string PackStartCode(int row, int col, bool pending);

// Whether the units digit is the flag of a pending restart.
bool RestartPending(std::string_view startCode);

// The same start square with no restart pending.
std::string ClearedStartCode(std::string_view startCode);

// Clears a pending flag and says whether there was one to carry out.
bool TakePendingRestart(std::string& startCode);

// An AutoInterval in whole milliseconds, rounded half to even; 0 (auto-play stopped) for a text that
// is not a number or rounds to nothing.
int IntervalMilliseconds(std::string_view autoInterval);

}  // namespace tovrek
