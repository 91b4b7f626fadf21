// The board on scaled displays: the same drawing at 1x and 2x (and the fractional scales), with the
// specified colours, and with the fills meeting the grid lines. A scale factor that Qt cannot
// honour on this screen gives the board at 1x.

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class ScalingOnScreen : public QObject {
    Q_OBJECT
private slots:
    void boardScalesWithItsColoursAndNoGaps_data();
    void boardScalesWithItsColoursAndNoGaps();
};

void ScalingOnScreen::boardScalesWithItsColoursAndNoGaps_data()
{
    QTest::addColumn<QString>("factor");  // QT_SCALE_FACTOR
    QTest::addColumn<double>("scale");    // what the board is drawn at
    QTest::newRow("1x") << "1" << 1.0;
    QTest::newRow("1.25x") << "1.25" << 1.25;
    QTest::newRow("1.5x") << "1.5" << 1.5;
    QTest::newRow("2x") << "2" << 2.0;
    QTest::newRow("0: not a scale, 1x") << "0" << 1.0;
    QTest::newRow("100: larger than the screen, 1x") << "100" << 1.0;
}

void ScalingOnScreen::boardScalesWithItsColoursAndNoGaps()
{
    QFETCH(QString, factor);
    QFETCH(double, scale);
    Program program(ProgramPath(), {QStringLiteral("QT_SCALE_FACTOR=") + factor});
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QPoint o = program.clientOrigin(scale);
    QVERIFY2(o.y() >= 0, "the top grid line is not on the screen");
    const QImage screen = Screenshot();
    const auto at = [&](double x, double y) {
        return QColor(screen.pixel(o.x() + qFloor(x * scale), o.y() + qFloor(y * scale)));
    };
    const QColor grid(0, 0, 128), fill(0, 251, 255), marker(255, 192, 128);

    // The grid spans 269 pixels at 1x, from the outer edge of Line1 to that of Line4.
    const int row = o.y() + qFloor(45 * scale);
    int first = -1, last = -1;
    for (int x = o.x(); x < o.x() + qRound(340 * scale); ++x)
        if (QColor(screen.pixel(x, row)) == grid) {
            if (first < 0)
                first = x;
            last = x;
        }
    QCOMPARE(first - o.x(), qRound(36 * scale));
    QVERIFY(qAbs((last + 1 - first) - 269 * scale) <= 1);

    QCOMPARE(at(45, 36.5), grid);
    QCOMPARE(at(11, 100), QColor(128, 0, 0));  // the frame
    QCOMPARE(at(39, 273), fill);
    QCOMPARE(at(45, 287.5), marker);

    // From inside A1's fill to the grid lines around it, in all four directions, no pixel of any
    // other colour: the fill reaches under the lines.
    const QPoint inside(o.x() + qFloor(40 * scale), o.y() + qFloor(273 * scale));
    const struct {
        int dx, dy;
    } directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : directions) {
        QPoint p = inside;
        while (QColor(screen.pixel(p)) == fill)
            p += QPoint(d.dx, d.dy);
        QVERIFY2(QColor(screen.pixel(p)) == grid,
                 qPrintable(QStringLiteral("gap at %1,%2 going %3,%4").arg(p.x()).arg(p.y()).arg(d.dx).arg(d.dy)));
    }

    // The dialogs' places on the screen scale too.
    const qulonglong options = OpenOptions(window);
    QVERIFY(options);
    QCOMPARE(WindowOrigin(options), QPoint(qRound(184 * scale), qRound(250 * scale)));
}

QTEST_GUILESS_MAIN(ScalingOnScreen)
#include "scaling_e2e.moc"
