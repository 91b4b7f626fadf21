#pragma once
// Text from outside (an argument, a setting of the environment) quoted in one of the program's
// lines: only its beginning when it is long, so that the line stays a line.

#include <QString>

namespace tovrek {

inline QString ShortQuote(const QString& text)
{
    constexpr qsizetype kShown = 40;
    if (text.size() <= kShown)
        return text;
    // Never half of a character that takes two UTF-16 units.
    const qsizetype shown = text.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown;
    return text.left(shown) + QLatin1String("...");
}

}  // namespace tovrek
