// The board repaints only what a step changed. A region left out would leave stale pixels behind,
// so the window as its backing store holds it after each step must equal the window rendered anew.

#include <QScreen>
#include <QtTest>

#include "form1_fixture.h"

using namespace tovrek;
using tovrek::testing::Form1Fixture;

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void stepByStepPaintEqualsAFreshPaint_data();
    void stepByStepPaintEqualsAFreshPaint();
};

namespace {

// What the window shows now: its pending paint done, as the backing store holds it.
QImage Shown(QWidget* window)
{
    QCoreApplication::sendPostedEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

}  // namespace

void RepaintTest::stepByStepPaintEqualsAFreshPaint_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("restartAfter");  // steps before a New, or 0 for none
    // Low and high tie-breaks give different tours; a New in the middle repaints a used board.
    QTest::newRow("ties broken low") << 0.1f << 0;
    QTest::newRow("ties broken high") << 0.9f << 0;
    QTest::newRow("New after 40 steps") << 0.5f << 40;
}

void RepaintTest::stepByStepPaintEqualsAFreshPaint()
{
    QFETCH(float, r);
    QFETCH(int, restartAfter);
    Form1Fixture f;
    f.random.fallback = r;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    Shown(f.form.get());

    for (int step = 1; f.boxes.shown.empty(); ++step) {
        f.form->One_Step_Click();
        if (step == restartAfter)
            f.form->New_Click();
        const QImage painted = Shown(f.form.get());
        const QImage fresh = f.form->grab().toImage().convertToFormat(painted.format());  // drawn whole
        QVERIFY2(painted == fresh, qPrintable(QStringLiteral("stale pixels after step %1").arg(step)));
    }
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
