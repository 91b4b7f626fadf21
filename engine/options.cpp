#include "engine/options.h"

#include <optional>

#include "engine/numbers.h"
#include "engine/squares.h"

namespace tovrek {

namespace {

// A coordinate must be a whole number of a square on the board: a fraction would pass the range
// test and name no square.
bool isCoordinate(const std::optional<double>& value)
{
    return value && *value > 0 && *value <= kBoardSize && *value == roundDown(*value);
}

bool isInterval(const std::optional<double>& value)
{
    return value && *value >= kSmallestInterval && *value <= kLargestInterval;
}

}  // namespace

OptionsBoxes loadOptions(Square start, std::string_view autoInterval)
{
    return {numberText(start.row + 1), numberText(start.col + 1), std::string(autoInterval)};
}

std::string_view OptionsDecision::warning() const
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

OptionsDecision decideOptions(const OptionsBoxes& boxes)
{
    const std::optional<double> row = readNumber(boxes.row);
    const std::optional<double> column = readNumber(boxes.column);
    const std::optional<double> interval = readNumber(boxes.interval);
    if (!isCoordinate(row) || !isCoordinate(column))
        return {OptionsDecision::Outcome::BadCoordinates, {}, {}};
    if (!isInterval(interval))
        return {OptionsDecision::Outcome::BadInterval, {}, {}};
    return {OptionsDecision::Outcome::Accepted, Square{static_cast<int>(*row) - 1, static_cast<int>(*column) - 1},
            boxes.interval};
}

}  // namespace tovrek
