// A tour shown in the real main window: fills, marker, move list and the messages at its end.

#include <QtTest>

#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class TourWindowTest : public QObject {
    Q_OBJECT
private slots:
    void oneStepDrawsTheNewSquare();
    void completeTourEndsWithCongratulationsAfterTheBoardShowsIt();
    void deadEndAsksWhatNow();
};

void TourWindowTest::oneStepDrawsTheNewSquare()
{
    MainWindowFixture f;
    f.random.values = {0.2f};  // the first of B3 and C2
    f.window->oneStep();
    QVERIFY(f.fill(41)->isVisible());
    QCOMPARE(f.fill(41)->geometry(), QRect(71, 204, 33, 33));  // 10 twips inside B3
    QCOMPARE(f.fill(41)->fillColour(), QColor(0, 247, 255));
    QCOMPARE(f.marker()->geometry(), QRect(75, 208, 25, 25));
    QCOMPARE(f.moveList(), QStringLiteral("A1  B3  "));
    QCOMPARE(f.number(41)->text(), QStringLiteral("5.5"));
    QCOMPARE(f.number(50)->text(), QStringLiteral("5.5"));
}

void TourWindowTest::completeTourEndsWithCongratulationsAfterTheBoardShowsIt()
{
    MainWindowFixture f;
    f.random.fallback = 0;  // always the first candidate: this tour from A1 is complete
    f.window->toggleAutoPlay();
    QVERIFY(f.window->autoPlayTimer().isActive());
    QString listWhenShown;
    QRect markerWhenShown;
    bool timerWhenShown = true;
    QString captionWhenShown;
    f.boxes.onShow = [&](const auto&) {
        listWhenShown = f.moveList();
        markerWhenShown = f.marker()->geometry();
        timerWhenShown = f.window->autoPlayTimer().isActive();
        captionWhenShown = f.window->autoPlayCommand()->text();
    };
    for (int step = 0; step < 63; ++step)
        f.window->autoPlayTick();

    QCOMPARE(f.boxes.shown.size(), size_t(1));
    QCOMPARE(f.boxes.shown[0].text, std::string("My Congratulations"));
    QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Information);
    QCOMPARE(f.boxes.shown[0].buttons, MessageButtons::Ok);
    QCOMPARE(f.boxes.shown[0].parent, f.window.get());
    QCOMPARE(listWhenShown.size(), 256);
    QCOMPARE(markerWhenShown, f.marker()->geometry());
    QVERIFY(!timerWhenShown);
    QCOMPARE(captionWhenShown, QStringLiteral("Auto Go On"));
    QCOMPARE(f.window->autoPlayTimer().interval(), 0);
    for (int i = 0; i < 64; ++i) {
        QVERIFY(f.fill(i)->isVisible());
        QCOMPARE(f.number(i)->text(), QString(i == 41 || i == 50 ? "0.5" : "0"));
    }
}

void TourWindowTest::deadEndAsksWhatNow()
{
    MainWindowFixture f;
    f.window->tour().setVisited(squareAt(41), true);  // B3
    f.window->tour().setVisited(squareAt(50), true);  // C2
    f.window->toggleAutoPlay();
    f.window->autoPlayTick();
    QCOMPARE(f.boxes.shown.size(), size_t(1));
    QCOMPARE(f.boxes.shown[0].text, std::string("And What Will You Do Now"));
    QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Question);
    QCOMPARE(f.window->autoPlayCommand()->text(), QStringLiteral("Auto Go On"));
    QVERIFY(!f.window->autoPlayTimer().isActive());
    QCOMPARE(f.moveList(), QStringLiteral("A1  "));
}

QTEST_MAIN(TourWindowTest)
#include "tour_window_test.moc"
