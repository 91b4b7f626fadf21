#include "program/application.h"

#include <QApplication>
#include <QIcon>

#include "program/buildinfo.h"
#include "program/programicon.h"

namespace tovrek {

void SetUpApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(build::kProgramName));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kDesktopId));
    // Every window takes the application's icon unless it sets its own.
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace tovrek
