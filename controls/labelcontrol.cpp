#include "labelcontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <mutex>

#include "labels.h"

namespace tovrek {

namespace {

// What a screen reader hears of a label: static text, named by its caption unless it was given a
// name of its own.
class LabelAccessibility : public QAccessibleWidget {
public:
    explicit LabelAccessibility(LabelControl* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LabelControl*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LabelAccessibilityFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(LabelControl::staticMetaObject.className()) && object->isWidgetType())
        return new LabelAccessibility(static_cast<LabelControl*>(object));
    return nullptr;
}

}  // namespace

LabelControl::LabelControl(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                           QColor textColour, bool opaque)
    : QWidget(parent), m_caption(caption)
{
    static std::once_flag accessibility;
    std::call_once(accessibility, [] { QAccessible::installFactory(LabelAccessibilityFactory); });
    setObjectName(name);
    setFont(font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Most labels write in the colour they inherit; a palette of their own costs each of them a
    // copy to keep and resolve.
    if (palette().color(QPalette::WindowText) != textColour) {
        QPalette own = palette();
        own.setColor(QPalette::WindowText, textColour);
        setPalette(own);
    }
    setAutoFillBackground(opaque);
    fitToCaption();
}

void LabelControl::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToCaption();
    update();
}

void LabelControl::fitToCaption()
{
    resize(FittedSize(font(), m_caption));
}

void LabelControl::paintEvent(QPaintEvent*)
{
    // As a QLabel draws a one-line caption: in the palette's window-text colour, centred in the box.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextForceLeftToRight, m_caption);
}

}  // namespace tovrek
