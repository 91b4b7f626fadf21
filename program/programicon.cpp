#include "program/programicon.h"

namespace tovrek {

QPixmap ProgramIcon()
{
    return QPixmap(QStringLiteral(":/tovrek/tovrek-32.png"));
}

}  // namespace tovrek
