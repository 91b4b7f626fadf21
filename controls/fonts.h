#pragma once
// The program's fonts: the design face at a size in points, and the box a caption in one of them is
// fitted to.

#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace tovrek {

// The design face "MS Sans Serif" at a size in points, as it measures on a 96-dpi screen. Where the
// face is missing (always, on Linux) the metric-compatible Liberation Sans stands in.
QFont designFont(double points, bool bold);

// The design's font size for the dialogs' controls and the board's labels.
inline constexpr double kDesignFontPoints = 8.25;

// A font of the board, which writes only the letters A to H, digits, a point and blanks: every face
// has those, so no other font is merged in for missing characters, and none has to be looked for at
// start-up.
QFont boardFont(double points, bool bold);

// The box a one-line caption in this font is fitted to: one pixel wider than the caption's advance,
// as the design's auto-sized labels measure, and one line high.
QSize fittedSize(const QFont& font, const QString& caption);

// Has the widget draw its text in the font it inherits from the desktop, with that font's family
// named as the face it is drawn in, now and whenever the desktop's font changes. A generic family
// ("Sans Serif", Qt's default where the desktop names none) has no face of its own: Qt 6 (6.4 and
// later alike, in QFontDatabasePrivate::findFont) asks fontconfig for its stand-ins afresh for
// each script a text is in, each time sorting every installed font, and a Japanese caption is in
// four (Han, Hiragana, Katakana and the rest). A named face is found at once.
void nameInheritedFace(QWidget* widget);

}  // namespace tovrek
