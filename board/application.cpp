#include "application.h"

#include <QApplication>
#include <QIcon>
#include <fontconfig/fontconfig.h>

#include "buildinfo.h"
#include "programicon.h"

namespace tovrek {

StartUp::StartUp()
    // Only fontconfig runs on this thread, nothing of Qt: Qt takes the first thread that uses it
    // for the main one. Qt's font database later finds the configuration loaded.
    : m_fontConfiguration([] { FcInit(); })
{
}

StartUp::~StartUp()
{
    if (m_fontConfiguration.joinable())
        m_fontConfiguration.join();
}

void StartUp::SetUpApplication()
{
    // No font is used before this, so the two threads never load the configuration at once.
    if (m_fontConfiguration.joinable())
        m_fontConfiguration.join();
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kDesktopId));
    // Every window takes the application's icon unless it sets its own.
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace tovrek
