// The program's start, made as app/main.cpp makes it, ending at the main window's first frame.

#include <QApplication>

#include "bench/firstframe.h"
#include "board/mainwindow.h"
#include "program/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tovrek::SetUpApplication();
    tovrek::MainWindow mainWindow;
    tovrek::bench::ExitAtFirstFrame(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
