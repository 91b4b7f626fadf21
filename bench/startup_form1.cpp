// The program's start, as app/main.cpp makes it, ending at the main window's first frame.

#include <QApplication>

#include "firstframe.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    tovrek::Form1 form1;
    tovrek::bench::ExitAtFirstFrame(&form1);
    form1.show();
    return QApplication::exec();
}
