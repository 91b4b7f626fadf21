#pragma once
// The two settings of the program, both decimal texts.
//
// StartCode packs the start square and the pending-restart flag into one number:
// 100 * StartRow + 10 * StartCol + P, written without leading zeros ("700" is A1, nothing pending;
// "1" is A8 with a restart pending). AutoInterval is the auto-play interval in milliseconds, kept
// exactly as the user typed it ("300", "500.4").

#include <string>
#include <string_view>

namespace tovrek {

inline constexpr std::string_view kDefaultStartCode = "700";
inline constexpr std::string_view kDefaultAutoInterval = "300";

// The number a StartCode text holds; 0 for a text that is not a number.
double StartCodeValue(std::string_view startCode);

int DecodeStartRow(double code);
int DecodeStartCol(double code);
// The units digit: 1 while a restart is pending.
double PendingFlag(double code);

}  // namespace tovrek
