// Drives the program natively on Wayland under KWin: windows, keys and screenshots through
// kwin-control (TOVREK_KWIN_CONTROL, as script/with-kwin sets), which reaches KWin's scripting,
// its fake input and its ScreenShot2 interface. A window id is the first 64 bits of KWin's
// internal id of the window. desktop.cpp hands its calls here when TOVREK_WM is kwin.

#include "tests/e2e/compositor.h"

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
}

void TypeKey(const QString& keys)
{
    Control(QStringList{"keys"} + WtypeKeys(keys));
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

namespace tovrek::e2e {

const Compositor& Kwin()
{
    static const Compositor compositor{&kwin::FindWindow,       &kwin::VisibleWindows,
                                       &kwin::WindowExists,     &kwin::Activate,
                                       &kwin::TypeKey,          &kwin::TypeText,
                                       &kwin::ActiveWindow,     &kwin::IsViewable,
                                       &kwin::WindowOrigin,     &kwin::WindowSize,
                                       &kwin::Screenshot,       &kwin::Close,
                                       &kwin::WhyNoScreenshots, [] { return kwin::Windows().left(3000); }};
    return compositor;
}

}  // namespace tovrek::e2e
