#pragma once
// Text from outside (an argument, a setting of the environment) as the program's lines show it:
// only its beginning when it is long, so that the line stays a line, and its control characters
// escaped, so that none of them reaches the terminal (a newline, or an escape sequence that clears
// the screen or sets the title).

#include <QString>

namespace tovrek {

// The first 40 characters of the text, then "..." if there were more; a control character as
// C does it (\n, \t, \r, \x1B; \u0085 beyond ASCII), a backslash doubled so that the escapes read
// one way only.
QString quoted(const QString& text);

}  // namespace tovrek
