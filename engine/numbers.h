#pragma once
// How the program writes and reads numbers held as text: the squares' counts of onward moves
// (3, 6.5), the two settings, and the boxes of the Options dialog. Every part of the program goes
// through these, so the board, the dialog and the tests read a number the same way.

#include <optional>
#include <string>
#include <string_view>

namespace tovrek {

// The shortest decimal text that reads back as x, with "." as the decimal point: 3, 6.5, 700, -49.
std::string numberText(double x);

// Reads a number typed by a person or stored by the program: blanks around it, an optional sign,
// digits with an optional fraction, and an optional exponent ("1e3"). "." is the decimal point
// whatever the locale. Anything else (empty text, letters, digit grouping, hexadecimal, infinities,
// NaN, values beyond double range) is not a number.
std::optional<double> readNumber(std::string_view text);

// The greatest whole number not above x: -0.49 -> -1.
double roundDown(double x);

// The nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);

}  // namespace tovrek
