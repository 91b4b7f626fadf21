#include "controls/labels.h"

#include "controls/fonts.h"

namespace tovrek {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font, QColor textColour,
                  bool opaque)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(0);
    label->setIndent(0);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    label->setAutoFillBackground(opaque);
    label->setText(caption);
    label->resize(FittedSize(font, caption));
    return label;
}

}  // namespace tovrek
