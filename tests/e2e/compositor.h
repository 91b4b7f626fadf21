#pragma once
// What the tests of desktop.h ask of a Wayland compositor. Each runner's compositor has a backend
// that answers it in its own way: sway (desktop_sway.cpp), GNOME Shell (desktop_gnome.cpp) and KWin
// (desktop_kwin.cpp); desktop.cpp hands its calls to the one that TOVREK_WM names.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tovrek::e2e {

struct Compositor {
    qulonglong (*findWindow)(const QString& titlePattern, int timeoutMs);
    int (*visibleWindows)(const QString& titlePattern);
    bool (*windowExists)(qulonglong window);
    // Asks for the window to be activated; desktop.cpp waits until it is.
    void (*activate)(qulonglong window);
    void (*typeKey)(const QString& keys);
    void (*typeText)(const QString& text);
    qulonglong (*activeWindow)();
    bool (*isViewable)(qulonglong window);
    QPoint (*windowOrigin)(qulonglong window);
    QSize (*windowSize)(qulonglong window);
    QImage (*screenshot)();
    void (*close)(qulonglong window);
    // Why it takes no screenshots; empty where it takes them.
    QString (*whyNoScreenshots)();
    // Its windows, for a failure's message.
    QString (*windows)();
};

const Compositor& Sway();
const Compositor& Gnome();
const Compositor& Kwin();

// xdotool's key chords ("F3 ctrl+a alt+F4") in the words of wtype and of kwin-control, which hold
// each modifier around its key ("-M ctrl -k a -m ctrl"). Key names are XKB's in all three.
QStringList WtypeKeys(const QString& keys);

}  // namespace tovrek::e2e
