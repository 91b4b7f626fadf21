#pragma once
// Colours written as 0x00BBGGRR values, blue in the high byte and red in the low one.

#include <QColor>
#include <cstdint>

namespace tovrek {

inline QColor colourFromBgr(std::uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

}  // namespace tovrek
