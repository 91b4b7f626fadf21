#include "labels.h"

#include <QFontMetrics>

#include "twips.h"

namespace tovrek {

namespace {

constexpr double kDesignDotsPerInch = 96;
constexpr double kPointsPerInch = 72;

void FitToText(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    // One pixel more than the text's advance, as the design's auto-sized labels measure.
    label->resize(metrics.horizontalAdvance(label->text()) + 1, metrics.height());
}

}  // namespace

QFont DesignFont(double points, bool bold)
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    // Pixel sizes keep the text in proportion with a layout that is fixed in pixels, whatever DPI
    // the desktop reports; Qt still scales them on dense screens.
    font.setPixelSize(static_cast<int>(points * kDesignDotsPerInch / kPointsPerInch + 0.5));
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  QColor textColour, bool opaque)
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
    FitToText(label);
    return label;
}

void SetCaption(QLabel* label, const QString& caption)
{
    if (label->text() == caption)
        return;
    label->setText(caption);
    FitToText(label);
}

double WidthTwips(const QWidget* widget)
{
    return PixelsToTwips(widget->width());
}

double HeightTwips(const QWidget* widget)
{
    return PixelsToTwips(widget->height());
}

double LeftTwips(const QWidget* widget)
{
    return PixelsToTwips(widget->x());
}

double TopTwips(const QWidget* widget)
{
    return PixelsToTwips(widget->y());
}

void MoveTwips(QWidget* widget, double left, double top)
{
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

}  // namespace tovrek
