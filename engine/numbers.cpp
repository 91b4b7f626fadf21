#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tovrek {

std::string numberText(double x)
{
    if (x == 0)
        x = 0;  // never write "-0"
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, end);
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the run of ASCII digits at the start of s.
std::size_t digitRun(std::string_view s)
{
    std::size_t n = 0;
    while (n < s.size() && isDigit(s[n]))
        ++n;
    return n;
}

}  // namespace

std::optional<double> readNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Check the whole shape first, so that from_chars sees only a plain decimal number and
    // never one of the forms it would also accept ("inf", "nan").
    std::string_view rest = text;
    const std::size_t whole = digitRun(rest);
    rest.remove_prefix(whole);
    std::size_t fraction = 0;
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        fraction = digitRun(rest);
        rest.remove_prefix(fraction);
    }
    if (whole + fraction == 0)
        return std::nullopt;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-'))
            rest.remove_prefix(1);
        const std::size_t exponent = digitRun(rest);
        if (exponent == 0)
            return std::nullopt;
        rest.remove_prefix(exponent);
    }
    if (!rest.empty())
        return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double roundDown(double x)
{
    return std::floor(x);
}

double roundHalfEven(double x)
{
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

}  // namespace tovrek
