// The program's start, made as app/main.cpp makes it, ending at the main window's first frame.

#include <QApplication>

#include "application.h"
#include "firstframe.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tovrek::SetUpApplication();
    tovrek::Form1 form1;
    tovrek::bench::ExitAtFirstFrame(&form1);
    form1.show();
    return QApplication::exec();
}
