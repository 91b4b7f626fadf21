#include "app/quoting.h"

namespace tovrek {

QString quoted(const QString& text)
{
    constexpr qsizetype kShown = 40;
    QString shown = text;
    if (text.size() > kShown) {
        // Never half of a character that takes two UTF-16 units.
        shown = text.left(text.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown);
    }
    QString quoted;
    quoted.reserve(shown.size() + 3);
    for (const QChar c : shown) {
        if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            quoted += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            quoted += QLatin1String("\\r");
        else if (c.category() != QChar::Other_Control)  // C0, DEL and C1
            quoted += c;
        else {
            const bool ascii = c.unicode() < 0x80;
            quoted += (ascii ? QLatin1String("\\x") : QLatin1String("\\u")) +
                      QString::number(c.unicode(), 16).toUpper().rightJustified(ascii ? 2 : 4, QLatin1Char('0'));
        }
    }
    if (shown.size() < text.size())
        quoted += QLatin1String("...");
    return quoted;
}

}  // namespace tovrek
