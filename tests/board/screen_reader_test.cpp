// What a screen reader hears of the board, read through Qt's accessibility interfaces.

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

#include "controls/graphiccontrol.h"
#include "dialogs/optionsdialog.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;
using tovrek::testing::RecordingBoxes;

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void squaresSayTheirNameNumberAndStateAndFollowTheTour();
    void markerMoveListMenuAndButtonsReadAsWhatTheyAre();
    void onlyWhatCarriesMeaningIsInTheTree();
    void aStepIsSaidOnceAndTheFocusStaysWhereItIs();
    void theBoardIsATableThatTheArrowsAndTheReaderWalk();
    void autoPlayIsToldAtAPaceAndStoppingTellsTheLatest();
    void theEndIsToldOnTheWayBackFromItsMessage();
    void enterAndF2AreSaidOnceWhereTheKnightStaysAndF4SaysTheMoves();
    void nothingIsToldAsTheFocusWhileTheWindowIsInactive();
    void textBoxesAnswerWithOneRunOverTheirWholeText();
    void moveListTextReadsAtFourAndAHalfToOne();

private:
    // What the program told a screen reader, in order: the event and whose it was.
    struct Told {
        QAccessible::Event type;
        QString name;
        QAccessible::Role role = QAccessible::NoRole;
    };
    static inline std::vector<Told> s_told;
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* a = event->accessibleInterface();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            s_told.push_back({event->type(), static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
            return;
        }
#endif
        s_told.push_back(
            {event->type(), a ? a->text(QAccessible::Name) : QString(), a ? a->role() : QAccessible::NoRole});
    }
    // What was said without a move of the focus: a notification shown, or Qt's announcement.
    static QStringList announced()
    {
        QStringList texts;
        for (const Told& t : s_told)
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (t.type == QAccessible::Announcement)
#else
            if (t.type == QAccessible::ObjectShow)
#endif
                texts << t.name;
        return texts;
    }
    // What was said of the knight: where the tour stands.
    static QStringList toldOfTheKnight()
    {
        return announced().filter(QStringLiteral("Knight"));
    }
    // The names of the cells that were given the focus, in order.
    static QStringList focused()
    {
        QStringList names;
        for (const Told& t : s_told)
            if (t.type == QAccessible::Focus)
                names << t.name;
        return names;
    }
    // The new names of the squares told, in order.
    static QStringList renamed()
    {
        QStringList names;
        for (const Told& t : s_told)
            if (t.type == QAccessible::NameChanged && t.role == QAccessible::Cell)
                names << t.name;
        return names;
    }
    // A screen reader listens from here on; the window is shown and active.
    static void listen(MainWindowFixture& f)
    {
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        setReaderForTesting(record);
        QCoreApplication::processEvents();
        s_told.clear();
    }
    // Another window is active for a while, then the main window again: what the reader is told
    // from then on is recorded afresh.
    static void leaveAndComeBack(MainWindowFixture& f)
    {
        f.window->showAbout();
        QVERIFY(QTest::qWaitForWindowActive(f.window->aboutBox()));
        s_told.clear();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    void cleanup()
    {
        setReaderForTesting(nullptr);
        s_told.clear();
    }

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
    MainWindowFixture f;
    const struct {
        int square;
        const char* before;
        const char* after;  // after one step from A1 to B3
    } squares[] = {
        // The knight's square says where the tour stands instead, with the number it shows then:
        // B3's is counted again once A1 is visited.
        {56, "Knight on A1, onward moves 2, move 1", "A1, onward moves 2, visited"},
        {41, "B3, onward moves 6.5, free", "Knight on B3, onward moves 5.5, move 2"},
        {50, "C2, onward moves 6.5, free", "C2, onward moves 5.5, free"},
        {27, "D5, onward moves 8, free", "D5, onward moves 8, free"},
        // Counted before the move, while B3 was still free.
        {24, "A5, onward moves 4, free", "A5, onward moves 4, free"},
    };
    for (const auto& s : squares) {
        QCOMPARE(name(f.number(s.square)), QLatin1String(s.before));
        QCOMPARE(description(f.number(s.square)), QString());
    }
    // A screen reader walking the window's tree reaches the squares as the cells of the board
    // they are drawn on, row by row from A8.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f.window->centralWidget());
    QAccessibleInterface* b3 = QAccessible::queryAccessibleInterface(f.number(41));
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
    f.window->oneStep();

    for (const auto& s : squares) {
        QCOMPARE(name(f.number(s.square)), QLatin1String(s.after));
        QCOMPARE(description(f.number(s.square)), QString());
    }
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on B3"));

    f.window->newTour();
    QCOMPARE(name(f.number(41)), QStringLiteral("B3, onward moves 6.5, free"));
    QCOMPARE(name(f.number(56)), QStringLiteral("Knight on A1, onward moves 2, move 1"));
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on A1"));

    // A tour from H1 frees A1, whose number stays 2: its state must change all the same.
    f.window->settings().start = {7, 7};
    f.window->newTour();
    QCOMPARE(name(f.number(56)), QStringLiteral("A1, onward moves 2, free"));
    QCOMPARE(name(f.number(63)), QStringLiteral("Knight on H1, onward moves 2, move 1"));
}

void ScreenReaderTest::markerMoveListMenuAndButtonsReadAsWhatTheyAre()
{
    MainWindowFixture f;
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

    // The commands read as menu items with the keys of the window that run them; the actions
    // themselves have no shortcut, so the keys still reach the window as they did.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.window->menuBar());
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* item = bar->child(i);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->parent(), bar);
        QVERIFY(item->actionInterface());
        const QString press = QAccessibleActionInterface::pressAction();
        items << item->text(QAccessible::Name) + QLatin1Char('/') + item->text(QAccessible::Accelerator) +
                     QLatin1Char('/') + item->actionInterface()->keyBindingsForAction(press).join(QLatin1Char(','));
        QVERIFY(qobject_cast<QAction*>(item->object())->shortcut().isEmpty());
    }
    QCOMPARE(items, QStringList({"One Step/Space/;;Space", "Auto Go On/Enter/;;Enter", "New/F2/;;F2",
                                 "Options.../F3/;;F3", "About.../F1/;;F1"}));
    f.random.values = {0.2f};
    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.window->tour().state().moveCount, 2);
    f.window->toggleAutoPlay();
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Auto Go Off"));

    f.window->showOptions();
    OptionsDialog* d = f.window->optionsDialog();
    QCOMPARE(name(d->findChild<QWidget*>("OKButton")), QStringLiteral("OK"));
    QCOMPARE(name(d->findChild<QWidget*>("CancelButton")), QStringLiteral("Cancel"));
    for (const char* box : {"Text1", "Text2", "Text3"})
        QVERIFY2(!name(d->findChild<QWidget*>(box)).isEmpty(), box);
}

void ScreenReaderTest::onlyWhatCarriesMeaningIsInTheTree()
{
    MainWindowFixture f;
    // Everything a reader can reach from the window has a name: no line, frame or fill, and no
    // inner part of the move list.
    QStringList nameless;
    int cells = 0;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        if (a->text(QAccessible::Name).isEmpty())
            nameless << QStringLiteral("%1 (%2)").arg(a->role()).arg(a->object() ? a->object()->objectName()
                                                                                 : QString());
        cells += a->role() == QAccessible::Cell;
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* child = a->child(i);
            QVERIFY(child);
            QCOMPARE(child->parent(), a);
            QCOMPARE(a->indexOfChild(child), i);
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(f.window.get()));
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
    QCOMPARE(cells, 64);
    for (const char* hidden : {"Line1", "Shape2", "Shape3(56)"}) {
        QObject* control = f.child<QObject>(QLatin1String(hidden));
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f.window->centralWidget());
        QCOMPARE(client->indexOfChild(QAccessible::queryAccessibleInterface(control)), -1);
    }
}

void ScreenReaderTest::aStepIsSaidOnceAndTheFocusStaysWhereItIs()
{
    MainWindowFixture f;
    listen(f);
    f.random.values = {0.2f, 0.2f};
    f.window->oneStep();
    QCOMPARE(announced(), QStringList{"Knight on B3, onward moves 5.5, move 2"});
    // The focus stays on A1, where the window's activation put it: a reader given the focus on
    // another row would read that whole row.
    QCOMPARE(focused(), QStringList());
    // Each square's change is told once, however often the step touched it; the change of the
    // square that has the focus waits until the focus moves on.
    QStringList names = renamed();
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(names.contains(QStringLiteral("Knight on B3, onward moves 5.5, move 2")));
    QVERIFY(!names.contains(QStringLiteral("A1, onward moves 2, visited")));
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QCOMPARE(focused(), QStringList{"B1, onward moves 3, free"});
    QVERIFY(renamed().contains(QStringLiteral("A1, onward moves 2, visited")));

    f.window->oneStep();
    QCOMPARE(toldOfTheKnight().size(), 2);
    QVERIFY(toldOfTheKnight().last().endsWith(QLatin1String(", move 3")));
    QCOMPARE(focused().size(), 1);
}

void ScreenReaderTest::theBoardIsATableThatTheArrowsAndTheReaderWalk()
{
    MainWindowFixture f;
    listen(f);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.number(0))->parent();
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->cellAt(8, 0), nullptr);
    QCOMPARE(table->cellAt(0, -1), nullptr);
    // Row by row from A8; each cell knows its place, and its headers are the rank's digit and the
    // file's letter drawn beside the board.
    const struct {
        int row, column;
        const char* name;
        const char* rank;
        const char* file;
    } cells[] = {{0, 0, "A8, onward moves 2, free", "8", "A"},
                 {5, 1, "B3, onward moves 6.5, free", "3", "B"},
                 {7, 0, "Knight on A1, onward moves 2, move 1", "1", "A"},
                 {7, 7, "H1, onward moves 2, free", "1", "H"}};
    for (const auto& c : cells) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name), QLatin1String(c.name));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), c.row);
        QCOMPARE(place->columnIndex(), c.column);
        QCOMPARE(place->table(), board);
        QCOMPARE(place->rowHeaderCells().size(), 1);
        QCOMPARE(place->rowHeaderCells().first()->text(QAccessible::Name), QLatin1String(c.rank));
        QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name), QLatin1String(c.file));
        QCOMPARE(table->rowDescription(c.row), QLatin1String(c.rank));
        QCOMPARE(table->columnDescription(c.column), QLatin1String(c.file));
        QCOMPARE(board->indexOfChild(cell), c.row * 8 + c.column);
    }
    // The coordinates are no cells: the marker, the move list and they are not in the table.
    QVERIFY(!QAccessible::queryAccessibleInterface(f.marker())->tableCellInterface());

    // The arrows walk the focus from the knight; at an edge nothing moves and nothing is told.
    const struct {
        Qt::Key key;
        const char* focused;  // nullptr: nothing
    } walk[] = {{Qt::Key_Down, nullptr},
                {Qt::Key_Left, nullptr},
                {Qt::Key_Up, "A2, onward moves 3, free"},
                {Qt::Key_Right, "B2, onward moves 4, free"},
                {Qt::Key_Space, nullptr}};
    for (const auto& w : walk) {
        s_told.clear();
        QTest::keyClick(f.window.get(), w.key);
        QCOMPARE(focused(), w.focused ? QStringList{QLatin1String(w.focused)} : QStringList());
    }
    QCOMPARE(f.window->tour().state().moveCount, 2);  // Space still steps

    // A reader's own table command makes a cell the current one.
    QAccessibleInterface* h8 = table->cellAt(0, 7);
    QVERIFY(h8->actionInterface());
    s_told.clear();
    h8->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(focused(), QStringList{"H8, onward moves 2, free"});
    QVERIFY(h8->state().focused);
    QCOMPARE(board->focusChild(), h8);
    QTest::keyClick(f.window.get(), Qt::Key_Left);
    QCOMPARE(focused().last(), QStringLiteral("G8, onward moves 3, free"));

    // Back in the window, the walk starts on the knight.
    const QString knight = name(f.number(f.window->tour().state().knight.index()));
    leaveAndComeBack(f);
    QTRY_COMPARE(focused(), QStringList{knight});
}

void ScreenReaderTest::autoPlayIsToldAtAPaceAndStoppingTellsTheLatest()
{
    MainWindowFixture f;
    listen(f);
    f.random.values.assign(200, 0.5f);
    f.window->toggleAutoPlay();
    f.window->autoPlayTimer().stop();  // the ticks come from the test
    // Ticks in quick succession: the reader is told of the latest move when the pace allows, not
    // of every one.
    for (int i = 0; i < 10; ++i)
        f.window->autoPlayTick();
    QTRY_COMPARE_WITH_TIMEOUT(toldOfTheKnight().size(), 1, 5000);
    const Square knight = f.window->tour().state().knight;
    QCOMPARE(toldOfTheKnight().first(),
             QStringLiteral("Knight on %1, onward moves %2, move 11")
                 .arg(QString::fromStdString(squareName(knight)), f.number(knight.index())->text()));
    QTest::qWait(2500);
    QCOMPARE(toldOfTheKnight().size(), 1);  // nothing new, nothing told

    // After a quiet while the next move is told at once; one right after it waits its turn, and
    // switching auto-play off tells it at once, where the knight stopped.
    f.window->autoPlayTick();
    QCOMPARE(toldOfTheKnight().size(), 2);
    QVERIFY(toldOfTheKnight().last().endsWith(QLatin1String(", move 12")));
    f.window->autoPlayTick();
    QCOMPARE(toldOfTheKnight().size(), 2);
    f.window->toggleAutoPlay();
    QCOMPARE(toldOfTheKnight().size(), 3);
    QVERIFY(toldOfTheKnight().last().startsWith(QLatin1String("Auto-play off. Knight on ")));
    QVERIFY(toldOfTheKnight().last().endsWith(QLatin1String(", move 13")));
    QTest::qWait(2500);
    QCOMPARE(toldOfTheKnight().size(), 3);
}

void ScreenReaderTest::theEndIsToldOnTheWayBackFromItsMessage()
{
    MainWindowFixture f;
    listen(f);
    f.random.values.assign(200, 0.0f);
    QStringList toldAtTheMessage;
    QStringList namesAtTheMessage;
    std::size_t toldBeforeTheBoxCloses = 0;
    const auto names = [&] {
        QStringList all;
        for (int i = 0; i < kSquareCount; ++i)
            all << name(f.number(i));
        return all;
    };
    f.boxes.onShow = [&](const RecordingBoxes::Shown&) {
        toldAtTheMessage = toldOfTheKnight();
        namesAtTheMessage = names();
        toldBeforeTheBoxCloses = s_told.size();
    };
    f.window->toggleAutoPlay();
    f.window->autoPlayTimer().stop();
    while (f.boxes.shown.empty())
        f.window->autoPlayTick();
    // The numbers counted once more after a complete tour's message reach the reader too.
    const QStringList after = names();
    for (int i = 0; i < kSquareCount; ++i) {
        if (after[i] == namesAtTheMessage[i])
            continue;
        QVERIFY2(std::any_of(s_told.begin() + std::ptrdiff_t(toldBeforeTheBoxCloses), s_told.end(),
                             [&](const Told& t) { return t.type == QAccessible::NameChanged && t.name == after[i]; }),
                 qPrintable(after[i]));
    }
    const int squares = f.window->tour().state().moveCount;
    const QString where = QString::fromStdString(squareName(f.window->tour().state().knight));
    // Nothing said of the end beside its message, which a reader might hear first; the knight's
    // square says where the tour stopped, and nothing runs on after the end.
    const QString stopped = QStringLiteral("Knight stopped on %1, %2 squares visited").arg(where).arg(squares);
    QVERIFY(!toldAtTheMessage.filter(QStringLiteral("stopped")).size());
    const int told = int(toldOfTheKnight().size());
    QTest::qWait(2500);
    QCOMPARE(int(toldOfTheKnight().size()), told);
    QCOMPARE(name(f.number(f.window->tour().state().knight.index())), stopped);
    QVERIFY(namesAtTheMessage.contains(stopped));
    // Back in the window once the message has closed, the reader's focus is on that square.
    leaveAndComeBack(f);
    QTRY_COMPARE(focused(), QStringList{stopped});
    // A new tour says so again.
    f.window->newTour();
    QCOMPARE(toldOfTheKnight().last(), QStringLiteral("New tour. Knight on A1, onward moves 2, move 1"));
}

void ScreenReaderTest::enterAndF2AreSaidOnceWhereTheKnightStaysAndF4SaysTheMoves()
{
    MainWindowFixture f;
    listen(f);
    f.window->settings().autoInterval = "500.4";
    f.window->toggleAutoPlay();
    f.window->autoPlayTimer().stop();  // no tick moves the knight
    QCOMPARE(announced(), QStringList{"Auto-play on, every 500 milliseconds"});
    f.window->toggleAutoPlay();
    QCOMPARE(announced().last(), QStringLiteral("Auto-play off. Knight on A1, onward moves 2, move 1"));
    f.window->newTour();
    QCOMPARE(announced().last(), QStringLiteral("New tour. Knight on A1, onward moves 2, move 1"));
    QCOMPARE(announced().size(), 3);
    QCOMPARE(focused().size(), 0);  // said, not focused: no second word of it

    // F4: the moves so far, in order, wherever the reader is.
    f.random.values = {0.2f, 0.0f};
    f.window->oneStep();
    f.window->oneStep();
    QTest::keyClick(f.window.get(), Qt::Key_F4);
    QCOMPARE(announced().last(), QStringLiteral("Moves: A1, B3, A5"));
}

void ScreenReaderTest::nothingIsToldAsTheFocusWhileTheWindowIsInactive()
{
    MainWindowFixture f;
    listen(f);
    f.window->showOptions();
    QVERIFY(QTest::qWaitForWindowActive(f.window->optionsDialog()));
    QCoreApplication::processEvents();
    s_told.clear();
    f.random.values = {0.2f};
    f.window->oneStep();
    QVERIFY(focused().isEmpty());
    // The square's name follows all the same, for a reader that looks.
    QCOMPARE(name(f.number(41)), QStringLiteral("Knight on B3, onward moves 5.5, move 2"));
    QVERIFY(std::any_of(s_told.begin(), s_told.end(), [](const Told& t) {
        return t.type == QAccessible::NameChanged && t.name == QLatin1String("Knight on B3, onward moves 5.5, move 2");
    }));
}

void ScreenReaderTest::textBoxesAnswerWithOneRunOverTheirWholeText()
{
    MainWindowFixture f;
    f.window->showOptions();
    OptionsDialog* d = f.window->optionsDialog();
    const struct {
        QWidget* box;
        const char* text;
    } boxes[] = {
        {d->findChild<QLineEdit*>("Text3"), "300"},
        {d->findChild<QLineEdit*>("Text1"), "8"},
        {f.child("Text1"), "A1  "},
    };
    for (const auto& b : boxes) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.box);
        QVERIFY(a && a->textInterface());
        QAccessibleTextInterface* text = a->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QLatin1String(b.text));
        // Wherever it is asked, the run is the whole text, which a reader builds the line from.
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text->characterCount());
        }
        QCOMPARE(a->childCount(), 0);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
    }
    QAccessibleInterface* interval = QAccessible::queryAccessibleInterface(boxes[0].box);
    QCOMPARE(interval->role(), QAccessible::EditableText);
    QCOMPARE(interval->text(QAccessible::Value), QStringLiteral("300"));
    QVERIFY(interval->state().editable);
    QVERIFY(QAccessible::queryAccessibleInterface(boxes[2].box)->state().readOnly);
}

void ScreenReaderTest::moveListTextReadsAtFourAndAHalfToOne()
{
    MainWindowFixture f;
    f.random.values.assign(20, 0.3f);
    for (int i = 0; i < 8; ++i)
        f.window->oneStep();
    auto* list = f.child<QPlainTextEdit>(QStringLiteral("Text1"));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Still the disabled look: no focus, no selection, grey text on the window's face colour.
    QVERIFY(!list->isEnabled());
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = f.window->palette().color(QPalette::Window);
    QRgb darkest = face.rgb();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(darkest))
                darkest = shot.pixel(x, y);
    QCOMPARE(shot.pixel(shot.width() - 3, shot.height() - 3), face.rgb());
    QVERIFY(qRed(darkest) == qGreen(darkest) && qGreen(darkest) == qBlue(darkest));
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double contrast = (luminance(face.rgb()) + 0.05) / (luminance(darkest) + 0.05);
    QVERIFY2(contrast >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(QColor(darkest).name(), face.name()).arg(contrast)));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
