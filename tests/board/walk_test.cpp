// The walk over the board, seen: once the user walks the squares (the arrows, or a screen reader's
// table commands), the square the walk is on carries a mark, which goes with the next command, when
// the keys go elsewhere, and when the tour starts again. Before any walk the board is drawn exactly
// as it is without the mark.

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "controls/graphiccontrol.h"
#include "tests/board/main_window_fixture.h"
#include "tests/support/board_geometry.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

namespace {

// The square's inside on the canvas, between the grid lines around it (each 2 pixels, centred on
// the line's place).
QRect Inside(int square)
{
    using tovrek::testing::GridLinePixel;
    const int col = square % 8, row = square / 8;
    return QRect(QPoint(GridLinePixel(col) + 1, GridLinePixel(row) + 1),
                 QPoint(GridLinePixel(col + 1) - 2, GridLinePixel(row + 1) - 2));
}

// The main window shown and active, its activation's move of the reader's focus done.
void ShowActive(MainWindowFixture& f)
{
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCoreApplication::processEvents();
}

QImage Drawn(const MainWindowFixture& f)
{
    return f.child("client")->grab().toImage();
}

void ReaderFocuses(const MainWindowFixture& f, int square)
{
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f.number(square));
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
}

}  // namespace

class WalkTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyWalkTheBoardIsDrawnWithoutTheMark();
    void theMarkFollowsTheArrowsAndTheReader();
    void theMarkGoesWithTheWalk_data();
    void theMarkGoesWithTheWalk();
    void noMarkWhileTheWindowIsInactive();
};

void WalkTest::beforeAnyWalkTheBoardIsDrawnWithoutTheMark()
{
    MainWindowFixture f;
    f.random.fallback = 0.3f;
    ShowActive(f);
    // Steps, auto-play's ticks, a new tour and the activation's return to the knight all move or
    // redraw the reader's square without a walk.
    f.window->oneStep();
    f.window->toggleAutoPlay();
    f.window->autoPlayTimer().stop();
    for (int i = 0; i < 5; ++i)
        f.window->autoPlayTick();
    f.window->toggleAutoPlay();
    f.window->showAbout();
    QVERIFY(QTest::qWaitForWindowActive(f.window->aboutBox()));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCoreApplication::processEvents();
    QVERIFY(!f.walkMark()->isVisible());
    const QImage shown = Drawn(f);
    delete f.walkMark();
    QCOMPARE(Drawn(f), shown);
}

void WalkTest::theMarkFollowsTheArrowsAndTheReader()
{
    MainWindowFixture f;
    ShowActive(f);
    QVERIFY(!f.walkMark()->isVisible());
    // From the knight on A1 (56): against the edge the mark shows where the walk stands.
    const struct {
        Qt::Key key;
        int square;
    } walk[] = {{Qt::Key_Down, 56}, {Qt::Key_Up, 48}, {Qt::Key_Right, 49}, {Qt::Key_Right, 50}, {Qt::Key_Left, 49}};
    for (const auto& w : walk) {
        QTest::keyClick(f.window.get(), w.key);
        QVERIFY(f.walkMark()->isVisible());
        QCOMPARE(f.walkMark()->geometry(), Inside(w.square));
    }
    // A reader's table command takes the walk, and the arrows go on from there.
    ReaderFocuses(f, 7);
    QCOMPARE(f.walkMark()->geometry(), Inside(7));
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QCOMPARE(f.walkMark()->geometry(), Inside(15));

    // Drawn in the square, outside its number, and nowhere else.
    const QImage before = Drawn(f);
    QTest::keyClick(f.window.get(), Qt::Key_Left);
    const QImage after = Drawn(f);
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QCOMPARE(changed, Inside(15) | Inside(14));
    QCOMPARE(after.copy(f.number(14)->geometry()), before.copy(f.number(14)->geometry()));
}

void WalkTest::theMarkGoesWithTheWalk_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("Space") << "Space";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("F2") << "F2";
    QTest::newRow("F3") << "F3";
    QTest::newRow("F1") << "F1";
    QTest::newRow("F4") << "F4";
    QTest::newRow("a menu command") << "menu";
    QTest::newRow("the menu bar takes the keys") << "menu bar";
    QTest::newRow("another window is active") << "window";
    QTest::newRow("the tour starts again") << "restart";
}

void WalkTest::theMarkGoesWithTheWalk()
{
    QFETCH(QString, what);
    MainWindowFixture f;
    f.random.fallback = 0.5f;
    ShowActive(f);
    const QImage unwalked = Drawn(f);
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    QVERIFY(f.walkMark()->isVisible());
    if (what == "menu") {
        f.action("One_Step")->trigger();
    } else if (what == "menu bar") {
        // Alt takes the keys to the menu bar; Escape gives them back.
        QTest::keyClick(f.window.get(), Qt::Key_Alt);
        QVERIFY(f.window->menuBar()->hasFocus());
        QVERIFY(!f.walkMark()->isVisible());
        QTest::keyClick(f.window->menuBar(), Qt::Key_Escape);
        QVERIFY(f.window->hasFocus());
    } else if (what == "window") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!f.walkMark()->isVisible());
        // Back in the window, the walk starts again without its mark.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCoreApplication::processEvents();
        QCOMPARE(Drawn(f), unwalked);
    } else if (what == "restart") {
        f.window->newTour();  // as the Options' restart does, without a command
    } else {
        const QKeySequence key(what);
        QTest::keyClick(f.window.get(), Qt::Key(key[0].key()));
    }
    QVERIFY(!f.walkMark()->isVisible());
    if (what == "F4")
        QCOMPARE(Drawn(f), unwalked);
    // A new walk shows it again, where the reader's focus now is.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCoreApplication::processEvents();
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QVERIFY(f.walkMark()->isVisible());
    QCOMPARE(f.walkMark()->geometry(), Inside(f.squares()->current()->cellIndex()));
}

void WalkTest::noMarkWhileTheWindowIsInactive()
{
    // A reader's table command in a window that is not active moves its focus, but no one sees the
    // board take keys.
    MainWindowFixture f;
    ShowActive(f);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    ReaderFocuses(f, 20);
    QCOMPARE(f.squares()->current(), f.number(20));
    QVERIFY(!f.walkMark()->isVisible());
}

QTEST_MAIN(WalkTest)
#include "walk_test.moc"
