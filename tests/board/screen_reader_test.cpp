// What a screen reader hears of the board, read through Qt's accessibility interfaces.

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "form1_fixture.h"
#include "optionsdialog.h"

using namespace tovrek;
using tovrek::testing::Form1Fixture;

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void squaresSayTheirNameNumberAndStateAndFollowTheTour();
    void markerMoveListMenuAndButtonsReadAsWhatTheyAre();

private:
    static QString name(QObject* object)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
        return a ? a->text(QAccessible::Name) : QString();
    }
    static QString description(QObject* object)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
        return a ? a->text(QAccessible::Description) : QString();
    }
};

void ScreenReaderTest::squaresSayTheirNameNumberAndStateAndFollowTheTour()
{
    Form1Fixture f;
    const struct {
        int square;
        const char* before;
        const char* after;  // after one step from A1 to B3
    } squares[] = {
        {56, "A1, 2, visited", "A1, 2, visited"},
        {41, "B3, 6.5, free", "B3, 5.5, visited"},
        {50, "C2, 6.5, free", "C2, 5.5, free"},
        {27, "D5, 8, free", "D5, 8, free"},
        // Counted before the move, while B3 was still free.
        {24, "A5, 4, free", "A5, 4, free"},
    };
    for (const auto& s : squares)
        QCOMPARE(name(f.label1(s.square)), QLatin1String(s.before));
    // A screen reader walking the window's tree reaches the squares through the board they are
    // drawn on.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.form->centralWidget());
    QAccessibleInterface* b3 = QAccessible::queryAccessibleInterface(f.label1(41));
    QVERIFY(board && b3);
    QCOMPARE(b3->parent(), board);
    QVERIFY(board->indexOfChild(b3) >= 0);
    QCOMPARE(board->child(board->indexOfChild(b3)), b3);
    QCOMPARE(b3->role(), QAccessible::StaticText);

    f.random.values = {0.2f};
    f.form->One_Step_Click();

    for (const auto& s : squares)
        QCOMPARE(name(f.label1(s.square)), QLatin1String(s.after));
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on B3"));

    f.form->New_Click();
    QCOMPARE(name(f.label1(41)), QStringLiteral("B3, 6.5, free"));
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on A1"));

    // A tour from H1 frees A1, whose number stays 2: its state must change all the same.
    f.form->settings().StartCode = "770";
    f.form->New_Click();
    QCOMPARE(name(f.label1(56)), QStringLiteral("A1, 2, free"));
    QCOMPARE(name(f.label1(63)), QStringLiteral("H1, 2, visited"));
}

void ScreenReaderTest::markerMoveListMenuAndButtonsReadAsWhatTheyAre()
{
    Form1Fixture f;
    QCOMPARE(name(f.marker()), QStringLiteral("Knight"));
    // The coordinates read as the letter or digit they show.
    for (const auto& [label, caption] : {std::pair{"Label2", "A"}, std::pair{"Label10", "8"}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.child<QObject>(QLatin1String(label)));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::StaticText);
        QCOMPARE(a->text(QAccessible::Name), QLatin1String(caption));
    }
    QWidget* list = f.child("Text1");
    QCOMPARE(name(list), QStringLiteral("Move list"));
    QVERIFY(!description(list).isEmpty());
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(list);
    QVERIFY(text && text->textInterface());
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), QStringLiteral("A1  "));

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.form->menuBar());
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i)
        items << bar->child(i)->text(QAccessible::Name);
    QCOMPARE(items, QStringList({"One Step", "Auto Go On", "New", "Options...", "About..."}));
    f.form->Goo_Click();
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Auto Go Off"));

    f.form->Options_Click();
    Dialog* d = f.form->openDialog();
    QCOMPARE(name(d->findChild<QWidget*>("OKButton")), QStringLiteral("OK"));
    QCOMPARE(name(d->findChild<QWidget*>("CancelButton")), QStringLiteral("Cancel"));
    for (const char* box : {"Text1", "Text2", "Text3"})
        QVERIFY2(!name(d->findChild<QWidget*>(box)).isEmpty(), box);
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
