#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    tovrek::Form1 form1;
    form1.show();
    return QApplication::exec();
}
