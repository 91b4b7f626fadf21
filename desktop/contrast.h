#pragma once
// How well one colour reads on another, as WCAG 2 measures contrast, and a palette whose Window
// role the program's fixed colours read on whatever the desktop's colour scheme.

#include <QColor>
#include <QPalette>

namespace tovrek {

// The least contrast for text, and for lines and borders (WCAG 2, level AA).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3;

// From 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The wanted colour where it reads as text on the palette's Window role, else its WindowText colour.
QColor readableText(const QColor& wanted, const QPalette& palette);

// A light Window role with black text: Qt's Fusion palette, which is also what the program shows where the
// desktop gives no scheme. Every colour of it is set, so a widget given it follows no other palette.
QPalette lightPalette();

}  // namespace tovrek
