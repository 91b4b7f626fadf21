#include "controls/labels.h"

#include "controls/fonts.h"

namespace tovrek {

void setTextColour(QLabel* label, QColor textColour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font, QColor textColour,
                  bool opaque)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    // At the leading edge: the right one from right to left.
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setMargin(0);
    label->setIndent(0);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dialog's own text colour is left to follow the dialog, when the desktop's scheme changes too.
    if (textColour != parent->palette().color(QPalette::WindowText))
        setTextColour(label, textColour);
    label->setAutoFillBackground(opaque);
    label->setText(caption);
    label->resize(fittedSize(font, caption));
    return label;
}

}  // namespace tovrek
