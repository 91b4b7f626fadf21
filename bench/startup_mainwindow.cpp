// The program's start, made as app/main.cpp makes it, ending at the main window's first frame.
// With --language it prints the language of the translation it loaded instead ("" for none) and
// ends, so that a measurement in a language can tell that it ran in it.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "bench/firstframe.h"
#include "board/mainwindow.h"
#include "program/application.h"
#include "program/translations.h"

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--language") == 0) {
        std::printf("%s\n", qPrintable(tovrek::translationLanguage()));
        return 0;
    }
    QApplication app(argc, argv);
    tovrek::setUpApplication();
    tovrek::MainWindow mainWindow;
    tovrek::bench::ExitAtFirstFrame(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
