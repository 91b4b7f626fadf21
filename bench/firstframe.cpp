#include "bench/firstframe.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tovrek::bench {

namespace {

class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window's paint runs inside the expose that also flushes it to the server; a queued
            // call runs once that has returned.
            QMetaObject::invokeMethod(
                this,
                [] {
                    QGuiApplication::sync();
                    if (QCoreApplication::arguments().contains(QLatin1String("--stay"))) {
                        std::puts("first frame");
                        std::fflush(stdout);
                        return;
                    }
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

}  // namespace

void ExitAtFirstFrame(QWidget* window)
{
    window->installEventFilter(new FirstFrameWatch(window));
}

}  // namespace tovrek::bench
