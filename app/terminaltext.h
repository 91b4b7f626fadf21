#pragma once
// Text laid out for a terminal of 80 columns, as --help writes it: lines of at most 79 columns,
// broken where the language allows a line break, counted in the terminal's cells.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tovrek {

// How many cells a terminal gives the text: two for each East Asian wide or full-width character
// (Unicode's East Asian Width W and F, as the C library's wcwidth counts them), none for a
// combining mark or a format character, one for any other.
int terminalColumns(QStringView text);

// The text in lines of at most 79 columns, broken at the line-break opportunities of Unicode's
// line breaking rules (which break between two ideographs as well as at spaces), never after the
// dashes that begin an option's name; every line after the first starts with `indent` spaces. A
// piece wider than a line stands alone on its line.
QStringList wrapped(const QString& text, int indent = 0);

// Rows of a name and its text, the texts in a column two spaces after the widest name (and no
// nearer to the line's start than `leastColumn`), each row two spaces in and wrapped under its
// text.
QString table(const std::vector<std::pair<QString, QString>>& rows, int leastColumn = 0);

}  // namespace tovrek
