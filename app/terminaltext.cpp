#include "app/terminaltext.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <iterator>

namespace tovrek {

namespace {

constexpr int kLineColumns = 79;

// The East Asian Width W and F ranges of Unicode 15.
constexpr char32_t kWide[][2] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CD5}, {0x1B000, 0x1B2FB},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

int characterColumns(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return c == 0x00AD ? 1 : 0;  // a soft hyphen shows where a terminal shows it
    default:
        break;
    }
    const auto range = std::lower_bound(std::begin(kWide), std::end(kWide), c,
                                        [](const char32_t(&r)[2], char32_t value) { return r[1] < value; });
    return range != std::end(kWide) && (*range)[0] <= c ? 2 : 1;
}

// Whether a break before `at` would part an option's leading dashes from its name (-platform).
bool afterLeadingDashes(const QString& text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && text.at(start - 1) == QLatin1Char('-'))
        --start;
    return start < at && (start == 0 || text.at(start - 1).isSpace());
}

}  // namespace

int terminalColumns(QStringView text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += characterColumns(c);
    return columns;
}

QStringList wrapped(const QString& text, int indent)
{
    // The pieces between two break opportunities, each with the spaces it ends in.
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at < text.size() && afterLeadingDashes(text, at))
            continue;
        pieces << text.mid(start, at - start);
        start = at;
    }
    if (start < text.size())
        pieces << text.mid(start);

    QStringList lines;
    QString line;    // without the spaces after its last piece
    QString spaces;  // those, written only where another piece follows on the line
    int columns = 0;
    bool hasPiece = false;
    for (const QString& piece : std::as_const(pieces)) {
        qsizetype end = piece.size();
        while (end > 0 && piece.at(end - 1) == QLatin1Char(' '))
            --end;
        const QString word = piece.left(end);
        const int wordColumns = terminalColumns(word);
        if (hasPiece && columns + terminalColumns(spaces) + wordColumns > kLineColumns) {
            lines << line;
            line = QString(indent, QLatin1Char(' '));
            columns = indent;
        } else {
            line += spaces;
            columns += terminalColumns(spaces);
        }
        line += word;
        columns += wordColumns;
        hasPiece = hasPiece || !word.isEmpty();
        spaces = piece.mid(end);
    }
    lines << line;
    return lines;
}

QString table(const std::vector<std::pair<QString, QString>>& rows, int leastColumn)
{
    int column = leastColumn;
    for (const auto& [name, text] : rows)
        column = std::max(column, 2 + terminalColumns(name) + 2);
    QString table;
    for (const auto& [name, text] : rows) {
        const QString start = QStringLiteral("  ") + name;
        const QString row = start + QString(column - terminalColumns(start), QLatin1Char(' ')) + text;
        table += wrapped(row, column).join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return table;
}

}  // namespace tovrek
