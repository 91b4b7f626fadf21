#include "app/scalefactor.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "app/quoting.h"
#include "program/translations.h"

namespace tovrek {

namespace {

const char kGlobal[] = "QT_SCALE_FACTOR";
const char kPerScreen[] = "QT_SCREEN_SCALE_FACTORS";

// The smallest scale at which the board is drawn whole. Below 1, Qt 6.4 makes the window smaller
// by the factor but paints it at scale 1, so that its right and bottom are cut off: at 0.9 a 474x328
// window shows the first 474x328 pixels of the board at 1, without the frame's right and bottom
// edges and the move list's end. Qt 6.8 takes a screen's own factor below 1 as 1, for that reason.
constexpr double kSmallestScale = 1;

const char* const kNotPositive = QT_TRANSLATE_NOOP("Scale", "is not a positive number");
const char* const kTooLarge = QT_TRANSLATE_NOOP("Scale", "makes the window larger than the screen");
const char* const kTooSmall = QT_TRANSLATE_NOOP("Scale", "makes the window too small for the board");
const char* const kDecimalComma = QT_TRANSLATE_NOOP("Scale",
                                                    "is no number to Qt, which reads the factor with a point (%1)");

QString scaleText(const char* text)
{
    return translated("Scale", text);
}

// The factor written with a point, where the text is a positive number written with the
// language's decimal comma ("2,5" in German), which Qt, reading C numbers, takes for no number.
std::optional<QString> withPoint(const QString& text)
{
    const QString comma = translationLocale().decimalPoint();
    if (comma == QLatin1String(".") || text.count(comma) != 1)
        return std::nullopt;
    QString point = text.trimmed();
    point.replace(comma, QLatin1String("."));
    bool isNumber = false;
    const double factor = point.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    return point;
}

// What is wrong with a factor's text, read as Qt reads it (a C-locale number, white space around it
// allowed), or nothing. A number beyond the range of a double is no number to Qt, which leaves it
// out; what is wrong with it is its size.
std::optional<QString> faultOf(const QString& text)
{
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber);
    if (isNumber && std::isfinite(factor) && factor > 0)
        return std::nullopt;
    static const QRegularExpression positive(
        QStringLiteral(R"(^\s*\+?(\d*[1-9]\d*\.?\d*|\d*\.\d*[1-9]\d*)([eE][+-]?\d+)?\s*$)"));
    if (const auto point = withPoint(text))
        return scaleText(kDecimalComma).arg(*point);
    if (isNumber || !positive.match(text).hasMatch())
        return scaleText(kNotPositive);  // 0, -1, two, nan, inf
    return scaleText(std::strtod(text.trimmed().toLatin1().constData(), nullptr) == 0 ? kTooSmall : kTooLarge);
}

// Where the per-screen list has an entry that is no factor, what is wrong with it. Qt reads each
// entry between semicolons as a factor or as name=factor, the name ending at the last '=', and
// leaves out an entry that is no positive number, so that the factors after it go to other screens.
std::optional<QString> listFaultOf(const QString& list)
{
    for (const QString& entry : list.split(QLatin1Char(';'))) {
        if (entry.trimmed().isEmpty())
            continue;  // "1;2;" has two factors, as Qt reads it too
        const QString factor = entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1);
        if (const auto fault = faultOf(factor))
            return translated("Scale", "has %1, which %2").arg(quoted(factor), *fault);
    }
    return std::nullopt;
}

QString setting(const char* variable)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(variable), quoted(qEnvironmentVariable(variable)));
}

// The variables that are set, as "A=1 and B=2", and whether there are two.
std::pair<QString, bool> setVariables()
{
    QStringList set;
    for (const char* variable : {kGlobal, kPerScreen})
        if (!qEnvironmentVariableIsEmpty(variable))
            set << setting(variable);
    return {set.join(translated("Scale", " and ")), set.size() > 1};
}

QString number(double value)
{
    return translationLocale().toString(value, 'g', 6);
}

// One text after another in the line, as the language parts them.
QString then(const QString& first, const QString& second)
{
    //: between two parts of the line on the scale factors
    return translated("Scale", "%1; %2").arg(first, second);
}

// A variable's setting and what is wrong with it.
QString settingFault(const char* variable, const QString& fault)
{
    //: a scale factor's variable as it is set, then what is wrong with it
    return translated("Scale", "%1 %2").arg(setting(variable), fault);
}

}  // namespace

QStringList dropUnreadableScaleFactors()
{
    QStringList faults;
    if (!qEnvironmentVariableIsEmpty(kGlobal)) {
        if (const auto fault = faultOf(qEnvironmentVariable(kGlobal))) {
            faults << settingFault(kGlobal, *fault);
            qunsetenv(kGlobal);
        }
    }
    if (!qEnvironmentVariableIsEmpty(kPerScreen)) {
        if (const auto fault = listFaultOf(qEnvironmentVariable(kPerScreen))) {
            faults << settingFault(kPerScreen, *fault);
            qunsetenv(kPerScreen);
        }
    }
    return faults;
}

std::optional<QString> unusableScale(QSize windowSize)
{
    const auto [variables, both] = setVariables();
    if (variables.isEmpty())
        return std::nullopt;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        // The screen's factor (the desktop's, or the list's) times QT_SCALE_FACTOR.
        const double scale = screen->devicePixelRatio();
        const QString onScreen = screens.size() > 1
                                     ? translated("Scale", " on the screen %1").arg(quoted(screen->name()))
                                     : QString();
        if (!(scale >= kSmallestScale)) {
            return (both ? translated("Scale", "%1 make the window too small for the board%2 (scale %3, below %4)")
                         : translated("Scale", "%1 makes the window too small for the board%2 (scale %3, below %4)"))
                .arg(variables, onScreen, number(scale), number(kSmallestScale));
        }
        // The screen's size in the pixels the window is laid out in, which the scale has divided.
        const QSize room = screen->geometry().size();
        if (windowSize.width() > room.width() || windowSize.height() > room.height())
            return (both ? translated("Scale", "%1 make the window larger than the screen%2 (scale %3)")
                         : translated("Scale", "%1 makes the window larger than the screen%2 (scale %3)"))
                .arg(variables, onScreen, number(scale));
    }
    return std::nullopt;
}

void useDesktopScale()
{
    qunsetenv(kGlobal);
    qunsetenv(kPerScreen);
}

QString scaleFaultLine(const QStringList& faults)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QStringList scales;
    for (const QScreen* screen : screens)
        if (!scales.contains(number(screen->devicePixelRatio())))
            scales << number(screen->devicePixelRatio());
    const QString running = scales.size() == 1
                                ? translated("Scale", "running at scale %1").arg(scales.constFirst())
                                : translated("Scale", "running at the desktop's own scale of each screen");
    QString line;
    for (const QString& fault : faults)
        line = line.isEmpty() ? fault : then(line, fault);
    return QStringLiteral("tovrek: ") + then(line, running);
}

}  // namespace tovrek
