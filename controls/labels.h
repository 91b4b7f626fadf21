#pragma once
// The dialogs' labels: QLabels in a design font, with a box fitted to the caption. The board's
// labels are LabelControls.

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tovrek {

// A label of a dialog: name, caption, font, text colour; opaque labels fill their box with the
// palette's Window colour, transparent ones let what lies below show through.
// A text colour other than the parent's stays fixed; the parent's follows the parent's palette.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font, QColor textColour,
                  bool opaque);

// Gives the label a text colour of its own.
void setTextColour(QLabel* label, QColor textColour);

}  // namespace tovrek
