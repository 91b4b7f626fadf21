#pragma once
// The board's controls in a window, found by their object names: the number and the fill of each
// square, and the coordinate letters and digits around the board. Squares count 0..63 from A8, row
// by row; file k is A + k, row k is rank 8 - k.

#include <QObject>
#include <QString>

#include "controls/labelcontrol.h"
#include "controls/shapecontrol.h"

namespace tovrek::testing {

// The label that shows the move number of a square, and the rectangle that fills a visited one.
inline LabelControl* NumberLabel(const QObject* window, int square)
{
    return window->findChild<LabelControl*>(QStringLiteral("Label1(%1)").arg(square));
}
inline ShapeControl* SquareFill(const QObject* window, int square)
{
    return window->findChild<ShapeControl*>(QStringLiteral("Shape3(%1)").arg(square));
}

// The letter of file k above the board and below it.
inline LabelControl* LetterAbove(const QObject* window, int file)
{
    return window->findChild<LabelControl*>(QStringLiteral("Label%1").arg(2 + file));
}
inline LabelControl* LetterBelow(const QObject* window, int file)
{
    return window->findChild<LabelControl*>(QStringLiteral("Label%1").arg(33 - file));
}

// The digit of row k left of the board and right of it.
inline LabelControl* DigitLeft(const QObject* window, int row)
{
    return window->findChild<LabelControl*>(QStringLiteral("Label%1").arg(10 + row));
}
inline LabelControl* DigitRight(const QObject* window, int row)
{
    return window->findChild<LabelControl*>(QStringLiteral("Label%1").arg(18 + row));
}

}  // namespace tovrek::testing
