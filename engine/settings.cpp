#include "settings.h"

#include <limits>
#include <optional>

#include "numbers.h"

namespace tovrek {

namespace {

double StartCodeValue(std::string_view startCode)
{
    return ReadNumber(startCode).value_or(0);
}

// The units digit of the code, as the number it is: 1 while a restart is pending.
double PendingFlag(double code)
{
    return code - 10 * Int(code / 10);
}

}  // namespace

StartSquare UnpackStartCode(std::string_view startCode)
{
    const double code = StartCodeValue(startCode);
    const double row = Int(code / 100);
    return {static_cast<int>(row), static_cast<int>(Int((code - 100 * row) / 10))};
}

std::string PackStartCode(int row, int col, bool pending)
{
    return NumberText(100 * row + 10 * col + (pending ? 1 : 0));
}

bool RestartPending(std::string_view startCode)
{
    return PendingFlag(StartCodeValue(startCode)) == 1;
}

std::string ClearedStartCode(std::string_view startCode)
{
    return NumberText(Int(StartCodeValue(startCode) / 10) * 10);
}

bool TakePendingRestart(std::string& startCode)
{
    if (!RestartPending(startCode))
        return false;
    startCode = ClearedStartCode(startCode);
    return true;
}

int IntervalMilliseconds(std::string_view autoInterval)
{
    const std::optional<double> value = ReadNumber(autoInterval);
    if (!value)
        return 0;
    const double ms = RoundHalfEven(*value);
    if (ms <= 0)
        return 0;
    if (ms >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

}  // namespace tovrek
