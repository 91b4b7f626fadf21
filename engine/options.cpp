#include "engine/options.h"

#include <optional>

#include "engine/numbers.h"
#include "engine/squares.h"

namespace tovrek {

namespace {

// A coordinate must be a whole number of a square on the board: a fraction would pass the range
// test and name no square.
bool IsCoordinate(const std::optional<double>& value)
{
    return value && *value > 0 && *value <= kBoardSize && *value == Int(*value);
}

bool IsInterval(const std::optional<double>& value)
{
    return value && *value >= kSmallestInterval && *value <= kLargestInterval;
}

}  // namespace

OptionsBoxes LoadOptions(Square start, std::string_view autoInterval)
{
    return {NumberText(start.row + 1), NumberText(start.col + 1), std::string(autoInterval)};
}

std::string_view OptionsDecision::Warning() const
{
    switch (outcome) {
    case Outcome::BadCoordinates:
        return kCoordinatesMessage;
    case Outcome::BadInterval:
        return kIntervalMessage;
    case Outcome::Accepted:
        break;
    }
    return {};
}

OptionsDecision DecideOptions(const OptionsBoxes& boxes)
{
    const std::optional<double> a = ReadNumber(boxes.row);
    const std::optional<double> b = ReadNumber(boxes.column);
    const std::optional<double> c = ReadNumber(boxes.interval);
    if (!IsCoordinate(a) || !IsCoordinate(b))
        return {OptionsDecision::Outcome::BadCoordinates, {}, {}};
    if (!IsInterval(c))
        return {OptionsDecision::Outcome::BadInterval, {}, {}};
    return {OptionsDecision::Outcome::Accepted, Square{static_cast<int>(*a) - 1, static_cast<int>(*b) - 1},
            boxes.interval};
}

}  // namespace tovrek
