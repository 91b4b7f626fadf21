#include "desktop/contrast.h"

#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <memory>

namespace tovrek {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& wanted, const QPalette& palette)
{
    if (ContrastRatio(wanted, palette.color(QPalette::Window)) >= kTextContrast)
        return wanted;
    return palette.color(QPalette::WindowText);
}

QPalette LightFacePalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette light = fusion ? fusion->standardPalette() : QPalette(Qt::black, QColor(239, 239, 239));
    // Every colour set on its own, so that a widget given this palette takes none from its window.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            light.setColor(g, r, light.color(g, r));
        }
    return light;
}

}  // namespace tovrek
