// What the board does to paint fast must not change what it shows. It repaints only what a step
// changed: a region left out would leave stale pixels behind, so the window as its backing store
// holds it after each step must equal the window rendered anew. It draws the numbers without
// shaping them, which must draw them the same. And its fonts take no characters from other fonts,
// so they must have every character the board writes.

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "controls/labelcontrol.h"
#include "engine/numbers.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void stepByStepPaintEqualsAFreshPaint_data();
    void stepByStepPaintEqualsAFreshPaint();
    void numbersDrawTheSameUnshaped();
    void boardFontsHaveEveryCharacterTheyWrite();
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
    MainWindowFixture f;
    f.random.fallback = r;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    Shown(f.window.get());

    for (int step = 1; f.boxes.shown.empty(); ++step) {
        f.window->oneStep();
        if (step == restartAfter)
            f.window->newTour();
        const QImage painted = Shown(f.window.get());
        const QImage fresh = f.window->grab().toImage().convertToFormat(painted.format());  // drawn whole
        QVERIFY2(painted == fresh, qPrintable(QStringLiteral("stale pixels after step %1").arg(step)));
    }
}

void RepaintTest::numbersDrawTheSameUnshaped()
{
    MainWindowFixture f;
    const QFont unshaped = f.number(0)->font();
    QVERIFY(unshaped.styleStrategy() & QFont::PreferNoShaping);
    QFont shaped = unshaped;
    shaped.setStyleStrategy(QFont::StyleStrategy(unshaped.styleStrategy() & ~QFont::PreferNoShaping));
    const auto draw = [](const QFont& font, const QString& caption, QPointF at) {
        Canvas board(nullptr);
        board.resize(40, 20);
        auto* label = new LabelControl(&board, QStringLiteral("number"), caption, font, Qt::black, false);
        label->move(at.toPoint());
        QImage image(board.size() * 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(4, 4);  // as on a dense screen, where glyphs fall on fractions of a pixel
        painter.translate(at - at.toPoint());
        board.render(&painter);
        return image;
    };
    for (int halves = 0; halves <= 17; ++halves) {
        const QString caption = QString::fromStdString(numberText(halves / 2.0));
        for (const QPointF at : {QPointF(3, 2), QPointF(3.25, 2.5), QPointF(3.5, 2.75)})
            QVERIFY2(draw(unshaped, caption, at) == draw(shaped, caption, at), qPrintable(caption));
    }
}

void RepaintTest::boardFontsHaveEveryCharacterTheyWrite()
{
    MainWindowFixture f;
    const QString written = QStringLiteral("ABCDEFGH0123456789. ");
    const QList<std::pair<const char*, QFont>> fonts = {{"Label2", f.child<LabelControl>("Label2")->font()},
                                                        {"Label10", f.child<LabelControl>("Label10")->font()},
                                                        {"Label1(0)", f.number(0)->font()},
                                                        {"Text1", f.child("Text1")->font()}};
    for (const auto& [name, font] : fonts) {
        QVERIFY2(font.styleStrategy() & QFont::NoFontMerging, name);
        const QFontMetrics metrics(font);
        for (const QChar c : written)
            QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("%1 lacks '%2'").arg(QLatin1String(name), c)));
    }
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
