#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>

#include "buildinfo.h"
#include "programicon.h"

namespace tovrek {

namespace {

// Qt's pixmap cache holds what the style draws once and reuses: frames, bevels, icons at a size. The
// Fusion style keys its pieces by the palette of the widget they are drawn for, and every message box
// comes with palettes of its own, so each box shown adds a few kilobytes that nothing asks for again,
// up to the cache's default bound of 10 MB. This window and its dialogs reuse far less than that.
constexpr int kPixmapCacheKb = 512;

}  // namespace

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tovrek"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kDesktopId));
    // Every window takes the application's icon unless it sets its own.
    QApplication::setWindowIcon(ProgramIcon());
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
}

}  // namespace tovrek
