#include <QApplication>

#include "application.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tovrek::SetUpApplication();
    tovrek::Form1 form1;
    form1.show();
    return QApplication::exec();
}
