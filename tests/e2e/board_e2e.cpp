// The built program on a real display (X11 or Wayland): what is on the screen.

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class BoardOnScreen : public QObject {
    Q_OBJECT
private slots:
    void boardIsDrawnWithItsColours();
};

void BoardOnScreen::boardIsDrawnWithItsColours()
{
    if (const QString why = WhyNoScreenshots(); !why.isEmpty())
        QSKIP(qPrintable(why));
    Program program(ProgramPath());
    QVERIFY(program.mainWindow());
    const QPoint o = program.clientOrigin();
    QVERIFY2(o.y() >= 0, "the top grid line is not on the screen");
    const QImage screen = Screenshot();
    const auto at = [&](int x, int y) { return QColor(screen.pixel(o.x() + x, o.y() + y)); };

    // Grid lines (top, left, an inner one, bottom-right corner) in RGB 0, 0, 128.
    for (const QPoint p : {QPoint(45, 36), QPoint(36, 45), QPoint(150, 70), QPoint(304, 304)})
        QCOMPARE(at(p.x(), p.y()), QColor(0, 0, 128));
    // The frame, RGB 128, 0, 0.
    QCOMPARE(at(11, 100), QColor(128, 0, 0));
    // A1 filled near cyan in the corner of its square, the marker in its middle.
    QCOMPARE(at(39, 273), QColor(0, 251, 255));
    QCOMPARE(at(69 - 1, 302), QColor(0, 251, 255));
    QCOMPARE(at(45, 287), QColor(255, 192, 128));
    // A square not visited shows the window's background, not a fill.
    QVERIFY(at(75, 273) != QColor(0, 251, 255));
}

QTEST_GUILESS_MAIN(BoardOnScreen)
#include "board_e2e.moc"
