#include "program/programicon.h"

namespace tovrek {

QPixmap programIcon()
{
    return QPixmap(QStringLiteral(":/tovrek/tovrek-32.png"));
}

}  // namespace tovrek
