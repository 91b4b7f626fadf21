// The Options dialog on a real display (X11 or Wayland), typed into through its tab order.

#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class OptionsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void chosenSquareAndPaceTakeEffectWhenTheDialogCloses();
    void badValueBringsTheWarningAndKeepsTheDialog();
};

namespace {

// Tab into the next box (which selects its text) and type over it.
void TabAndType(const QString& text)
{
    TypeKey("Tab");
    TypeText(text);
}

}  // namespace

void OptionsOnScreen::chosenSquareAndPaceTakeEffectWhenTheDialogCloses()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    // Without screenshots, what the dialog does to the board goes unchecked; the interval still shows
    // in how soon the tour ends.
    const QString noScreenshots = WhyNoScreenshots();
    if (!noScreenshots.isEmpty())
        qInfo("the start square's fill is not checked: %s", qPrintable(noScreenshots));
    const QPoint client = noScreenshots.isEmpty() ? program.clientOrigin() : QPoint();
    if (noScreenshots.isEmpty()) {
        QVERIFY(client.y() >= 0);
        QVERIFY(FillShown(Screenshot(), client, 56));
    }

    const qulonglong options = OpenOptions(window);
    QVERIFY(options);
    // Its client area at 2760, 3750 twips. Wayland lets only the compositor place a window.
    if (!OnWayland())
        QCOMPARE(WindowOrigin(options), QPoint(184, 250));
    QTest::qWait(200);
    TypeKey("Tab");   // from OK to Cancel
    TabAndType("8");  // column: H
    TabAndType("1");  // row: rank 8
    TabAndType("1");  // interval: 1 ms
    // Return in the interval box, which lies in a frame, presses OK under every desktop's theme.
    TypeKey("Return");

    QTRY_VERIFY_WITH_TIMEOUT(!WindowExists(options) || FindWindow("^Options$", 100) == 0, 5000);
    // H8 is the new start; A1's fill is gone.
    if (noScreenshots.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(FillShown(Screenshot(), client, 7), 5000);
        QVERIFY(!FillShown(Screenshot(), client, 56));
    }

    // At 1 ms a whole tour runs in well under a few seconds and ends with its message.
    Key(window, "Return");
    QVERIFY(FindWindow("^Tovrek$", 30000));
}

void OptionsOnScreen::badValueBringsTheWarningAndKeepsTheDialog()
{
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong options = OpenOptions(window);
    QVERIFY(options);
    QTest::qWait(200);
    TypeKey("Tab");
    TabAndType("9");  // no such column
    TypeKey("Return");
    const qulonglong warning = FindWindow("^Tovrek$");
    QVERIFY(warning);
    TypeKey("Return");  // its OK
    QTRY_VERIFY_WITH_TIMEOUT(!WindowExists(warning), 5000);
    QVERIFY(FindWindow("^Options$", 2000));
}

QTEST_GUILESS_MAIN(OptionsOnScreen)
#include "options_e2e.moc"
