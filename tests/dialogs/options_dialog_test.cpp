// The Options dialog in its real widgets: places, focus, keys, loading, OK, Cancel and the close box,
// and the restart the main window carries out when it is active again.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "desktop/messageboxes.h"
#include "desktop/toplevel.h"
#include "dialogs/optionsdialog.h"
#include "tests/board/main_window_fixture.h"
#include "tests/support/board_geometry.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndControlsStandWhereTheTwipsPutThem();
    void opensWithTheSettingsFocusOnOkAndItsTabOrder();
    void enterAtOnceAcceptsAndRestartsWhenTheMainWindowIsActive();
    void acceptedChoicesRestartAtTheirSquareAndPace();
    void wrongInputWarnsAndChangesNothing();
    void everySpellingOfANumberRestartsOnItsSquare();
    void cancelAndEscClearTheFlagTheCloseBoxChangesNothing();
    void openingAgainKeepsWhatWasTyped();
    void closingMakesTheMainWindowActive();
    void closedWarningGivesTheKeyboardBackToTheBoxThatHadIt();

private:
    // Closed: hidden, and deleted once a screen reader is done with it.
    static bool closed(const QPointer<OptionsDialog>& dialog) { return !dialog || dialog->isHidden(); }
    static OptionsDialog* open(MainWindowFixture& f)
    {
        f.window->showOptions();
        OptionsDialog* dialog = f.window->optionsDialog();
        if (dialog)
            (void)QTest::qWaitForWindowExposed(dialog);
        return dialog;
    }
    static QLineEdit* box(OptionsDialog* d, const char* name) { return d->findChild<QLineEdit*>(QLatin1String(name)); }
    static QPushButton* button(OptionsDialog* d, const char* name)
    {
        return d->findChild<QPushButton*>(QLatin1String(name));
    }
    static void type(OptionsDialog* d, const char* row, const char* column, const char* interval)
    {
        box(d, "Text1")->setText(row);
        box(d, "Text2")->setText(column);
        box(d, "Text3")->setText(interval);
    }
    // The main window becomes the active window again, as it does when the dialog has closed.
    static void activateMainWindow(MainWindowFixture& f)
    {
        QCoreApplication::processEvents();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f.window.get(), &activate);
    }
};

void OptionsDialogTest::windowAndControlsStandWhereTheTwipsPutThem()
{
    MainWindowFixture f;
    OptionsDialog* d = open(f);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(d->size(), QSize(325, 199));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(d->geometry().topLeft(), QPoint(184, 250));  // 2760, 3750 twips
    QVERIFY(!d->parentWidget());
    QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!d->isModal());

    const struct {
        const char* name;
        QRect pixels;
        const char* parent;
    } controls[] = {
        {"Frame1", {8, 8, 209, 81}, "Dialog"},         {"Text1", {24, 48, 81, 25}, "Dialog"},
        {"Text2", {120, 48, 81, 25}, "Dialog"},        {"Frame2", {8, 104, 209, 81}, "Dialog"},
        {"Text3", {16, 40, 81, 25}, "Frame2"},         {"OKButton", {232, 16, 81, 25}, "Dialog"},
        {"CancelButton", {232, 64, 81, 25}, "Dialog"},
    };
    for (const auto& c : controls) {
        const QWidget* w = d->findChild<QWidget*>(QLatin1String(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(w->geometry(), c.pixels);
        QCOMPARE(w->parentWidget()->objectName(), QLatin1String(c.parent));
    }
    const QLabel* number = d->findChild<QGroupBox*>("Frame1")->findChild<QLabel*>("Label1");
    const QLabel* label2 = d->findChild<QGroupBox*>("Frame2")->findChild<QLabel*>("Label2");
    QCOMPARE(number->text(), QStringLiteral("Cordinates Of Start"));
    QCOMPARE(label2->text(), QStringLiteral("Auto Go Timer Interval"));
    QCOMPARE(number->pos(), QPoint(16, 16));
    QVERIFY(number->font().bold() && label2->font().bold());
    QVERIFY(d->findChild<QGroupBox*>("Frame1")->title().isEmpty());
    QCOMPARE(button(d, "OKButton")->text(), QStringLiteral("OK"));
    QCOMPARE(button(d, "CancelButton")->text(), QStringLiteral("Cancel"));
    QVERIFY(button(d, "OKButton")->isDefault());
}

void OptionsDialogTest::opensWithTheSettingsFocusOnOkAndItsTabOrder()
{
    const struct {
        Square start;
        const char* autoInterval;
        const char *row, *column, *interval;
    } cases[] = {
        {{7, 0}, "300", "8", "1", "300"}, {{0, 0}, "300", "1", "1", "300"}, {{7, 7}, "500.4", "8", "8", "500.4"}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        f.window->settings().start = c.start;
        f.window->settings().autoInterval = c.autoInterval;
        OptionsDialog* d = open(f);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(box(d, "Text1")->text(), QLatin1String(c.row));
        QCOMPARE(box(d, "Text2")->text(), QLatin1String(c.column));
        QCOMPARE(box(d, "Text3")->text(), QLatin1String(c.interval));
        QCOMPARE(QApplication::focusWidget(), button(d, "OKButton"));
        d->close();
    }

    MainWindowFixture f;
    OptionsDialog* d = open(f);
    QVERIFY(QTest::qWaitForWindowActive(d));
    QStringList order;
    QWidget* w = button(d, "OKButton");
    for (int i = 0; i < 5; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({"OKButton", "CancelButton", "Text2", "Text1", "Text3"}));
}

void OptionsDialogTest::enterAtOnceAcceptsAndRestartsWhenTheMainWindowIsActive()
{
    MainWindowFixture f;
    f.random.fallback = 0.9f;
    f.window->oneStep();
    QPointer<OptionsDialog> d = open(f);
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f.window->restartPending());
    QTRY_VERIFY(closed(d));
    QCOMPARE(f.window->tour().state().moveCount, 2);  // not before the main window is active

    activateMainWindow(f);
    QVERIFY(!f.window->restartPending());
    QCOMPARE(f.window->tour().state().moveCount, 1);
    QCOMPARE(f.moveList(), QStringLiteral("A1  "));
}

void OptionsDialogTest::acceptedChoicesRestartAtTheirSquareAndPace()
{
    const struct {
        const char *row, *column, *interval;
        bool autoPlay;
        int startSquare;
        int intervalAfter;
    } cases[] = {
        {"1", "1", "300", false, 0, 0},      // A8
        {"8", "8", "300", false, 63, 0},     // H1
        {"4", "5", "1000", true, 28, 1000},  // E5, at the new pace
        {"8", "1", "500.4", true, 56, 500},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        if (c.autoPlay)
            f.window->toggleAutoPlay();
        QPointer<OptionsDialog> d = open(f);
        type(d, c.row, c.column, c.interval);
        QTest::keyClick(box(d, "Text3"), Qt::Key_Return);  // Enter in a box presses OK
        QVERIFY(f.boxes.shown.empty());
        QVERIFY(f.window->restartPending());
        QCOMPARE(squareIndex(f.window->settings().start.row, f.window->settings().start.col), c.startSquare);
        QCOMPARE(f.window->settings().autoInterval, std::string(c.interval));
        QTRY_VERIFY(closed(d));
        activateMainWindow(f);
        QVERIFY(!f.window->restartPending());
        const TourState& s = f.window->tour().state();
        QCOMPARE(s.knight.index(), c.startSquare);
        QCOMPARE(f.marker()->geometry().topLeft(), testing::MarkerCornerPixel(s.knight.row, s.knight.col));
        QCOMPARE(f.window->autoPlayTimer().interval(), c.intervalAfter);
        QCOMPARE(f.window->autoPlayTimer().isActive(), c.autoPlay);
        QCOMPARE(f.window->autoPlayCommand()->text(), QString(c.autoPlay ? "Auto Go Off" : "Auto Go On"));

        // Opened again, the dialog shows the new choice.
        OptionsDialog* again = open(f);
        QCOMPARE(box(again, "Text1")->text(), QLatin1String(c.row));
        QCOMPARE(box(again, "Text2")->text(), QLatin1String(c.column));
        QCOMPARE(box(again, "Text3")->text(), QLatin1String(c.interval));
        again->close();
    }
}

void OptionsDialogTest::wrongInputWarnsAndChangesNothing()
{
    static const std::string manyNines(3000, '9');
    const char* coordinates = "Cordinates must be numbers 1-8";
    const char* interval = "Time interval must be number 1-10000";
    const struct {
        const char *row, *column, *interval;
        const char* warning;
    } cases[] = {
        {"0", "1", "300", coordinates},
        {"8", "9", "300", coordinates},
        {"2.5", "3", "300", coordinates},
        {"x", "1", "0", coordinates},
        {"8", "1", "0", interval},
        {"8", "1", "10001", interval},
        {"8", "1", "", interval},
        {"8", "1", "inf", interval},
        // How the dialog hands its boxes on: thousands of characters, and digits and blanks of other
        // scripts, which a reading by the locale would take for numbers. The engine's tests hold
        // every other spelling.
        {manyNines.c_str(), "1", "300", coordinates},
        {"\u0668", "1", "300", coordinates},         // Arabic-Indic eight
        {"8\u00a0", "1", "300", coordinates},        // a no-break space after the digit
        {"8", "1", "\u0663\u0660\u0660", interval},  // 300 in Arabic-Indic digits
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        f.window->oneStep();
        f.window->toggleAutoPlay();
        QPointer<OptionsDialog> d = open(f);
        type(d, c.row, c.column, c.interval);
        bool autoPlayWhileWarned = false;
        f.boxes.onShow = [&](const auto&) { autoPlayWhileWarned = f.window->autoPlayTimer().isActive(); };
        button(d, "OKButton")->click();
        QCOMPARE(f.boxes.shown.size(), size_t(1));
        QCOMPARE(f.boxes.shown[0].text, std::string(c.warning));
        QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(f.boxes.shown[0].buttons, MessageButtons::OkCancel);
        QCOMPARE(f.boxes.shown[0].parent, d.data());
        QVERIFY(autoPlayWhileWarned);
        QTest::qWait(1);
        QVERIFY(d && d->isVisible());
        QCOMPARE(box(d, "Text1")->text(), QString::fromUtf8(c.row));
        QCOMPARE(box(d, "Text2")->text(), QString::fromUtf8(c.column));
        QCOMPARE(box(d, "Text3")->text(), QString::fromUtf8(c.interval));
        QVERIFY(f.window->settings().start == kDefaultStart);
        QCOMPARE(f.window->settings().autoInterval, std::string("300"));
        QVERIFY(!f.window->restartPending());
        QVERIFY(f.window->autoPlayTimer().isActive());
        // The tour goes on as it was, also once the main window is active again.
        activateMainWindow(f);
        QCOMPARE(f.window->tour().state().moveCount, 2);
    }
}

void OptionsDialogTest::everySpellingOfANumberRestartsOnItsSquare()
{
    static const std::string zerosThenFive = std::string(3000, '0') + "5";
    const struct {
        const char *row, *column, *interval;
        int startSquare;
        int intervalMs;
    } cases[] = {
        {" 7 ", "\t3\t", " 300 ", 50, 300},              // blanks around
        {"+7", "+3", "+300", 50, 300},                   // signs
        {"7.0", "3.", "2.5", 50, 2},                     // fractions; half to even
        {"7e0", "0.3E+1", "1e4", 50, 10000},             // exponents
        {zerosThenFive.c_str(), "08", "0003.5", 39, 4},  // leading zeros, thousands of them
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        f.window->toggleAutoPlay();
        QPointer<OptionsDialog> d = open(f);
        type(d, c.row, c.column, c.interval);
        button(d, "OKButton")->click();
        QVERIFY2(f.boxes.shown.empty(), c.interval);
        QTRY_VERIFY(closed(d));
        QCOMPARE(f.window->settings().autoInterval, std::string(c.interval));
        activateMainWindow(f);
        const TourState& s = f.window->tour().state();
        QCOMPARE(s.knight.index(), c.startSquare);
        QCOMPARE(f.window->autoPlayTimer().interval(), c.intervalMs);
    }
}

void OptionsDialogTest::cancelAndEscClearTheFlagTheCloseBoxChangesNothing()
{
    enum class Way { CancelButton, Esc, EnterOnCancel, CloseBox };
    const struct {
        const char* name;
        Way way;
        bool restartPendingAfter;
    } cases[] = {
        {"Cancel", Way::CancelButton, false},
        {"Esc", Way::Esc, false},
        {"Enter while Cancel has the focus", Way::EnterOnCancel, false},
        {"close box", Way::CloseBox, true},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        // A restart that nothing has carried out yet shows what each way does to it.
        f.chooseOptions("8", "8", "300");
        QTRY_VERIFY(!f.window->optionsDialog());
        QVERIFY(f.window->restartPending());
        QPointer<OptionsDialog> d = open(f);
        QVERIFY(QTest::qWaitForWindowActive(d));
        type(d, "3", "3", "50");
        switch (c.way) {
        case Way::CancelButton:
            button(d, "CancelButton")->click();
            break;
        case Way::Esc:
            QTest::keyClick(box(d, "Text3"), Qt::Key_Escape);
            break;
        case Way::EnterOnCancel:
            button(d, "CancelButton")->setFocus();
            QTest::keyClick(button(d, "CancelButton"), Qt::Key_Return);
            break;
        case Way::CloseBox:
            d->close();
            break;
        }
        QTRY_VERIFY2(!d, c.name);
        QVERIFY2(f.window->restartPending() == c.restartPendingAfter, c.name);
        QVERIFY2(f.window->settings().start == (Square{7, 7}), c.name);
        QVERIFY2(f.window->settings().autoInterval == "300", c.name);
        QVERIFY(f.boxes.shown.empty());
    }

    MainWindowFixture f;
    f.window->oneStep();
    OptionsDialog* d = open(f);
    type(d, "1", "1", "5");
    button(d, "CancelButton")->click();
    activateMainWindow(f);
    QCOMPARE(f.window->tour().state().moveCount, 2);  // no restart
    OptionsDialog* again = open(f);
    QCOMPARE(box(again, "Text1")->text(), QStringLiteral("8"));
    QCOMPARE(box(again, "Text3")->text(), QStringLiteral("300"));
}

void OptionsDialogTest::openingAgainKeepsWhatWasTyped()
{
    MainWindowFixture f;
    OptionsDialog* d = open(f);
    box(d, "Text1")->setText("5");
    f.window->showOptions();
    QCOMPARE(f.window->optionsDialog(), d);
    QCOMPARE(box(d, "Text1")->text(), QStringLiteral("5"));
}

void OptionsDialogTest::closingMakesTheMainWindowActive()
{
    // Here no window manager hands activation back: the main window asks for it itself, and a
    // restart that OK left pending happens at once.
    const struct {
        const char* name;
        void (*close)(OptionsDialog*);
        bool restarts;
    } rows[] = {
        {"OK", [](OptionsDialog* d) { QTest::keyClick(box(d, "Text1"), Qt::Key_Return); }, true},
        {"Cancel", [](OptionsDialog* d) { button(d, "CancelButton")->click(); }, false},
        {"Esc", [](OptionsDialog* d) { QTest::keyClick(box(d, "Text3"), Qt::Key_Escape); }, false},
        {"close box", [](OptionsDialog* d) { d->close(); }, false},
    };
    for (const auto& row : rows) {
        MainWindowFixture f;
        f.window->show();
        f.window->oneStep();
        OptionsDialog* dialog = open(f);
        QVERIFY2(dialog, row.name);
        QTRY_VERIFY2(dialog->isActiveWindow(), row.name);
        row.close(dialog);
        QTRY_VERIFY2(f.window->isActiveWindow(), row.name);
        QVERIFY2(!f.window->optionsDialog(), row.name);
        QVERIFY2(f.window->tour().state().moveCount == (row.restarts ? 1 : 2), row.name);
    }
}

void OptionsDialogTest::closedWarningGivesTheKeyboardBackToTheBoxThatHadIt()
{
    MainWindowFixture f;
    ModalMessageBoxes boxes;
    OptionsDialog dialog(f.window->settings(), boxes);
    showModeless(&dialog);
    QTRY_VERIFY(dialog.isActiveWindow());
    QLineEdit* column = box(&dialog, "Text2");
    column->setText("9");
    column->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), column);

    // Answer the warning with Enter once it shows.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* warning = QApplication::activeModalWidget()) {
            answer.stop();
            QTest::keyClick(warning, Qt::Key_Return);
        }
    });
    answer.start(10);
    QTest::keyClick(column, Qt::Key_Return);
    QVERIFY(!answer.isActive());

    QTRY_VERIFY(dialog.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), column);
    QCOMPARE(column->text(), QStringLiteral("9"));
}

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
