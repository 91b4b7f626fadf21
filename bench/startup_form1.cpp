// The program's start, made as app/main.cpp makes it, ending at the main window's first frame.

#include <QApplication>

#include "buildinfo.h"
#include "firstframe.h"
#include "form1.h"
#include "programicon.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tovrek::build::kDesktopId));
    QApplication::setWindowIcon(tovrek::ProgramIcon());
    tovrek::Form1 form1;
    tovrek::bench::ExitAtFirstFrame(&form1);
    form1.show();
    return QApplication::exec();
}
