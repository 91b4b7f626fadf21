#include "program/application.h"

#include <QEvent>
#include <QIcon>
#include <QWindow>

#include "program/buildinfo.h"
#include "program/programicon.h"
#include "program/translations.h"

namespace tovrek {

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 1)
namespace {

// The events under which a window paints into its buffers. (An update request to a window is
// handed on to its widget, and counts there.)
bool paints(const QObject& receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::UpdateRequest:
        return receiver.isWidgetType();
    case QEvent::Expose:
    case QEvent::Paint:
        return true;
    default:
        return false;
    }
}

}  // namespace
#endif

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 1)
bool Application::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Close && m_paintsUnderWay > 0 && receiver->isWindowType()) {
        // Asked again once the paint is over (not at all if the window is gone by then).
        auto* window = static_cast<QWindow*>(receiver);
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
        event->ignore();
        return true;
    }
    if (!paints(*receiver, *event))
        return QApplication::notify(receiver, event);
    ++m_paintsUnderWay;
    const bool handled = QApplication::notify(receiver, event);
    --m_paintsUnderWay;
    return handled;
}
#endif

void setUpApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(build::kProgramName));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kDesktopId));
    // Every window takes the application's icon unless it sets its own.
    QApplication::setWindowIcon(programIcon());
    // The windows' texts and Qt's own in the user's language.
    installTranslations();
}

}  // namespace tovrek
