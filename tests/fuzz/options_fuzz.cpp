// The Options dialog's OK over any three texts: the row, column and interval boxes, one per line
// of the input (the interval takes the rest, newlines and all).
//
// Whatever the texts, OK accepts them or gives one of its two warnings; an accepted choice names a
// square on the board with a restart pending and an interval of 1 to 10000 ms, and reads back the
// same when the dialog opens again; the same texts always give the same answer. A broken promise
// aborts with the three texts, so that libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/numbers.h"
#include "engine/options.h"
#include "engine/settings.h"
#include "engine/squares.h"

namespace {

using tovrek::OptionsBoxes;
using tovrek::OptionsDecision;

void Quoted(const char* name, const std::string& text)
{
    std::fprintf(stderr, "  %s: \"", name);
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"\n");
}

[[noreturn]] void Broken(const char* promise, const OptionsBoxes& boxes)
{
    std::fprintf(stderr, "options_fuzz: %s\n", promise);
    Quoted("row", boxes.row);
    Quoted("column", boxes.column);
    Quoted("interval", boxes.interval);
    std::abort();
}

OptionsBoxes Split(std::string_view input)
{
    OptionsBoxes boxes;
    std::string* fields[] = {&boxes.row, &boxes.column};
    for (std::string* field : fields) {
        const std::size_t end = input.find('\n');
        *field = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    boxes.interval = std::string(input);
    return boxes;
}

bool SameDecision(const OptionsDecision& a, const OptionsDecision& b)
{
    return a.outcome == b.outcome && a.start == b.start && a.autoInterval == b.autoInterval;
}

// A number read from a box is one the program can write and read back unchanged.
void CheckReading(const std::string& text, const OptionsBoxes& boxes)
{
    const std::optional<double> value = tovrek::readNumber(text);
    if (!value)
        return;
    if (*value != *value || *value - *value != 0)
        Broken("a box read as a number that is not finite", boxes);
    if (tovrek::readNumber(tovrek::numberText(*value)) != value)
        Broken("a number read from a box does not survive being written and read again", boxes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const OptionsBoxes boxes = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckReading(boxes.row, boxes);
    CheckReading(boxes.column, boxes);
    CheckReading(boxes.interval, boxes);

    const OptionsDecision d = tovrek::decideOptions(boxes);
    if (!SameDecision(d, tovrek::decideOptions(OptionsBoxes(boxes))))
        Broken("the same texts gave another answer", boxes);

    switch (d.outcome) {
    case OptionsDecision::Outcome::BadCoordinates:
        if (d.warning() != tovrek::kCoordinatesMessage || !d.autoInterval.empty())
            Broken("bad coordinates without their warning, or with settings to write", boxes);
        return 0;
    case OptionsDecision::Outcome::BadInterval:
        if (d.warning() != tovrek::kIntervalMessage || !d.autoInterval.empty())
            Broken("a bad interval without its warning, or with settings to write", boxes);
        return 0;
    case OptionsDecision::Outcome::Accepted:
        break;
    default:
        Broken("OK came to neither an acceptance nor a warning", boxes);
    }

    if (!d.warning().empty())
        Broken("an accepted choice with a warning", boxes);
    if (!tovrek::onBoard(d.start.row) || !tovrek::onBoard(d.start.col))
        Broken("an accepted start square off the board", boxes);
    if (d.autoInterval != boxes.interval)
        Broken("the interval was not kept as typed", boxes);
    const int ms = tovrek::intervalMilliseconds(d.autoInterval);
    if (ms < 1 || ms > 10000)
        Broken("an accepted interval outside 1..10000 ms", boxes);

    // The dialog opened again shows the same square, which OK accepts again.
    const OptionsBoxes shown = tovrek::loadOptions(d.start, d.autoInterval);
    const OptionsDecision again = tovrek::decideOptions(shown);
    if (again.outcome != OptionsDecision::Outcome::Accepted || again.start != d.start)
        Broken("the dialog opened again does not show the accepted square", boxes);
    return 0;
}
