// What a screen reader finds of the main window, read through the real AT-SPI bus by
// python3-pyatspi (atspi_probe.py) in a session of buses of the test's own: after three steps, the
// tree, the board as a table, and the events each step sent.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "tests/e2e/desktop.h"
#include "tests/e2e/screenreader.h"

using namespace tovrek::e2e;

// The slots share one run of the program: initTestCase starts it, has the probe walk it once and
// stores the report in the members, and the test slots then only read that report. A new check on
// the tree or the events therefore needs no further contact with the program, but it sees the
// state after the third step, not a fresh board.
class AtSpiTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsOnlyNamedObjects();
    void boardMoveListAndKnightAfterThreeSteps();
    void menuCommandsAreItemsWithTheirKeys();
    void theBoardAnswersAsATableOfEightByEight();
    void aStepIsAnnouncedAndMovesNoFocus();
    void cleanupTestCase();

private:
    QJsonArray objects(const QString& role) const;

    // Declared before the program so that it is destroyed after it: the program runs with this
    // session's environment entries.
    std::unique_ptr<ReaderSession> m_session;
    std::unique_ptr<Program> m_program;
    // A flat list in the order the probe reported it; nesting survives only as each object's
    // depth.
    QJsonArray m_tree;
    // One array of events for each step, in step order.
    QJsonArray m_steps;
    QJsonArray m_tables;
};

// A failure here keeps the test slots from running, so they can rely on a report that was parsed
// and on exactly three steps.
void AtSpiTree::initTestCase()
{
    m_session = std::make_unique<ReaderSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->error()));
    m_program = std::make_unique<Program>(ProgramPath(), m_session->environmentEntries());
    const qulonglong window = m_program->mainWindow();
    QVERIFY(window);
    // Activation also puts the keyboard focus on A1, which the board test later expects to find
    // there.
    Activate(window);

    QString output;
    const int code = m_session->run(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(TOVREK_ATSPI_PROBE), QStringLiteral("3")}, &output, 120000);
    QVERIFY2(code == 0, qPrintable(output));
    // The report is the last line; anything before it is the bus's chatter on stderr.
    const QByteArray report = output.trimmed().section(QLatin1Char('\n'), -1).toUtf8();
    QJsonParseError error;
    // Text that does not parse gives an empty object here, so the error can be checked afterwards
    // and the whole output shown.
    const QJsonObject probe = QJsonDocument::fromJson(report, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(output));
    m_tree = probe.value(QLatin1String("tree")).toArray();
    m_steps = probe.value(QLatin1String("steps")).toArray();
    m_tables = probe.value(QLatin1String("tables")).toArray();
    // A missing key reads as an empty array, and the search for nameless objects would pass over
    // an empty tree without testing anything.
    QVERIFY(!m_tree.isEmpty());
    QCOMPARE(m_steps.size(), 3);
}

// Matches the role exactly and keeps the tree's order, which the menu test relies on. A role not
// found gives an empty array.
QJsonArray AtSpiTree::objects(const QString& role) const
{
    QJsonArray found;
    for (const QJsonValue& object : m_tree)
        if (object[QLatin1String("role")].toString() == role)
            found.append(object);
    return found;
}

void AtSpiTree::holdsOnlyNamedObjects()
{
    // Lines, frame, fills and a text box's inner parts carry no meaning and are left out.
    QStringList nameless;
    // Collects every nameless object before failing, so one run shows them all. A name missing
    // from the report counts as empty.
    for (const QJsonValue& object : m_tree)
        if (object[QLatin1String("name")].toString().isEmpty())
            nameless << QStringLiteral("%1 at depth %2")
                            .arg(object[QLatin1String("role")].toString())
                            .arg(object[QLatin1String("depth")].toInt());
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
    QCOMPARE(objects(QStringLiteral("filler")).size(), 1);  // the client area, named
    QCOMPARE(objects(QStringLiteral("label")).size(), 32);  // the coordinates
    QCOMPARE(objects(QStringLiteral("image")).size(), 1);   // the knight
}

void AtSpiTree::boardMoveListAndKnightAfterThreeSteps()
{
    const QJsonArray cells = objects(QStringLiteral("table cell"));
    QCOMPARE(cells.size(), 64);
    const QRegularExpression square(QStringLiteral(R"(^[A-H][1-8], \d+(\.5)?, (free|visited)$)"));
    // The starting square counts as move 1, so three steps end on move 4.
    const QRegularExpression knight(QStringLiteral(R"(^Knight on ([A-H][1-8]), move 4$)"));
    QString knightSquare;
    int visited = 0;
    for (const QJsonValue& cell : cells) {
        const QString name = cell[QLatin1String("name")].toString();
        // Tried first, because the knight's cell is named in another form and would fail the
        // square pattern. The continue below also exempts that cell from the focus and description
        // checks.
        const QRegularExpressionMatch k = knight.match(name);
        if (k.hasMatch()) {
            QVERIFY2(knightSquare.isEmpty(), "two squares hold the knight");
            knightSquare = k.captured(1);
            ++visited;
            continue;
        }
        QVERIFY2(square.match(name).hasMatch(), qPrintable(name));
        visited += name.endsWith(QLatin1String("visited"));
        // The focus stays where the window's activation put it, on the knight's first square.
        QCOMPARE(cell[QLatin1String("states")].toArray().contains(QStringLiteral("focused")),
                 name.startsWith(QLatin1String("A1, ")));
        QCOMPARE(cell[QLatin1String("description")].toString(), QString());
    }
    // The start and three steps: three cells named visited, plus the knight's own, counted above.
    QCOMPARE(visited, 4);
    QVERIFY2(!knightSquare.isEmpty(), "no square holds the knight");

    const QJsonArray texts = objects(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    const QString list = texts[0][QLatin1String("text")].toString();
    // Each entry is a square and two spaces, the last one included, as in "A1  B3  C5  D7  ".
    QVERIFY2(QRegularExpression(QStringLiteral("^A1  ([A-H][1-8]  ){3}$")).match(list).hasMatch(), qPrintable(list));
    // Ties the list to the table: its last entry must be the square whose cell holds the knight.
    QVERIFY(list.endsWith(knightSquare + QStringLiteral("  ")));
    QCOMPARE(texts[0][QLatin1String("name")].toString(), QStringLiteral("Move list"));

    const QJsonArray marker = objects(QStringLiteral("image"));
    QCOMPARE(marker[0][QLatin1String("name")].toString(), QStringLiteral("Knight"));
    QCOMPARE(marker[0][QLatin1String("description")].toString(),
             QStringLiteral("The knight stands on ") + knightSquare);
}

void AtSpiTree::menuCommandsAreItemsWithTheirKeys()
{
    // Name and key binding are joined so that one comparison covers the captions, the keys and the
    // order. A binding has three parts split by semicolons; the first two are empty here and the
    // shortcut is the third.
    QStringList items;
    for (const QJsonValue& item : objects(QStringLiteral("menu item")))
        items << item[QLatin1String("name")].toString() + QLatin1Char('/') +
                     item[QLatin1String("keyBinding")].toString();
    QCOMPARE(items,
             QStringList({"One Step/;;Space", "Auto Go On/;;Enter", "New/;;F2", "Options.../;;F3", "About.../;;F1"}));
}

void AtSpiTree::theBoardAnswersAsATableOfEightByEight()
{
    // Must come before the index below, which needs an element to exist.
    QCOMPARE(m_tables.size(), 1);
    const QJsonObject board = m_tables[0].toObject();
    QVERIFY2(!board.contains(QLatin1String("error")), qPrintable(board[QLatin1String("error")].toString()));
    QCOMPARE(board[QLatin1String("name")].toString(), QStringLiteral("Board"));
    QCOMPARE(board[QLatin1String("rows")].toInt(), 8);
    QCOMPARE(board[QLatin1String("columns")].toInt(), 8);
    // A missing key reads as false, so the report has to state the agreement.
    QVERIFY(board[QLatin1String("placesAgree")].toBool());
    // Row by row from the eighth rank, each cell names its square; the rank's digit heads its row
    // and the file's letter its column.
    const QJsonArray rows = board[QLatin1String("cells")].toArray();
    for (int row = 0; row < 8; ++row) {
        const QString rank = QString::number(8 - row);
        // The one index serves both headers: at 0 it checks rank 8 and file A, at 7 rank 1 and
        // file H.
        const QString file = QString(QChar(u'A' + row));
        QCOMPARE(board[QLatin1String("rowHeaders")].toArray()[row].toString(), rank);
        QCOMPARE(board[QLatin1String("rowDescriptions")].toArray()[row].toString(), rank);
        QCOMPARE(board[QLatin1String("columnHeaders")].toArray()[row].toString(), file);
        QCOMPARE(board[QLatin1String("columnDescriptions")].toArray()[row].toString(), file);
        for (int column = 0; column < 8; ++column) {
            // Row 2, column 4 gives rank 8 - 2 = 6 and file E, so the cell must name E6.
            const QString square = QString(QChar(u'A' + column)) + rank;
            const QString name = rows[row].toArray()[column].toString();
            QVERIFY2(name.startsWith(square + QLatin1String(", ")) ||
                         name == QStringLiteral("Knight on %1, move 4").arg(square),
                     qPrintable(square + QLatin1String(": ") + name));
        }
    }
}

void AtSpiTree::aStepIsAnnouncedAndMovesNoFocus()
{
    // Each step: where the tour stands is said once, as an announcement (a notification that
    // shows, before Qt 6.8), and no focus moves; the move list gains the entry; nothing is sent for
    // objects that are not in the tree.
    for (int step = 0; step < m_steps.size(); ++step) {
        const QJsonArray events = m_steps[step].toArray();
        // Step 0 leads to move 2, step 2 to move 4.
        const QRegularExpression told(QStringLiteral("^Knight on [A-H][1-8], move %1$").arg(step + 2));
        QStringList focused;
        int said = 0;
        bool entry = false;
        for (const QJsonValue& event : events) {
            const QString type = event[QLatin1String("type")].toString();
            const QString source = event[QLatin1String("source")].toString();
            const QString data = event[QLatin1String("data")].toString();
            // A detail of 1 means the state was gained; an object losing the focus is not counted.
            if (type == QLatin1String("object:state-changed:focused") && event[QLatin1String("detail1")].toInt() == 1)
                focused << source;
            if (type.startsWith(QLatin1String("object:announcement")) && told.match(data).hasMatch())
                ++said;
            // Shares the counter with the announcement above, so a step told in both ways counts
            // as two and fails.
            if (type == QLatin1String("object:state-changed:showing") && event[QLatin1String("detail1")].toInt() == 1 &&
                event[QLatin1String("role")].toString() == QLatin1String("notification") &&
                told.match(source).hasMatch())
                ++said;
            // Assigned, not accumulated: the last insertion decides. The anchored pattern takes a
            // single entry such as "B3  ", so sending the whole list again would fail.
            if (type.startsWith(QLatin1String("object:text-changed:insert")) && source == QLatin1String("Move list"))
                entry = QRegularExpression(QStringLiteral("^[A-H][1-8]  $")).match(data).hasMatch();
            // Only announcements may come from a source without a name.
            QVERIFY2(!source.isEmpty() || type.startsWith(QLatin1String("object:announcement")), qPrintable(type));
        }
        // The step's full event list serves as the message for whichever check fails.
        const QString all = QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact));
        QVERIFY2(focused.isEmpty(), qPrintable(all));
        QVERIFY2(said == 1, qPrintable(all));
        QVERIFY2(entry, qPrintable(all));
    }
}

void AtSpiTree::cleanupTestCase()
{
    // The program goes before the buses it was started on. Both resets do nothing if initTestCase
    // stopped before creating the objects.
    m_program.reset();
    m_session.reset();
}

// The test process needs no GUI application of its own; the window belongs to the program it
// starts.
QTEST_GUILESS_MAIN(AtSpiTree)
#include "atspi_e2e.moc"
