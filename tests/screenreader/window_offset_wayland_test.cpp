// Where a reader finds the board's squares in the window's coordinates when Qt draws the title bar
// itself (natively on Wayland, under a compositor that draws no frame): below the title bar and
// right of the border, as they are drawn, and not at their place in the client area.

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using namespace tovrek::testing;

class WindowOffsetWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void squaresStandBelowTheTitleBar_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("A8, the top-left corner") << 0 << 0;
        QTest::newRow("A1, the knight's") << 7 << 0;
        QTest::newRow("H1, the bottom-right corner") << 7 << 7;
    }
    void squaresStandBelowTheTitleBar()
    {
        QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        QFETCH(int, row);
        QFETCH(int, column);
        MainWindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QMargins frame = f.window->windowHandle()->frameMargins();
        QVERIFY2(frame.top() > 0, "Qt draws no title bar here");

        // As Qt's AT-SPI bridge gives window coordinates: from the window's own rect.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.number(0))->parent();
        QAccessibleInterface* cell = board->tableInterface()->cellAt(row, column);
        QVERIFY(window && cell);
        const QRect inWindow = cell->rect().translated(-window->rect().topLeft());

        const auto* number = qobject_cast<GraphicControl*>(cell->object());
        QVERIFY(number);
        const QRect inClient(number->canvas()->mapTo(f.window.get(), number->geometry().topLeft()),
                             number->geometry().size());
        // Qt's plain decoration draws no shadow: the whole of its margins is the window's.
        QCOMPARE(inWindow, inClient.translated(frame.left(), frame.top()));
    }
};

QTEST_MAIN(WindowOffsetWaylandTest)
#include "window_offset_wayland_test.moc"
