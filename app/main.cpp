#include <QApplication>

#include "application.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    tovrek::StartUp startUp;
    QApplication app(argc, argv);
    startUp.SetUpApplication();
    tovrek::Form1 form1;
    form1.show();
    return QApplication::exec();
}
