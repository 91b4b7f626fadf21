#pragma once
// Labels as the program's windows use them: a fixed design font, a box fitted to the caption,
// placed in twips. The dialogs' labels are QLabels made here; the board's are LabelControls.

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tovrek {

// The design face "MS Sans Serif" at a size in points, as it measures on a 96-dpi screen. Where the
// face is missing (always, on Linux) the metric-compatible Liberation Sans stands in.
QFont DesignFont(double points, bool bold);

// A label of a dialog: name, caption, font, text colour; opaque labels fill their box with the
// window's background, transparent ones let what lies below show through.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  QColor textColour, bool opaque);

// The box a one-line caption in this font is fitted to: one pixel wider than the caption's advance,
// as the design's auto-sized labels measure, and one line high.
QSize FittedSize(const QFont& font, const QString& caption);

}  // namespace tovrek
