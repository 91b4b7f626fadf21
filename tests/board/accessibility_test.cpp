// What a screen reader hears of the board, read through Qt's accessibility interfaces.

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "dialog.h"
#include "form1_fixture.h"

using namespace tovrek;
using tovrek::testing::Form1Fixture;

class AccessibilityTest : public QObject {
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
    // A square's own reading: its name, or on the knight's square, its description.
    static QString reading(QObject* square)
    {
        const QString n = name(square);
        return n.startsWith(QLatin1String("Knight")) ? description(square) : n;
    }
};

void AccessibilityTest::squaresSayTheirNameNumberAndStateAndFollowTheTour()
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
        QCOMPARE(reading(f.label1(s.square)), QLatin1String(s.before));
    // The knight's square says where the tour stands first.
    QCOMPARE(name(f.label1(56)), QStringLiteral("Knight on A1, move 1"));
    // A screen reader walking the window's tree reaches the squares as the cells of the board
    // they are drawn on, row by row from A8.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f.form->centralWidget());
    QAccessibleInterface* b3 = QAccessible::queryAccessibleInterface(f.label1(41));
    QVERIFY(client && b3);
    QAccessibleInterface* board = b3->parent();
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QCOMPARE(board->parent(), client);
    QVERIFY(client->indexOfChild(board) >= 0);
    QCOMPARE(client->child(client->indexOfChild(board)), board);
    QCOMPARE(board->childCount(), 64);
    QCOMPARE(board->indexOfChild(b3), 41);
    QCOMPARE(board->child(41), b3);
    QCOMPARE(b3->role(), QAccessible::Cell);

    f.random.values = {0.2f};
    f.form->One_Step_Click();

    for (const auto& s : squares)
        QCOMPARE(reading(f.label1(s.square)), QLatin1String(s.after));
    QCOMPARE(name(f.label1(41)), QStringLiteral("Knight on B3, move 2"));
    QCOMPARE(name(f.label1(56)), QStringLiteral("A1, 2, visited"));
    QCOMPARE(description(f.label1(56)), QString());
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on B3"));

    f.form->New_Click();
    QCOMPARE(name(f.label1(41)), QStringLiteral("B3, 6.5, free"));
    QCOMPARE(name(f.label1(56)), QStringLiteral("Knight on A1, move 1"));
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on A1"));

    // A tour from H1 frees A1, whose number stays 2: its state must change all the same.
    f.form->tour().SetStartCode("770");
    f.form->New_Click();
    QCOMPARE(name(f.label1(56)), QStringLiteral("A1, 2, free"));
    QCOMPARE(reading(f.label1(63)), QStringLiteral("H1, 2, visited"));
}

void AccessibilityTest::markerMoveListMenuAndButtonsReadAsWhatTheyAre()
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
