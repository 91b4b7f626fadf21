#include "screenreader/windowframe.h"

#include <QGuiApplication>
#include <QWindow>

#include "program/waylanddecoration.h"

namespace tovrek {

QPoint clientOffsetInFrame(const QString& platform, const QMargins& frame, const QMargins& shadow)
{
    if (!platform.startsWith(QLatin1String("wayland")) || frame.isNull())
        return {};
    return {frame.left() - shadow.left(), frame.top() - shadow.top()};
}

QPoint clientOffsetInFrame(const QWindow* window)
{
    const QString platform = QGuiApplication::platformName();
    if (!window || !platform.startsWith(QLatin1String("wayland")))
        return {};
    const bool stretched = window->windowStates().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
    return clientOffsetInFrame(platform, window->frameMargins(), decorationShadow(chosenDecoration(), stretched));
}

}  // namespace tovrek
