#pragma once
// Labels as the board uses them: a fixed design font, a box fitted to the caption that keeps its
// left and top edges when the caption changes, placed in twips.

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tovrek {

// The design face "MS Sans Serif" at a size in points, as it measures on a 96-dpi screen. Where the
// face is missing (always, on Linux) the metric-compatible Liberation Sans stands in.
QFont DesignFont(double points, bool bold);

// A label of the board: name, caption, font, text colour; opaque labels fill their box with the
// window's background, transparent ones let what lies below show through.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  QColor textColour, bool opaque);

// Sets the caption and fits the box to it, keeping the left and top edges. Does nothing when the
// caption is unchanged.
void SetCaption(QLabel* label, const QString& caption);

// The label's size in twips, and its move to a place given in twips.
double WidthTwips(const QWidget* widget);
double HeightTwips(const QWidget* widget);
double LeftTwips(const QWidget* widget);
double TopTwips(const QWidget* widget);
void MoveTwips(QWidget* widget, double left, double top);

}  // namespace tovrek
