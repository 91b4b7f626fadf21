#include "app/scalefactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "app/quoting.h"

namespace tovrek {

namespace {

const char kVariable[] = "QT_SCALE_FACTOR";

QString Setting()
{
    return QStringLiteral("%1=%2").arg(QLatin1String(kVariable), Quoted(qEnvironmentVariable(kVariable)));
}

}  // namespace

std::optional<QString> UnusableScaleFactor()
{
    if (qEnvironmentVariableIsEmpty(kVariable))
        return std::nullopt;
    bool isNumber = false;
    // Read as Qt reads it: a C-locale number, white space around it allowed.
    const double factor = qEnvironmentVariable(kVariable).toDouble(&isNumber);
    if (isNumber && std::isfinite(factor) && factor > 0)
        return std::nullopt;
    return QStringLiteral("tovrek: %1 is not a positive number; running at scale 1").arg(Setting());
}

std::optional<QString> OversizedScaleFactor(QSize windowSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (qEnvironmentVariableIsEmpty(kVariable) || !screen)
        return std::nullopt;
    // The screen's size in the pixels the window is laid out in, which the factor has divided.
    const QSize room = screen->geometry().size();
    if (windowSize.width() <= room.width() && windowSize.height() <= room.height())
        return std::nullopt;
    return QStringLiteral("tovrek: %1 makes the window larger than the screen; running at scale 1").arg(Setting());
}

void UseScaleOne()
{
    qunsetenv(kVariable);
}

}  // namespace tovrek
