#pragma once
// How well one colour reads on another, as WCAG 2 measures it, and a face that the program's fixed
// colours read on whatever the desktop's colour scheme.

#include <QColor>
#include <QPalette>

namespace tovrek {

// The least contrast for text, and for lines and borders (WCAG 2, level AA).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3;

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The wanted colour where it reads as text on the palette's face, else the palette's own text colour.
QColor ReadableText(const QColor& wanted, const QPalette& palette);

// A light face with black text: Qt's Fusion palette, which is also what the program shows where the
// desktop gives no scheme. Every colour of it is set, so a widget given it follows no other palette.
QPalette LightFacePalette();

}  // namespace tovrek
