#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/commandline.h"
#include "app/display.h"
#include "app/scalefactor.h"
#include "board/mainwindow.h"
#include "program/application.h"

namespace {

void Say(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace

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
        Say(*missing);
        return 1;
    }
    if (const auto unusable = tovrek::UnusableScaleFactor()) {
        Say(*unusable);
        tovrek::UseScaleOne();
    }

    // QApplication takes its own options out of the arguments it is given; a second one, made
    // when the first has shown the scale factor too large for the screen, needs them as they came.
    std::vector<char*> again(argv, argv + argc + 1);
    std::optional<tovrek::PlatformFailureGuard> guard(std::in_place, commandLine.platform);
    auto app = std::make_unique<QApplication>(argc, argv);
    if (const auto oversized = tovrek::OversizedScaleFactor(tovrek::MainWindow::ClientAreaSize())) {
        Say(*oversized);
        app.reset();
        tovrek::UseScaleOne();
        argc = static_cast<int>(again.size()) - 1;
        app = std::make_unique<QApplication>(argc, again.data());
    }
    guard.reset();
    tovrek::SetUpApplication();
    tovrek::MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
