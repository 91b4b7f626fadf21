#include "app/shellwatch.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtGlobal>

#include "app/quoting.h"
#include "program/translations.h"

namespace tovrek {

namespace {

// Qt < 6.5.1 starts its Wayland client without a shell integration, when none of those it tries
// (QT_WAYLAND_SHELL_INTEGRATION's, else xdg-shell, wl-shell, ivi-shell, qt-shell) loads for the
// compositor: it warns, and then makes every window without a shell surface (QTBUG-102457, fixed by
// qtwayland 2eb17abf in 6.5.1, where the Wayland platform fails to start instead). Its warning,
// given as the first window is made, is the one sign of it; the watch goes with that release.
constexpr bool kShellMayBeMissing = QT_VERSION < QT_VERSION_CHECK(6, 5, 1);
constexpr char kWaylandCategory[] = "qt.qpa.wayland";

bool g_watching = false;
bool g_shellMissing = false;
// Whether the user's logging rules let the category's warnings through: the watch turns them on to
// see them, and keeps them from the user where the rules do not.
bool g_userGetsWarnings = true;
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void filterCategories(QLoggingCategory* category)
{
    if (!g_previousFilter)
        return;  // being installed: it runs again once the filter it follows is known
    g_previousFilter(category);
    if (qstrcmp(category->categoryName(), kWaylandCategory) == 0) {
        g_userGetsWarnings = category->isWarningEnabled();
        category->setEnabled(QtWarningMsg, true);
    }
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool waylandWarning = type == QtWarningMsg && qstrcmp(context.category, kWaylandCategory) == 0;
    if (waylandWarning && message.startsWith(QLatin1String("Loading shell integration failed")))
        g_shellMissing = true;
    if (!waylandWarning || g_userGetsWarnings)
        g_previousHandler(type, context, message);
}

}  // namespace

ShellWatch::ShellWatch()
{
    if (!kShellMayBeMissing || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    g_watching = true;
    g_previousHandler = qInstallMessageHandler(onQtMessage);
    // A filter runs over every category as it is installed, before the one it follows is known.
    g_previousFilter = QLoggingCategory::installFilter(filterCategories);
    QLoggingCategory::installFilter(filterCategories);
}

ShellWatch::~ShellWatch()
{
    if (!g_watching)
        return;
    QLoggingCategory::installFilter(g_previousFilter);
    g_previousFilter = nullptr;
    qInstallMessageHandler(g_previousHandler);
    g_watching = false;
}

std::optional<QString> ShellWatch::missingShell() const
{
    if (!g_shellMissing)
        return std::nullopt;
    const QString named = QString::fromLocal8Bit(qgetenv("QT_WAYLAND_SHELL_INTEGRATION"));
    if (named.isEmpty())
        return translated("Display",
                          "tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland "
                          "compositor");
    return translated("Display",
                      "tovrek: the main window cannot be shown: Qt has no shell integration for this Wayland "
                      "compositor among those QT_WAYLAND_SHELL_INTEGRATION names (\"%1\"); unset it, or name one "
                      "that the compositor offers, such as xdg-shell")
        .arg(quoted(named));
}

}  // namespace tovrek
