#pragma once
// The two settings of the program: the square a tour starts from, and the auto-play interval in
// milliseconds, kept exactly as the user typed it ("300", "500.4").
//
// The main window owns them and reads them when it sets a tour up or starts auto-play; the Options
// dialog writes them.

#include <string>
#include <string_view>

#include "engine/squares.h"

namespace tovrek {

inline constexpr Square kDefaultStart{7, 0};  // A1
inline constexpr std::string_view kDefaultAutoInterval = "300";

struct Settings {
    Square start = kDefaultStart;
    std::string autoInterval{kDefaultAutoInterval};
};

// An interval as typed, in whole milliseconds, rounded half to even; 0 (auto-play stopped) for a
// text that is not a number or rounds to nothing.
int intervalMilliseconds(std::string_view autoInterval);

}  // namespace tovrek
