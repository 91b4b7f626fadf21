// The yardstick for start-up and memory: a bare main window with the main window's client size and
// a menu bar of five commands, ending at its first frame.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/firstframe.h"
#include "board/captions.h"
#include "board/layout.h"
#include "controls/twips.h"
#include "program/buildinfo.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tovrek::build::kProgramName));
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(tovrek::twipsToPixels(tovrek::layout::kClientWidthTwips),
                         tovrek::twipsToPixels(tovrek::layout::kClientHeightTwips));
    window.setCentralWidget(client);
    window.setWindowTitle(QString::fromLatin1(tovrek::captions::kMainWindowTitle));
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    namespace captions = tovrek::captions;
    for (const char* caption :
         {captions::kOneStep, captions::kAutoGoOn, captions::kNew, captions::kOptions, captions::kAbout})
        bar->addAction(QString::fromLatin1(caption));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    tovrek::bench::ExitAtFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
