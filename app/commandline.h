#pragma once
// The program's command line, read before the application exists, so that --help and --version
// answer without any display. Besides its own two options it takes Qt's (-platform, -display,
// -style, ...) and leaves them in the arguments for QApplication, which strips them.

#include <QString>
#include <QStringList>
#include <optional>

namespace tovrek {

struct CommandLine {
    // Set when the program is to end at once with this code: 0 after --help or --version, 1 when
    // their text could not be written, 2 after an argument it does not know (the text has then
    // gone to standard output or error).
    std::optional<int> exitCode;
    // Qt's -platform and -display, where given; they decide which display the window needs.
    QString platform;
    QString display;
};

CommandLine readCommandLine(const QStringList& arguments);

}  // namespace tovrek
