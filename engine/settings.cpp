#include "engine/settings.h"

#include <limits>
#include <optional>

#include "engine/numbers.h"

namespace tovrek {

int intervalMilliseconds(std::string_view autoInterval)
{
    const std::optional<double> value = readNumber(autoInterval);
    if (!value)
        return 0;
    const double ms = roundHalfEven(*value);
    if (ms <= 0)
        return 0;
    if (ms >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

}  // namespace tovrek
