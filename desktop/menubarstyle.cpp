#include "desktop/menubarstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "desktop/contrast.h"

namespace tovrek {

namespace {

constexpr int kFramePixels = 2;

}  // namespace

MenuBarStyle::MenuBarStyle() : QProxyStyle(QApplication::style()->name()) {}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || (item->state & State_Sunken)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QPalette& colours = item->palette;
    const QColor highlight = colours.color(QPalette::Highlight);
    const QColor bar = colours.color(QPalette::Window);
    // Behind the caption, the highlight, where the caption reads on it; else the caption stays as
    // it is and a frame alone marks it.
    const bool filled = contrastRatio(colours.color(QPalette::HighlightedText), highlight) >= kTextContrast;
    QStyleOptionMenuItem marked(*item);
    if (filled)
        marked.state |= State_Sunken;
    QProxyStyle::drawControl(element, &marked, painter, widget);
    if (filled && contrastRatio(highlight, bar) >= kGraphicContrast)
        return;
    // A frame, in the highlight where it stands out from the bar, else in the text colour.
    const QColor frame = contrastRatio(highlight, bar) >= kGraphicContrast ? highlight
                                                                           : colours.color(QPalette::WindowText);
    painter->save();
    painter->setPen(QPen(frame, kFramePixels));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        QRectF(item->rect).adjusted(kFramePixels / 2.0, kFramePixels / 2.0, -kFramePixels / 2.0, -kFramePixels / 2.0));
    painter->restore();
}

}  // namespace tovrek
