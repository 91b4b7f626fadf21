#include <QApplication>

#include "buildinfo.h"
#include "form1.h"
#include "programicon.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tovrek::build::kDesktopId));
    // Every window takes the application's icon unless it sets its own.
    QApplication::setWindowIcon(tovrek::ProgramIcon());
    tovrek::Form1 form1;
    form1.show();
    return QApplication::exec();
}
