#pragma once
// The program icon: the one 32 x 32 picture, in 24-bit colour, that every window of the program and
// the About box's icon show. It is built into the program, so no file is read at run time.

#include <QPixmap>

namespace tovrek {

QPixmap programIcon();

}  // namespace tovrek
