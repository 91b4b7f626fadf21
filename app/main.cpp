#include <QApplication>
#include <cstdio>
#include <optional>

#include "application.h"
#include "commandline.h"
#include "display.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tovrek::CommandLine commandLine = tovrek::ReadCommandLine(arguments);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // Without a display QApplication would abort with Qt's own words; say what is missing instead.
    if (const auto missing = tovrek::MissingDisplay(commandLine.platform, commandLine.display)) {
        std::fprintf(stderr, "%s\n", missing->toLocal8Bit().constData());
        return 1;
    }

    std::optional<tovrek::PlatformFailureGuard> guard(std::in_place, commandLine.platform);
    QApplication app(argc, argv);
    guard.reset();
    tovrek::SetUpApplication();
    tovrek::Form1 form1;
    form1.show();
    return QApplication::exec();
}
