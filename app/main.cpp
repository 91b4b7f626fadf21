#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/commandline.h"
#include "app/descriptors.h"
#include "app/display.h"
#include "app/scalefactor.h"
#include "app/shellwatch.h"
#include "board/mainwindow.h"
#include "desktop/closerequests.h"
#include "desktop/qtmessages.h"
#include "desktop/titlebar.h"
#include "desktop/toplevel.h"
#include "desktop/x11.h"
#include "program/application.h"
#include "program/translations.h"

namespace {

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    // The C library's error texts (strerror) in the user's language and encoding, as every other
    // program gives them, from the first line on: QCoreApplication takes the whole locale only once
    // it exists, after --help and --version have answered. The numbers' locale stays C until then,
    // for the scale factors read as Qt reads them.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    if (!tovrek::openClosedStandardDescriptors()) {
        printLine(tovrek::translated("CommandLine",
                                     "tovrek: cannot open /dev/null for a closed standard input, output or error"));
        return 1;
    }
    // Before anything is written: the command line's texts are in the user's language too.
    tovrek::loadTranslations();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tovrek::CommandLine commandLine = tovrek::readCommandLine(arguments);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // Without a display QApplication would abort with Qt's own words; say what is missing instead.
    if (const auto missing = tovrek::missingDisplay(commandLine.platform, commandLine.display)) {
        printLine(*missing);
        return 1;
    }
    QStringList scaleFaults = tovrek::dropUnreadableScaleFactors();

    // QApplication takes its own options out of the arguments it is given; a second one, made
    // when the first has shown a scale the program cannot run at, needs them as they came.
    std::vector<char*> again(argv, argv + argc + 1);
    tovrek::dropLeaveForDestroyedSurface();
    std::optional<tovrek::PlatformFailureGuard> guard(std::in_place, commandLine.platform);
    auto app = std::make_unique<tovrek::Application>(argc, argv);
    if (const auto unusable = tovrek::unusableScale(tovrek::MainWindow::clientAreaSize())) {
        scaleFaults << *unusable;
        app.reset();
        tovrek::useDesktopScale();
        argc = static_cast<int>(again.size()) - 1;
        app = std::make_unique<tovrek::Application>(argc, again.data());
    }
    guard.reset();
    // Written once the scale the program runs at is known.
    if (!scaleFaults.isEmpty())
        printLine(tovrek::scaleFaultLine(scaleFaults));
    tovrek::setUpApplication();
    tovrek::keepCloseButtonInTitleBar();
    std::optional<tovrek::ShellWatch> shellWatch(std::in_place);
    // The main window goes, and the dialogs with it, while the application is still there, except
    // on Wayland.
    tovrek::MainWindow mainWindow;
    mainWindow.show();
    // Closing the main window ends the program at once, a message box open or not.
    tovrek::takeCloseRequestsWhileBlocked(&mainWindow);
    // So it does when another client destroys the window.
    tovrek::x11::whenDestroyedByAnother(&mainWindow, [] { QCoreApplication::exit(0); });
    const std::optional<QString> missingShell = shellWatch->missingShell();
    shellWatch.reset();
    // A main window that cannot be shown would leave the program running with nothing on the screen.
    if (missingShell)
        printLine(*missingShell);
    const int exitCode = missingShell ? 1 : QApplication::exec();
    if (tovrek::onWayland()) {
        // Qt's Wayland client can hang for ever in QApplication's destructor: ~QWaylandDisplay
        // stops its event thread, which may leave without a wl_display_cancel_read for the read the
        // main thread prepared (QWaylandDisplay::flushRequests), and the thread reading the frame
        // callbacks' queue then waits for that read in wl_display_read_events. No Qt bug found; the
        // code is the same from Qt 6.4 to 6.8 (qtwayland 7e419dae). Destroying the windows could
        // also meet the frame-callback race of hideWhenFrameIsDone (desktop/toplevel.h). So the
        // process ends here, and the compositor takes the windows down as the connection closes.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
