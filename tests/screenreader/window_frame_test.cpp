// Where a reader's window coordinates start: the corner of the window as the desktop places it,
// which on Wayland with Qt's own title bar lies above and left of the client area.

#include <QtTest>

#include "program/waylanddecoration.h"
#include "screenreader/windowframe.h"

using namespace tovrek;

class WindowFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's decorations' frame margins as QWindow::frameMargins gives them.
    void offset_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("decoration");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<bool>("stretched");
        QTest::addColumn<QPoint>("offset");
        const QString wayland = QStringLiteral("wayland");
        QTest::newRow("Qt 6.4's title bar under GNOME")
            << wayland << "bradient" << QMargins(3, 30, 3, 3) << false << QPoint(3, 30);
        QTest::newRow("Qt 6.8's GNOME-like title bar, its shadow outside the window")
            << wayland << "adwaita" << QMargins(11, 49, 11, 11) << false << QPoint(1, 39);
        QTest::newRow("the GNOME-like title bar of a maximised window has no shadow")
            << wayland << "adwaita" << QMargins(0, 38, 0, 0) << true << QPoint(0, 38);
        QTest::newRow("a compositor's own frame (sway, KWin)")
            << wayland << "bradient" << QMargins() << false << QPoint();
        QTest::newRow("a plugin of the family named outright")
            << "wayland-egl"
            << "bradient" << QMargins(3, 30, 3, 3) << false << QPoint(3, 30);
        QTest::newRow("an X11 window manager's frame is outside the window")
            << "xcb"
            << "bradient" << QMargins(4, 24, 4, 4) << false << QPoint();
    }
    void offset()
    {
        QFETCH(QString, platform);
        QFETCH(QString, decoration);
        QFETCH(QMargins, frame);
        QFETCH(bool, stretched);
        QFETCH(QPoint, offset);
        QCOMPARE(clientOffsetInFrame(platform, frame, decorationShadow(decoration, stretched)), offset);
    }

    void decoration_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<bool>("gnomeLikeInstalled");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("GNOME with Qt 6.8") << ""
                                           << "GNOME" << true << "adwaita";
        QTest::newRow("Ubuntu's GNOME") << ""
                                        << "ubuntu:GNOME" << true << "adwaita";
        QTest::newRow("GNOME with Qt 6.4") << ""
                                           << "GNOME" << false << "bradient";
        QTest::newRow("KDE") << ""
                             << "KDE" << true << "bradient";
        QTest::newRow("no desktop named") << ""
                                          << "" << true << "bradient";
        QTest::newRow("bradient asked for on GNOME") << "bradient"
                                                     << "GNOME" << true << "bradient";
        QTest::newRow("adwaita asked for elsewhere") << "adwaita"
                                                     << "sway" << true << "adwaita";
        QTest::newRow("gnome asked for, by its other key") << "gnome"
                                                           << "" << true << "adwaita";
        QTest::newRow("adwaita asked for, not installed") << "adwaita"
                                                          << "GNOME" << false << "bradient";
        QTest::newRow("a decoration that is not there") << "nonesuch"
                                                        << "GNOME" << true << "adwaita";
    }
    void decoration()
    {
        QFETCH(QString, requested);
        QFETCH(QString, desktops);
        QFETCH(bool, gnomeLikeInstalled);
        QFETCH(QString, chosen);
        QCOMPARE(chosenDecoration(requested, desktops, gnomeLikeInstalled), chosen);
    }

    void closeButton_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("close");
        QTest::newRow("GNOME's own") << "appmenu:close" << true;
        QTest::newRow("all three on the right") << "appmenu:minimize,maximize,close" << true;
        QTest::newRow("on the left") << "close,minimize:" << true;
        QTest::newRow("none: no portal answered") << "" << false;
        QTest::newRow("no close") << "appmenu:minimize,maximize" << false;
        QTest::newRow("one side only, which Qt does not read") << "close" << false;
        QTest::newRow("a name that only ends in close") << "appmenu:noclose" << false;
    }
    void closeButton()
    {
        QFETCH(QString, layout);
        QFETCH(bool, close);
        QCOMPARE(buttonLayoutHasClose(layout), close);
    }
};

QTEST_GUILESS_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
