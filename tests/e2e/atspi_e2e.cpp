// What a screen reader finds of the main window, read through the real AT-SPI bus by
// python3-pyatspi (atspi_probe.py) in a session of buses of the test's own: after three steps, the
// tree, the board as a table, and the events each step sent; and, as a magnifier follows the focus
// over the board, where the focused square is on the screen, against where a screenshot shows it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "tests/e2e/desktop.h"
#include "tests/e2e/screenreader.h"

using namespace tovrek::e2e;

class AtSpiTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsOnlyNamedObjects();
    void boardMoveListAndKnightAfterThreeSteps();
    void menuCommandsAreItemsWithTheirKeys();
    void theBoardAnswersAsATableOfEightByEight();
    void aStepIsAnnouncedAndMovesNoFocus();
    void theFocusedSquareIsWhereItIsDrawn_data();
    void theFocusedSquareIsWhereItIsDrawn();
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
    const QRegularExpression square(QStringLiteral(R"(^[A-H][1-8], onward moves \d+(\.5)?, (free|visited)$)"));
    const QRegularExpression knight(QStringLiteral(R"(^Knight on ([A-H][1-8]), onward moves \d+(\.5)?, move 4$)"));
    QString knightSquare;
    int visited = 0;
    for (const QJsonValue& cell : cells) {
        const QString name = cell[QLatin1String("name")].toString();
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
    QCOMPARE(visited, 4);
    QVERIFY2(!knightSquare.isEmpty(), "no square holds the knight");

    const QJsonArray texts = objects(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    const QString list = texts[0][QLatin1String("text")].toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^A1  ([A-H][1-8]  ){3}$")).match(list).hasMatch(), qPrintable(list));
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
    QCOMPARE(m_tables.size(), 1);
    const QJsonObject board = m_tables[0].toObject();
    QVERIFY2(!board.contains(QLatin1String("error")), qPrintable(board[QLatin1String("error")].toString()));
    QCOMPARE(board[QLatin1String("name")].toString(), QStringLiteral("Board"));
    QCOMPARE(board[QLatin1String("rows")].toInt(), 8);
    QCOMPARE(board[QLatin1String("columns")].toInt(), 8);
    QVERIFY(board[QLatin1String("placesAgree")].toBool());
    // Row by row from the eighth rank, each cell names its square; the rank's digit heads its row
    // and the file's letter its column.
    const QJsonArray rows = board[QLatin1String("cells")].toArray();
    for (int row = 0; row < 8; ++row) {
        const QString rank = QString::number(8 - row);
        const QString file = QString(QChar(u'A' + row));
        QCOMPARE(board[QLatin1String("rowHeaders")].toArray()[row].toString(), rank);
        QCOMPARE(board[QLatin1String("rowDescriptions")].toArray()[row].toString(), rank);
        QCOMPARE(board[QLatin1String("columnHeaders")].toArray()[row].toString(), file);
        QCOMPARE(board[QLatin1String("columnDescriptions")].toArray()[row].toString(), file);
        for (int column = 0; column < 8; ++column) {
            const QString square = QString(QChar(u'A' + column)) + rank;
            const QString name = rows[row].toArray()[column].toString();
            QVERIFY2(
                name.startsWith(square + QLatin1String(", ")) ||
                    QRegularExpression(QStringLiteral(R"(^Knight on %1, onward moves \d+(\.5)?, move 4$)").arg(square))
                        .match(name)
                        .hasMatch(),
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
        const QRegularExpression told(
            QStringLiteral(R"(^Knight on [A-H][1-8], onward moves \d+(\.5)?, move %1$)").arg(step + 2));
        QStringList focused;
        int said = 0;
        bool entry = false;
        for (const QJsonValue& event : events) {
            const QString type = event[QLatin1String("type")].toString();
            const QString source = event[QLatin1String("source")].toString();
            const QString data = event[QLatin1String("data")].toString();
            if (type == QLatin1String("object:state-changed:focused") && event[QLatin1String("detail1")].toInt() == 1)
                focused << source;
            if (type.startsWith(QLatin1String("object:announcement")) && told.match(data).hasMatch())
                ++said;
            if (type == QLatin1String("object:state-changed:showing") && event[QLatin1String("detail1")].toInt() == 1 &&
                event[QLatin1String("role")].toString() == QLatin1String("notification") &&
                told.match(source).hasMatch())
                ++said;
            if (type.startsWith(QLatin1String("object:text-changed:insert")) && source == QLatin1String("Move list"))
                entry = QRegularExpression(QStringLiteral("^[A-H][1-8]  $")).match(data).hasMatch();
            QVERIFY2(!source.isEmpty() || type.startsWith(QLatin1String("object:announcement")), qPrintable(type));
        }
        const QString all = QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact));
        QVERIFY2(focused.isEmpty(), qPrintable(all));
        QVERIFY2(said == 1, qPrintable(all));
        QVERIFY2(entry, qPrintable(all));
    }
}

namespace {

// The runs of the grid's colour met on the way from `from` to `to` (one of them the same in x or
// y), as [first, last] along the way. Antialiased edges at a fractional scale count when they
// are near the colour.
QList<std::pair<int, int>> GridRuns(const QImage& screen, QPoint from, QPoint to)
{
    const bool across = from.y() == to.y();
    QList<std::pair<int, int>> runs;
    bool inRun = false;
    for (int i = across ? from.x() : from.y(); i <= (across ? to.x() : to.y()); ++i) {
        const QColor c(screen.pixel(across ? QPoint(i, from.y()) : QPoint(from.x(), i)));
        const bool grid = c.red() < 60 && c.green() < 60 && c.blue() >= 90 && c.blue() <= 170;
        if (grid && !inRun)
            runs.append({i, i});
        if (grid)
            runs.last().second = i;
        inRun = grid;
    }
    return runs;
}

// The box of the pixels inside `inside` that differ from its corner's colour: the number that the
// square shows, where nothing else is drawn in it.
QRect InkBox(const QImage& screen, const QRect& inside)
{
    const QColor face(screen.pixel(inside.topLeft()));
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(screen.pixel(x, y));
            if (qAbs(c.red() - face.red()) + qAbs(c.green() - face.green()) + qAbs(c.blue() - face.blue()) > 90)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void AtSpiTree::theFocusedSquareIsWhereItIsDrawn_data()
{
    QTest::addColumn<QString>("factor");  // QT_SCALE_FACTOR
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("tolerance");  // pixels, where a box's edge falls between two at this scale
    QTest::newRow("1x") << "1" << 1.0 << 0;
    QTest::newRow("1.5x") << "1.5" << 1.5 << 2;
    QTest::newRow("2x") << "2" << 2.0 << 1;
}

void AtSpiTree::theFocusedSquareIsWhereItIsDrawn()
{
    // As a magnifier reads them: the extents on the screen of each square that takes the focus as
    // the arrow keys walk a loop from A1 back to it, in the window at the screen's top-left and then
    // moved away from it, after the squares' objects have been made. Each must lie in its square
    // between the grid lines of a screenshot, and hold the number the square shows.
    QFETCH(QString, factor);
    QFETCH(double, scale);
    QFETCH(int, tolerance);
    m_program.reset();  // its window would lie under this one
    Program program(ProgramPath(), m_session->environmentEntries() << QStringLiteral("QT_SCALE_FACTOR=") + factor);
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const QStringList keys = {"Up", "Right", "Up", "Right", "Right", "Down", "Down", "Left", "Left", "Left"};
    const QStringList squares = {"A2", "B2", "B3", "C3", "D3", "D2", "D1", "C1", "B1", "A1"};

    const QImage first = Screenshot();
    const QSize room = first.size() - WindowSize(window) - QSize(20, 60);  // less the frame
    QVERIFY2(room.width() > 0 && room.height() > 0, "the window is larger than the screen");
    // The top-left corner, and a place away from it at odd pixels, which a scale of 2 does not divide.
    const QPoint places[] = {{0, 0}, {room.width() * 3 / 4 | 1, room.height() * 3 / 4 | 1}};
    for (const QPoint place : places) {
        Run("xdotool", {"windowmove", QString::number(window), QString::number(place.x()), QString::number(place.y())});
        // Inside its frame, the window stands a little below and right of the place asked for.
        QTRY_VERIFY((WindowOrigin(window) - place).manhattanLength() < 80);
        const QPoint origin = WindowOrigin(window);
        Activate(window);
        QVERIFY(WaitActive(window));
        const QPoint client = program.clientOrigin(scale);
        QVERIFY2(client.y() >= 0, "the top grid line is not on the screen");
        // The focus is on A1 now, where the knight stands: the squares walked show their numbers
        // alone, whatever marks the focus.
        const QImage screen = Screenshot();
        const auto at = [&](double x, double y) { return client + QPoint(qRound(x * scale), qRound(y * scale)); };
        const QList<std::pair<int, int>> columns = GridRuns(screen, at(30, 45), at(310, 45));
        const QList<std::pair<int, int>> rows = GridRuns(screen, at(40, 30), at(40, 310));
        QCOMPARE(columns.size(), 9);
        QCOMPARE(rows.size(), 9);

        QString output;
        const int code = m_session->run(QStringLiteral("/usr/bin/python3"),
                                        QStringList{QStringLiteral(TOVREK_ATSPI_PROBE), QStringLiteral("walk"),
                                                    QString::number(program.process().processId())}
                                            << keys,
                                        &output, 120000);
        QVERIFY2(code == 0, qPrintable(output));
        const QByteArray report = output.trimmed().section(QLatin1Char('\n'), -1).toUtf8();
        const QJsonArray walk = QJsonDocument::fromJson(report).object().value(QLatin1String("walk")).toArray();
        QCOMPARE(walk.size(), keys.size());
        for (int i = 0; i < walk.size(); ++i) {
            const QJsonObject step = walk[i].toObject();
            const QString name = step[QLatin1String("name")].toString();
            const QString where = QStringLiteral("%1x, window at %2,%3, %4 after %5")
                                      .arg(scale)
                                      .arg(origin.x())
                                      .arg(origin.y())
                                      .arg(squares[i], keys[i]);
            QVERIFY2(name.startsWith(squares[i] + QLatin1String(", ")) ||
                         name.startsWith(QLatin1String("Knight on ") + squares[i]),
                     qPrintable(where + QLatin1String(": the focus went to ") + name));
            if (squares[i] == QLatin1String("A1"))
                continue;  // under the knight
            const QJsonArray e = step[QLatin1String("extents")].toArray();
            const QRect extents(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
            const int column = squares[i][0].unicode() - 'A';
            const int row = 8 - squares[i].mid(1).toInt();
            const QRect inside(QPoint(columns[column].second + 1, rows[row].second + 1),
                               QPoint(columns[column + 1].first - 1, rows[row + 1].first - 1));
            const QRect ink = InkBox(screen, inside);
            const QString drawn = where + QStringLiteral(": extents %1, square inside the lines %2, its number %3")
                                              .arg(Text(extents), Text(inside), Text(ink));
            qDebug("%s", qPrintable(drawn));
            QVERIFY2(!ink.isEmpty(), qPrintable(drawn));
            const int t = tolerance;
            QVERIFY2(inside.adjusted(-t, -t, t, t).contains(extents), qPrintable(drawn));
            QVERIFY2(extents.adjusted(-t, -t, t, t).contains(ink), qPrintable(drawn));
        }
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
