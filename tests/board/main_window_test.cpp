// The main window as a person sees it: places, colours, captions, stacking and set-up.

#include <QFontInfo>
#include <QMenuBar>
#include <QScopeGuard>
#include <QtTest>

#include "controls/linecontrol.h"
#include "tests/board/main_window_fixture.h"
#include "tests/support/board_controls.h"
#include "tests/support/board_geometry.h"

using namespace tovrek;
using namespace tovrek::testing;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsTitleFixedClientAreaAndBoxes();
    void controlsStandWhereTheTwipsPutThem_data();
    void controlsStandWhereTheTwipsPutThem();
    void labelsAreCentredOnTheirColumnsAndRows();
    void colours();
    void menuHasFiveCommandsInOrder();
    void menuBarDrawsInTheDesktopsFont_data();
    void menuBarDrawsInTheDesktopsFont();
    void stackingPutsFillsUnderMarkerUnderLinesAndLabels();
    void setUpShowsTheStartSquare();
    void laterSetUpMovesNoLabel();
    void noChildTakesTheFocus();
    void rightToLeftMirrorsNothingOfTheBoard();

private:
    static QPointF centre(const GraphicControl* c) { return QRectF(c->geometry()).center(); }
};

void MainWindowTest::windowHasItsTitleFixedClientAreaAndBoxes()
{
    MainWindowFixture f;
    f.window->show();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("One Of Velnor's Programs "));
    QCOMPARE(f.window->centralWidget()->size(), QSize(527, 345));
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window->menuBar()->isNativeMenuBar());
    QCOMPARE(f.window->menuBar()->geometry().bottom() + 1, f.window->centralWidget()->y());
}

void MainWindowTest::controlsStandWhereTheTwipsPutThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Edges converted from twips: round(x / 15). Lines 2 px wide, centred on their coordinate.
    QTest::newRow("Line2, top edge") << "Line2" << QRect(36, 36, 269, 2);
    QTest::newRow("Line4, right edge") << "Line4" << QRect(303, 36, 2, 269);
    QTest::newRow("Line1, left edge") << "Line1" << QRect(36, 36, 2, 269);
    QTest::newRow("Line12, Y 4055") << "Line12" << QRect(36, 269, 269, 2);
    QTest::newRow("Shape2, 155 105 4800 4900") << "Shape2" << QRect(10, 7, 320, 327);
    QTest::newRow("Shape1 on A1") << "Shape1" << QRect(41, 275, 25, 25);
    QTest::newRow("Shape3(56), A1's fill") << "Shape3(56)" << QRect(38, 271, 33, 33);
    QTest::newRow("Text1") << "Text1" << QRect(344, 8, 169, 321);
}

void MainWindowTest::controlsStandWhereTheTwipsPutThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    MainWindowFixture f;
    QObject* control = f.window->findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    const auto* graphic = qobject_cast<GraphicControl*>(control);
    QCOMPARE(graphic ? graphic->geometry() : static_cast<QWidget*>(control)->geometry(), pixels);
}

void MainWindowTest::labelsAreCentredOnTheirColumnsAndRows()
{
    MainWindowFixture f;
    for (int k = 0; k < 8; ++k) {
        const GraphicControl* top = LetterAbove(f.window.get(), k);
        const GraphicControl* bottom = LetterBelow(f.window.get(), k);
        const GraphicControl* left = DigitLeft(f.window.get(), k);
        const GraphicControl* right = DigitRight(f.window.get(), k);
        QVERIFY(qAbs(centre(top).x() - SquareCentrePixels(k)) <= 1);
        QCOMPARE(top->y(), 16);  // 240 twips
        QCOMPARE(bottom->x(), top->x());
        QCOMPARE(bottom->y(), 312);  // 4680
        QVERIFY(qAbs(centre(left).y() - SquareCentrePixels(k)) <= 1);
        QCOMPARE(left->x(), 21);  // 315
        QCOMPARE(right->y(), left->y());
        QCOMPARE(right->x(), 312);  // 4680
    }
    QCOMPARE(LetterAbove(f.window.get(), 0)->text(), QStringLiteral("A"));
    QCOMPARE(LetterBelow(f.window.get(), 0)->text(), QStringLiteral("A"));
    QCOMPARE(DigitLeft(f.window.get(), 0)->text(), QStringLiteral("8"));
    QCOMPARE(DigitRight(f.window.get(), 7)->text(), QStringLiteral("1"));
    for (int i : {0, 7, 56, 63}) {
        const LabelControl* label = f.number(i);
        const int row = i / 8;
        const int col = i % 8;
        // Placed while it showed "0"; a longer caption grows to the right from the same left edge.
        const QFontMetrics metrics(label->font());
        const double zeroWidth = metrics.horizontalAdvance(QStringLiteral("0")) + 1;
        QVERIFY(qAbs(label->x() + zeroWidth / 2 - SquareCentrePixels(col)) <= 1);
        QVERIFY(qAbs(centre(label).y() - SquareCentrePixels(row)) <= 1);
    }
}

void MainWindowTest::colours()
{
    MainWindowFixture f;
    QCOMPARE(f.child<LineControl>("Line7")->colour(), QColor(0, 0, 128));
    QCOMPARE(f.child<ShapeControl>("Shape2")->borderColour(), QColor(128, 0, 0));
    QCOMPARE(f.marker()->fillColour(), QColor(255, 192, 128));
    QCOMPARE(f.fill(56)->fillColour(), QColor(0, 251, 255));
    QCOMPARE(f.child<LabelControl>("Label5")->textColour(), QColor(0, 0, 128));
    QVERIFY(f.child<LabelControl>("Label5")->isOpaque());
    QVERIFY(!f.number(20)->isOpaque());
    QVERIFY(f.child<LabelControl>("Label5")->font().bold());
    QCOMPARE(f.child<LabelControl>("Label5")->font().pixelSize(), 11);
    QCOMPARE(f.child("Text1")->font().pixelSize(), 13);
    QVERIFY(f.child("Text1")->font().bold());
}

void MainWindowTest::menuHasFiveCommandsInOrder()
{
    MainWindowFixture f;
    const QList<QAction*> actions = f.window->menuBar()->actions();
    QStringList names, captions;
    for (const QAction* a : actions) {
        names << a->objectName();
        captions << a->text();
        QVERIFY(!a->menu());
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(!a->isCheckable());
    }
    QCOMPARE(names, QStringList({"One_Step", "Goo", "New", "Options", "About"}));
    QCOMPARE(captions, QStringList({"One Step", "Auto Go On", "New", "Options...", "About..."}));
}

void MainWindowTest::menuBarDrawsInTheDesktopsFont_data()
{
    // The desktop's font for the menu bar: as Qt starts with it, or changed while the window is
    // open, for every widget (no class) or for menu bars alone. The bar's font names the face it
    // is drawn in, whatever family the desktop's names.
    QTest::addColumn<QFont>("changedTo");
    QTest::addColumn<QString>("forClass");
    QTest::newRow("as Qt starts") << QFont() << QString();
    QTest::newRow("application font changed")
        << QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold) << QString();
    QTest::newRow("menu bar font changed") << QFont(QStringLiteral("Cantarell"), 13) << QStringLiteral("QMenuBar");
    QTest::newRow("changed to a generic family") << QFont(QStringLiteral("Serif"), 12) << QString();
}

void MainWindowTest::menuBarDrawsInTheDesktopsFont()
{
    QFETCH(QFont, changedTo);
    QFETCH(QString, forClass);
    const QFont application = QApplication::font();
    const QFont menuBars = QApplication::font("QMenuBar");
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(application);
        QApplication::setFont(menuBars, "QMenuBar");
    });
    MainWindowFixture f;
    f.window->show();
    const QMenuBar* bar = f.window->menuBar();
    if (changedTo.resolveMask() != 0)
        QApplication::setFont(changedTo, forClass.isEmpty() ? nullptr : qPrintable(forClass));
    // Qt hands an application font change on to the windows through their event queues.
    const QFontInfo desktop(QApplication::font("QMenuBar"));
    QTRY_COMPARE(QFontInfo(bar->font()).family(), desktop.family());
    QCOMPARE(QFontInfo(bar->font()).pointSizeF(), desktop.pointSizeF());
    QCOMPARE(QFontInfo(bar->font()).bold(), desktop.bold());
    QCOMPARE(bar->font().family(), desktop.family());
}

void MainWindowTest::stackingPutsFillsUnderMarkerUnderLinesAndLabels()
{
    MainWindowFixture f;
    // The canvas draws its controls in the order of this list, bottom first.
    const std::vector<GraphicControl*>& controls = f.child<Canvas>("client")->controls();
    const auto position = [&](const QString& name) {
        return std::find(controls.begin(), controls.end(), f.child<GraphicControl>(name)) - controls.begin();
    };
    std::ptrdiff_t lastFill = -1;
    for (int i = 0; i < 64; ++i)
        lastFill = qMax(lastFill, position(f.fill(i)->objectName()));
    const int marker = position("Shape1");
    const int walkMark = position("Shape4");  // over the fills, under the marker and the number
    QVERIFY(lastFill < walkMark && walkMark < marker);
    for (const QString name : {"Line1", "Line18", "Shape2", "Label2", "Label33", "Label1(0)", "Label1(63)"})
        QVERIFY2(marker < position(name), qPrintable(name));
}

void MainWindowTest::setUpShowsTheStartSquare()
{
    MainWindowFixture f;
    QCOMPARE(f.moveList(), QStringLiteral("A1  "));
    QCOMPARE(f.number(56)->text(), QStringLiteral("2"));
    QCOMPARE(f.number(41)->text(), QStringLiteral("6.5"));  // B3
    QCOMPARE(f.number(50)->text(), QStringLiteral("6.5"));  // C2
    QCOMPARE(f.number(27)->text(), QStringLiteral("8"));
    QCOMPARE(f.number(0)->text(), QStringLiteral("2"));
    int visible = 0;
    for (int i = 0; i < 64; ++i)
        visible += f.fill(i)->isVisible();
    QCOMPARE(visible, 1);
    QVERIFY(f.fill(56)->isVisible());
    QVERIFY(f.marker()->isVisible());
}

void MainWindowTest::laterSetUpMovesNoLabel()
{
    MainWindowFixture f;
    QList<QPoint> before;
    for (LabelControl* label : f.window->centralWidget()->findChildren<LabelControl*>())
        before << label->pos();
    const QRect frame = f.child<ShapeControl>("Shape2")->geometry();
    f.random.values = {0.7f, 0.2f};
    f.window->oneStep();
    f.window->oneStep();
    f.window->newTour();
    QList<QPoint> after;
    for (LabelControl* label : f.window->centralWidget()->findChildren<LabelControl*>())
        after << label->pos();
    QCOMPARE(after, before);
    QCOMPARE(f.child<ShapeControl>("Shape2")->geometry(), frame);
}

void MainWindowTest::noChildTakesTheFocus()
{
    MainWindowFixture f;
    QVERIFY(!f.child("Text1")->isEnabled());
    for (const QWidget* w : f.window->findChildren<QWidget*>())
        if (w->isEnabled() && w->isVisible())
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
}

// The client area, board and move list, a few moves into a tour.
QImage BoardAfterMoves()
{
    MainWindowFixture f;
    f.window->show();
    for (int move = 0; move < 63; ++move)
        f.window->oneStep();
    return f.child("client")->grab().toImage();
}

void MainWindowTest::rightToLeftMirrorsNothingOfTheBoard()
{
    // -reverse, or a translation that reads right to left, turns the application's layout; the
    // board is a chessboard still, file A on the left and rank 1 at the bottom, and the move list
    // reads left to right.
    const QImage leftToRight = BoardAfterMoves();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = BoardAfterMoves();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!leftToRight.isNull());
    if (rightToLeft != leftToRight) {
        leftToRight.save(QDir::temp().filePath(QStringLiteral("board-left-to-right.png")));
        rightToLeft.save(QDir::temp().filePath(QStringLiteral("board-right-to-left.png")));
        QFAIL("the board differs from right to left; both saved in the temporary folder");
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
