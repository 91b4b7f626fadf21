#pragma once
// A label of the board: a caption in one font and colour, centred in a box fitted to it, that keeps
// its left and top edges when the caption changes. Transparent labels let what lies below show
// through; opaque ones fill their box with the palette's Window colour. It draws its caption exactly
// as a QLabel would, and has the accessible role StaticText.

#include <QColor>
#include <QFont>
#include <QString>

#include "controls/graphiccontrol.h"

namespace tovrek {

class LabelControl : public GraphicControl {
    Q_OBJECT
public:
    LabelControl(Canvas* canvas, const QString& name, const QString& caption, const QFont& font, QColor textColour,
                 bool opaque);

    QString text() const { return m_caption; }
    // Sets the caption and fits the box to it. Does nothing when the caption is unchanged.
    void setCaption(const QString& caption);

    QFont font() const { return m_font; }
    QColor textColour() const;
    bool isOpaque() const { return m_opaque; }

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    QString accessibleText() const override { return m_caption; }
    void paint(QPainter& painter) const override;

private:
    QString m_caption;
    QFont m_font;
    QColor m_colour;
    // A colour the canvas's palette gives follows the palette (it may differ in an inactive window).
    bool m_paletteColour;
    bool m_opaque;
};

}  // namespace tovrek
