// Return and Enter press the Options dialog's OK from each of its boxes under the platform theme of
// the desktop whose session variables the run has (script/desktop-session): the dialog on a real X
// display, as the offscreen platform always takes a theme of its own.
// TOVREK_TEST_THEME_PRESSES_WITH_RETURN=1 says that the desktop's theme presses buttons with Return,
// as GNOME's does; a plain QGroupBox then shows first that the run has that theme.

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "dialogs/optionsdialog.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class OptionsReturnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void returnInEachBoxPressesOk_data();
    void returnInEachBoxPressesOk();
};

namespace {

bool themePressesWithReturn()
{
    return qEnvironmentVariableIntValue("TOVREK_TEST_THEME_PRESSES_WITH_RETURN") == 1;
}

}  // namespace

void OptionsReturnTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() != QLatin1String("offscreen"), "needs a display of its own theme");
    // A dialog with a default button and a text box in a plain group box: Qt's own group box keeps
    // Return under a theme that presses buttons with it, up to Qt 6.11.
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* frame = new QGroupBox(&dialog);
    frame->setGeometry(0, 40, 120, 60);
    auto* box = new QLineEdit(frame);
    box->setGeometry(10, 20, 80, 25);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    const bool qtKeepsReturn = themePressesWithReturn() && QT_VERSION < QT_VERSION_CHECK(6, 11, 0);
    QCOMPARE(pressed.count(), qtKeepsReturn ? 0 : 1);
}

void OptionsReturnTest::returnInEachBoxPressesOk_data()
{
    QTest::addColumn<int>("tabs");  // from OK, along the tab order OK, Cancel, Text2, Text1, Text3
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("startSquare");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The dialog opens on A1 (row 8, column 1) at 300 ms.
    const struct {
        const char* name;
        int tabs;
        const char* typed;
        int startSquare;
        const char* interval;
    } boxes[] = {{"column", 2, "5", 60, "300"}, {"row", 3, "4", 24, "300"}, {"interval", 4, "500", 56, "500"}};
    for (const auto& b : boxes) {
        const auto row = [&](const char* key) -> QTestData& {
            return QTest::addRow("%s, %s", b.name, key)
                   << b.tabs << QString::fromLatin1(b.typed) << b.startSquare << QString::fromLatin1(b.interval);
        };
        row("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
        row("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void OptionsReturnTest::returnInEachBoxPressesOk()
{
    QFETCH(int, tabs);
    QFETCH(QString, typed);
    QFETCH(int, startSquare);
    QFETCH(QString, interval);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    MainWindowFixture f;
    f.window->showOptions();
    QPointer<OptionsDialog> dialog = f.window->optionsDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QTest::keyClicks(box, typed);  // over the text the tab selected
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key(key), modifiers);

    QVERIFY(f.boxes.shown.empty());
    QVERIFY(f.window->restartPending());
    const Settings& s = f.window->settings();
    QCOMPARE(squareIndex(s.start.row, s.start.col), startSquare);
    QCOMPARE(QString::fromStdString(s.autoInterval), interval);
    QTRY_VERIFY(!dialog || dialog->isHidden());
}

QTEST_MAIN(OptionsReturnTest)
#include "options_return_test.moc"
