#include "tests/e2e/desktop_kwin.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <optional>

namespace tovrek::e2e::kwin {

namespace {

// Runs kwin-control to its end and returns its standard output; nothing, with a warning saying
// why, if it fails.
std::optional<QByteArray> Control(const QStringList& arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("TOVREK_KWIN_CONTROL", QStringLiteral("kwin-control")), arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("kwin-control %s failed: %s", qPrintable(arguments.join(' ')),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

QList<QJsonObject> List()
{
    QList<QJsonObject> windows;
    if (const std::optional<QByteArray> out = Control({"windows"}))
        for (const QByteArray& line : out->split('\n'))
            if (!line.isEmpty())
                windows << QJsonDocument::fromJson(line).object();
    return windows;
}

qulonglong Id(const QJsonObject& window)
{
    return window.value("id").toString().toULongLong(nullptr, 16);
}

std::optional<QJsonObject> Window(qulonglong window)
{
    for (const QJsonObject& w : List())
        if (Id(w) == window)
            return w;
    return std::nullopt;
}

QList<QJsonObject> Visible(const QString& titlePattern)
{
    // Case-insensitive, as xdotool search matches names.
    const QRegularExpression title(titlePattern, QRegularExpression::CaseInsensitiveOption);
    QList<QJsonObject> found;
    for (const QJsonObject& w : List())
        if (w.value("visible").toBool() && title.match(w.value("title").toString()).hasMatch())
            found << w;
    return found;
}

// xdotool's names of modifiers, as kwin-control keys (and wtype) call them.
QString Modifier(const QString& xdotoolName)
{
    const QString name = xdotoolName.toLower();
    if (name == "ctrl" || name == "control")
        return "ctrl";
    if (name == "super")
        return "logo";
    return name;  // shift and alt are the same in both
}

}  // namespace

qulonglong FindWindow(const QString& titlePattern, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (const QList<QJsonObject> found = Visible(titlePattern); !found.isEmpty())
            return Id(found.first());
        QThread::msleep(50);
    }
    return 0;
}

int VisibleWindows(const QString& titlePattern)
{
    return int(Visible(titlePattern).size());
}

bool WindowExists(qulonglong window)
{
    return Window(window).has_value();
}

void Activate(qulonglong window)
{
    Control({"activate", "--id", QStringLiteral("%1").arg(window, 16, 16, QLatin1Char('0'))});
    // As xdotool's --sync: until KWin names it active.
    QElapsedTimer clock;
    clock.start();
    while (ActiveWindow() != window && clock.elapsed() < 5000)
        QThread::msleep(20);
    QThread::msleep(100);
}

void TypeKey(const QString& keys)
{
    // xdotool's "alt+F4": the modifiers held around the key. Key names are XKB's in both.
    QStringList arguments{"keys"};
    for (const QString& chord : keys.split(' ', Qt::SkipEmptyParts)) {
        QStringList parts = chord.split('+');
        const QString key = parts.takeLast();
        for (const QString& modifier : parts)
            arguments << "-M" << Modifier(modifier);
        arguments << "-k" << key;
        for (auto modifier = parts.crbegin(); modifier != parts.crend(); ++modifier)
            arguments << "-m" << Modifier(*modifier);
    }
    Control(arguments);
}

void TypeText(const QString& text)
{
    Control({"keys", "-d", "20", "--", text});
}

qulonglong ActiveWindow()
{
    for (const QJsonObject& w : List())
        if (w.value("active").toBool())
            return Id(w);
    return 0;
}

bool IsViewable(qulonglong window)
{
    const std::optional<QJsonObject> w = Window(window);
    return w && w->value("visible").toBool();
}

QPoint WindowOrigin(qulonglong window)
{
    const std::optional<QJsonObject> w = Window(window);
    return w ? QPoint(w->value("x").toInt(), w->value("y").toInt()) : QPoint();
}

QSize WindowSize(qulonglong window)
{
    const std::optional<QJsonObject> w = Window(window);
    return w ? QSize(w->value("width").toInt(), w->value("height").toInt()) : QSize();
}

QImage Screenshot()
{
    const std::optional<QByteArray> png = Control({"screenshot"});
    return png ? QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

QString WhyNoScreenshots()
{
    const QString compositing = QString::fromUtf8(Control({"compositing"}).value_or(QByteArray())).trimmed();
    if (compositing.startsWith(QLatin1String("gl")))
        return {};
    return QStringLiteral("KWin takes screenshots only when it composites with OpenGL; it composites with %1")
        .arg(compositing.isEmpty() ? QStringLiteral("nothing it names") : compositing);
}

QString Windows()
{
    return QString::fromUtf8(Control({"windows"}).value_or(QByteArray()));
}

void Close(qulonglong window)
{
    Control({"close", "--id", QStringLiteral("%1").arg(window, 16, 16, QLatin1Char('0'))});
}

}  // namespace tovrek::e2e::kwin
