#pragma once
// A menu bar that shows which command it would run.

#include <QProxyStyle>

namespace tovrek {

// Marks a menu bar's current command (the one the keyboard is on, after Alt and the arrows, or the
// one under the mouse) as the style marks an open menu's title. Styles such as Fusion mark only
// that, and a menu bar of commands without menus never opens one, so a keyboard user would not
// see where Enter goes. Everything else is drawn by the application's style.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    MenuBarStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace tovrek
