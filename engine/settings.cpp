#include "settings.h"

#include "numbers.h"

namespace tovrek {

double StartCodeValue(std::string_view startCode)
{
    return ReadNumber(startCode).value_or(0);
}

int DecodeStartRow(double code)
{
    return static_cast<int>(Int(code / 100));
}

int DecodeStartCol(double code)
{
    const double row = Int(code / 100);
    return static_cast<int>(Int((code - 100 * row) / 10));
}

double PendingFlag(double code)
{
    return code - 10 * Int(code / 10);
}

}  // namespace tovrek
