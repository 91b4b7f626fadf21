#pragma once
// What the Options dialog reads from the settings and what its OK and Cancel make of them.
//
// The boxes show the start row counted 1..8 from the top of the board, the start column counted 1..8
// from file A, and the auto-play interval in milliseconds as it was typed.

#include <string>
#include <string_view>

#include "engine/squares.h"

namespace tovrek {

// Marks a message, written in English, for the translation tools, which find it by this name; the
// window shows it in the user's language from its context's translations.
#define TOVREK_TRANSLATABLE(context, text) text

inline constexpr std::string_view kCoordinatesMessage = TOVREK_TRANSLATABLE("Messages",
                                                                            "Cordinates must be numbers 1-8");
inline constexpr std::string_view kIntervalMessage = TOVREK_TRANSLATABLE("Messages",
                                                                         "Time interval must be number 1-10000");

inline constexpr double kSmallestInterval = 1;
inline constexpr double kLargestInterval = 10000;

struct OptionsBoxes {
    std::string row;
    std::string column;
    std::string interval;
};

// The boxes as the dialog opens: row + 1, column + 1, and the interval text as stored.
OptionsBoxes loadOptions(Square start, std::string_view autoInterval);

struct OptionsDecision {
    enum class Outcome { Accepted, BadCoordinates, BadInterval };
    Outcome outcome;
    Square start;              // when accepted: the new start square
    std::string autoInterval;  // when accepted: the interval box exactly as typed
    // The warning to show when refused.
    std::string_view warning() const;
};

// OK: the coordinates must name a square (whole numbers 1..8), the interval must lie in 1..10000.
// Bad coordinates win over a bad interval.
OptionsDecision decideOptions(const OptionsBoxes& boxes);

}  // namespace tovrek
