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
    void aStepTellsTheNewSquareAsTheFocusAndItsNameFirst();
    void autoPlayIsToldAtAPaceAndStoppingTellsTheLatest();
    void theEndIsToldBeforeItsMessageAndNotAfter();
    void enterAndF2AreSaidOnceWhereTheKnightStaysAndF4SaysTheMoves();
    void nothingIsToldAsTheFocusWhileTheWindowIsInactive();
    void textBoxesAnswerWithOneRunOverTheirWholeText();
    void moveListTextReadsAtFourAndAHalfToOne();

private:
    // What the program told a screen reader, in order: the event and whose it was.
    struct Told {
        QAccessible::Event type;
        QString name;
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
        s_told.push_back({event->type(), a ? a->text(QAccessible::Name) : QString()});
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
    static QStringList focused()
    {
        QStringList names;
        for (const Told& t : s_told)
            if (t.type == QAccessible::Focus && t.name.contains(QLatin1String("Knight")))
                names << t.name;
        return names;
    }
    // A screen reader listens from here on; the window is shown and active.
    static void listen(MainWindowFixture& f)
    {
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        SetReaderForTesting(record);
        QCoreApplication::processEvents();
        s_told.clear();
    }
    void cleanup()
    {
        SetReaderForTesting(nullptr);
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
    // A square's own reading: its name, or on the knight's square, its description.
    static QString reading(QObject* square)
    {
        const QString n = name(square);
        return n.contains(QLatin1String("Knight")) ? description(square) : n;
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
        {56, "A1, 2, visited", "A1, 2, visited"},
        {41, "B3, 6.5, free", "B3, 5.5, visited"},
        {50, "C2, 6.5, free", "C2, 5.5, free"},
        {27, "D5, 8, free", "D5, 8, free"},
        // Counted before the move, while B3 was still free.
        {24, "A5, 4, free", "A5, 4, free"},
    };
    for (const auto& s : squares)
        QCOMPARE(reading(f.number(s.square)), QLatin1String(s.before));
    // The knight's square says where the tour stands first.
    QCOMPARE(name(f.number(56)), QStringLiteral("Knight on A1, move 1"));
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

    for (const auto& s : squares)
        QCOMPARE(reading(f.number(s.square)), QLatin1String(s.after));
    QCOMPARE(name(f.number(41)), QStringLiteral("Knight on B3, move 2"));
    QCOMPARE(name(f.number(56)), QStringLiteral("A1, 2, visited"));
    QCOMPARE(description(f.number(56)), QString());
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on B3"));

    f.window->newTour();
    QCOMPARE(name(f.number(41)), QStringLiteral("B3, 6.5, free"));
    QCOMPARE(name(f.number(56)), QStringLiteral("New tour. Knight on A1, move 1"));
    QCOMPARE(description(f.marker()), QStringLiteral("The knight stands on A1"));

    // A tour from H1 frees A1, whose number stays 2: its state must change all the same.
    f.window->settings().start = {7, 7};
    f.window->newTour();
    QCOMPARE(name(f.number(56)), QStringLiteral("A1, 2, free"));
    QCOMPARE(reading(f.number(63)), QStringLiteral("H1, 2, visited"));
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

void ScreenReaderTest::aStepTellsTheNewSquareAsTheFocusAndItsNameFirst()
{
    MainWindowFixture f;
    listen(f);
    f.random.values = {0.2f, 0.2f};
    f.window->oneStep();
    QCOMPARE(focused(), QStringList{"Knight on B3, move 2"});
    // The new square's name is told before its focus, so a reader reads it afresh; the square
    // left is told after, once it no longer has the focus.
    const auto at = [&](QAccessible::Event type, const QString& name) {
        for (std::size_t i = 0; i < s_told.size(); ++i)
            if (s_told[i].type == type && s_told[i].name == name)
                return int(i);
        return -1;
    };
    const int renamed = at(QAccessible::NameChanged, QStringLiteral("Knight on B3, move 2"));
    const int focus = at(QAccessible::Focus, QStringLiteral("Knight on B3, move 2"));
    const int left = at(QAccessible::NameChanged, QStringLiteral("A1, 2, visited"));
    QVERIFY(renamed >= 0 && focus > renamed && left > focus);
    // Each square's change is told once, however often the step touched it.
    QStringList names;
    for (const Told& t : s_told)
        if (t.type == QAccessible::NameChanged)
            names << t.name;
    QCOMPARE(names.removeDuplicates(), 0);

    f.window->oneStep();
    QCOMPARE(focused().size(), 2);
    QVERIFY(focused().last().endsWith(QLatin1String(", move 3")));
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
    QTRY_COMPARE_WITH_TIMEOUT(focused().size(), 1, 5000);
    QCOMPARE(focused().first(), QStringLiteral("Knight on %1, move 11")
                                    .arg(QString::fromStdString(SquareName(f.window->tour().state().knight))));
    QTest::qWait(2500);
    QCOMPARE(focused().size(), 1);  // nothing new, nothing told

    // After a quiet while the next move is told at once; one right after it waits its turn, and
    // switching auto-play off tells it at once, where the knight stopped.
    f.window->autoPlayTick();
    QCOMPARE(focused().size(), 2);
    QVERIFY(focused().last().endsWith(QLatin1String(", move 12")));
    f.window->autoPlayTick();
    QCOMPARE(focused().size(), 2);
    f.window->toggleAutoPlay();
    QCOMPARE(focused().size(), 3);
    QVERIFY(focused().last().startsWith(QLatin1String("Auto-play off. Knight on ")));
    QVERIFY(focused().last().endsWith(QLatin1String(", move 13")));
    QTest::qWait(2500);
    QCOMPARE(focused().size(), 3);
}

void ScreenReaderTest::theEndIsToldBeforeItsMessageAndNotAfter()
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
        toldAtTheMessage = focused();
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
    const QString where = QString::fromStdString(SquareName(f.window->tour().state().knight));
    QVERIFY(!toldAtTheMessage.isEmpty());
    QCOMPARE(toldAtTheMessage.last(),
             QStringLiteral("Knight stopped on %1, %2 squares visited").arg(where).arg(squares));
    // Nothing runs on after the end.
    const int told = int(focused().size());
    QTest::qWait(2500);
    QCOMPARE(int(focused().size()), told);
    QCOMPARE(name(f.number(f.window->tour().state().knight.index())), toldAtTheMessage.last());
    // A new tour says so again.
    f.window->newTour();
    QVERIFY(name(f.number(56)).startsWith(QLatin1String("New tour. Knight on A1, move 1")));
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
    QCOMPARE(announced().last(), QStringLiteral("Auto-play off. Knight on A1, move 1"));
    f.window->newTour();
    QCOMPARE(announced().last(), QStringLiteral("New tour. Knight on A1, move 1"));
    QCOMPARE(announced().size(), 3);
    QCOMPARE(focused().size(), 0);  // the knight's square has the focus already: no second word of it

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
    QCOMPARE(name(f.number(41)), QStringLiteral("Knight on B3, move 2"));
    QVERIFY(std::any_of(s_told.begin(), s_told.end(), [](const Told& t) {
        return t.type == QAccessible::NameChanged && t.name == QLatin1String("Knight on B3, move 2");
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
