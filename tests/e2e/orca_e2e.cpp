// What a blind user hears, checked with Orca itself: the program driven by keys in a real X server,
// and every utterance read back from Orca's debug log. The session (buses, Orca, its settings) is
// the test's own.

#include <QtTest>

#include "tests/e2e/desktop.h"
#include "tests/e2e/screenreader.h"

using namespace tovrek::e2e;

class OrcaReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingSaysWhereTheTourStands();
    void theBoardIsWalkedAsATable();
    void theBoardIsWalkedWithOrcasTableCommands();
    void aStepSaysTheNewSquareAndMove();
    void optionsBoxesReadWholeAndTheWarningIsAnAlert();
    void enterAndF2AreHeardOnce();
    void autoPlayIsFollowedAtAPaceAndItsEndIsTold();
    void nothingTheProgramSentTroubledOrca();
    void cleanupTestCase();

private:
    // Waits for an utterance from `from` on, failing with what was said instead.
    int expectSpeech(const QString& pattern, int from, int timeoutMs = 20000);
    int said() const { return int(m_session->spoken().size()); }
    // Presses the keys once Orca is quiet and waits until it says what matches, once; what it said
    // from the keys on, or nothing (with a warning) if it did not say it or said it again.
    QStringList heardOnceAfter(const QString& keys, const QString& pattern);

    std::unique_ptr<ReaderSession> m_session;
    std::unique_ptr<Program> m_program;
    qulonglong m_window = 0;
    int m_orcaVersion = 0;  // the major one
};

namespace {

// Orca 43 says a notification's role first.
const QString kMoveSaid = QStringLiteral(
    R"(^(notification )?Knight on ([A-H][1-8]), onward moves \d+(?:\.5)?, move (\d+)\.?$)");
// Orca 43 names the role "push button", Orca 48 "button".
const QString kOkButtonSaid = QStringLiteral("^OK (push )?button");
// The messages at the end of a tour: complete, or stuck.
const QString kEndMessages = QStringLiteral("(My Congratulations|And What Will You Do Now)");

// The first match of the pattern among the utterances from `from` on, before `to` (-1: the end).
QStringList MatchingFrom(const QStringList& said, const QString& pattern, int from, int to = -1)
{
    const QRegularExpression expression(pattern);
    QStringList found;
    for (int i = from; i < (to < 0 ? said.size() : to); ++i)
        if (expression.match(said[i]).hasMatch())
            found << said[i];
    return found;
}

}  // namespace

int OrcaReads::expectSpeech(const QString& pattern, int from, int timeoutMs)
{
    const int at = m_session->waitForSpeech(QRegularExpression(pattern), from, timeoutMs);
    if (at < 0)
        qWarning("Orca did not say /%s/; it said: %s", qPrintable(pattern),
                 qPrintable(m_session->spoken().mid(from).join(QStringLiteral(" | "))));
    return at;
}

void OrcaReads::initTestCase()
{
    m_session = std::make_unique<ReaderSession>();
    QVERIFY2(m_session->isReady(), qPrintable(m_session->error()));
    if (!m_session->startOrca()) {
        if (m_session->otherOrcaRuns())
            QSKIP(qPrintable(m_session->error()));
        QFAIL(qPrintable(m_session->error()));
    }
    QString version;
    QCOMPARE(m_session->run(QStringLiteral("orca"), {QStringLiteral("--version")}, &version), 0);
    m_orcaVersion = QRegularExpression(QStringLiteral(R"((\d+)\.\d)")).match(version).captured(1).toInt();
    QVERIFY2(m_orcaVersion > 0, qPrintable(version));
}

void OrcaReads::openingSaysWhereTheTourStands()
{
    const int from = said();
    m_program = std::make_unique<Program>(ProgramPath(), m_session->environmentEntries());
    m_window = m_program->mainWindow();
    QVERIFY(m_window);
    Activate(m_window);
    const int title = expectSpeech(QStringLiteral("^One Of Velnor's Programs +frame"), from, 30000);
    QVERIFY(title >= 0);
    QVERIFY(expectSpeech(QStringLiteral("^Knight on A1, onward moves 2, move 1\\.?$"), title) > title);
}

QStringList OrcaReads::heardOnceAfter(const QString& keys, const QString& pattern)
{
    m_session->waitForQuiet();
    const int from = said();
    Run("xdotool", {"key", keys});
    if (expectSpeech(pattern, from) < 0)
        return {};
    m_session->waitForQuiet();
    const QStringList heard = m_session->spoken().mid(from);
    if (MatchingFrom(heard, pattern, 0).size() != 1) {
        qWarning("Orca said /%s/ more than once: %s", qPrintable(pattern),
                 qPrintable(heard.join(QStringLiteral(" | "))));
        return {};
    }
    return heard;
}

void OrcaReads::theBoardIsWalkedAsATable()
{
    // From the knight on A1: up the file (Orca reads the whole new row, as it does in any table,
    // unless the user asks it for cells only), then along the rank, each square said by name once,
    // after its file's letter. The edge of the board moves nothing.
    const struct {
        const char* keys;
        const char* said;
    } walk[] = {{"Up", "^A2, onward moves 3, free"},
                {"Right", "(^| )B2, onward moves 4, free"},
                {"Left", "(^| )A2, onward moves 3, free"}};
    for (const auto& w : walk)
        QVERIFY2(!heardOnceAfter(QLatin1String(w.keys), QLatin1String(w.said)).isEmpty(), w.keys);
    m_session->waitForQuiet();
    const int from = said();
    Run("xdotool", {"key", "Left"});
    m_session->waitForQuiet();
    QVERIFY2(MatchingFrom(m_session->spoken(), QStringLiteral("^[A-H][1-8], "), from).isEmpty(),
             qPrintable(m_session->spoken().mid(from).join(QStringLiteral(" | "))));
}

void OrcaReads::theBoardIsWalkedWithOrcasTableCommands()
{
    // Orca's table commands, Shift+Alt and the arrows, from A2 where the walk above ended. Orca 48
    // moves over any table itself and reads the cell moved to alone, also in another row; the
    // board's current square follows. Orca 43 has them only where a script for documents asks for
    // them: the keys reach the program, which walks as with the arrows alone, and Orca reads a new
    // row whole.
    const bool orcaWalks = m_orcaVersion >= 48;
    const struct {
        const char* keys;
        const char* said;
        bool otherRow;
    } walk[] = {{"shift+alt+Right", "(^| )B2, onward moves 4, free", false},
                {"shift+alt+Up", "(^| )B3, onward moves 6\\.5, free", true},
                {"shift+alt+Right", "(^| )C3, onward moves \\d+(\\.5)?, free", false},
                {"shift+alt+Down", "(^| )C2, onward moves 6\\.5, free", true}};
    for (const auto& w : walk) {
        const QStringList heard = heardOnceAfter(QLatin1String(w.keys), QLatin1String(w.said));
        QVERIFY2(!heard.isEmpty(), w.keys);
        const int squares = int(MatchingFrom(heard, QStringLiteral("(^| )[A-H][1-8], "), 0).size());
        QVERIFY2(squares == (w.otherRow && !orcaWalks ? 8 : 1),
                 qPrintable(w.keys + QLatin1String(": ") + heard.join(QStringLiteral(" | "))));
    }
    // The arrows go on from where the table commands left the board's current square.
    QVERIFY(!heardOnceAfter(QStringLiteral("Left"), QStringLiteral("(^| )B2, onward moves 4, free")).isEmpty());
    // Back to A2 for what follows.
    QVERIFY(!heardOnceAfter(QStringLiteral("Left"), QStringLiteral("(^| )A2, onward moves 3, free")).isEmpty());
}

void OrcaReads::aStepSaysTheNewSquareAndMove()
{
    m_session->waitForQuiet();
    int from = said();
    Key(m_window, QStringLiteral("space"));
    QVERIFY(expectSpeech(
                QStringLiteral(
                    "^(notification )?Knight on (B3, onward moves 5\\.5|C2, onward moves \\d+(\\.5)?), move 2\\.?$"),
                from) >= 0);

    // F4: the moves so far, in order.
    m_session->waitForQuiet();
    from = said();
    Key(m_window, QStringLiteral("F4"));
    QVERIFY(expectSpeech(QStringLiteral("Moves: A1, (B3|C2)\\.?$"), from) >= 0);
}

void OrcaReads::optionsBoxesReadWholeAndTheWarningIsAnAlert()
{
    m_session->waitForQuiet();
    int from = said();
    const qulonglong options = OpenOptions(m_window);
    QVERIFY(options);
    QVERIFY(expectSpeech(kOkButtonSaid, from) >= 0);
    // Through the tab order: Cancel, the column (1), the row (8), the interval (300), each box read
    // with the whole of its selected value.
    const struct {
        const char* said;
    } stops[] = {{"^Cancel (push )?button"}, {"^1 selected\\.?$"}, {"^8 selected\\.?$"}, {"^300 selected\\.?$"}};
    for (const auto& stop : stops) {
        from = said();
        Run("xdotool", {"key", "Tab"});
        QVERIFY(expectSpeech(QLatin1String(stop.said), from) >= 0);
    }
    m_session->waitForQuiet();

    // An interval of 0 brings the warning, read as an alert with its text.
    from = said();
    Run("xdotool", {"type", "--delay", "50", "0"});
    Run("xdotool", {"key", "Return"});
    const int alert = expectSpeech(QStringLiteral("^alert Tovrek: Time interval must be number 1-10000\\.?$"), from);
    QVERIFY(alert >= 0);
    QVERIFY(expectSpeech(kOkButtonSaid, alert) > alert);
    m_session->waitForQuiet();
    QVERIFY2(MatchingFrom(m_session->spoken(), QStringLiteral("Time interval must"), alert + 1).isEmpty(),
             "the warning was read more than once");
    Run("xdotool", {"key", "Return"});  // the warning's OK

    // Back in the box (the window manager may not give the dialog the focus again by itself): a
    // good interval, and OK restarts the tour, which the reader is told.
    QTRY_VERIFY_WITH_TIMEOUT(FindWindow(QStringLiteral("^Tovrek$"), 100) == 0, 10000);
    Activate(options);
    m_session->waitForQuiet();
    from = said();
    Run("xdotool", {"key", "ctrl+a"});
    Run("xdotool", {"type", "--delay", "50", "100"});
    Run("xdotool", {"key", "Return"});
    QVERIFY(expectSpeech(QStringLiteral("^Knight on A1, onward moves 2, move 1\\.?$"), from) >= 0);
}

void OrcaReads::enterAndF2AreHeardOnce()
{
    // F2 at the first move leaves the knight where it was: the new tour is said all the same.
    m_session->waitForQuiet();
    int from = said();
    Key(m_window, QStringLiteral("F2"));
    QVERIFY(expectSpeech(QStringLiteral("New tour\\. Knight on A1, onward moves 2, move 1\\.?$"), from) >= 0);

    // Enter: on, at its pace, then off, with where the knight stopped; each said once.
    m_session->waitForQuiet();
    from = said();
    Key(m_window, QStringLiteral("Return"));
    const int on = expectSpeech(QStringLiteral("Auto-play on, every 100 milliseconds\\.?$"), from, 5000);
    QVERIFY(on >= 0);
    QTest::qWait(500);
    Key(m_window, QStringLiteral("Return"));
    const int off = expectSpeech(
        QStringLiteral("Auto-play off\\. Knight on [A-H][1-8], onward moves \\d+(\\.5)?, move \\d+\\.?$"), on);
    QVERIFY(off > on);
    m_session->waitForQuiet();
    for (const char* said : {"Auto-play on", "Auto-play off"})
        QVERIFY2(MatchingFrom(m_session->spoken(), QLatin1String(said), from).size() == 1, said);

    // Back to a fresh tour for what follows.
    Key(m_window, QStringLiteral("F2"));
    m_session->waitForQuiet();
}

void OrcaReads::autoPlayIsFollowedAtAPaceAndItsEndIsTold()
{
    m_session->waitForQuiet();
    const int from = said();
    QElapsedTimer clock;
    clock.start();
    Key(m_window, QStringLiteral("Return"));  // auto-play at 100 ms: about 6 s for a whole tour
    // The end's message in the alert's name, heard once: Orca 48 reads no label of two words.
    const int alert = expectSpeech(QStringLiteral("^alert Tovrek: %1\\.?$").arg(kEndMessages), from, 60000);
    QVERIFY(alert >= 0);
    const double seconds = clock.elapsed() / 1000.0;
    QVERIFY(expectSpeech(kOkButtonSaid, alert) > alert);

    // The moves heard while it ran: some, each later than the one before, and no more than one
    // every two seconds or so, not all 63.
    const QStringList moves = MatchingFrom(m_session->spoken(), kMoveSaid, from, alert);
    QVERIFY2(!moves.isEmpty(), "auto-play was silent");
    QVERIFY2(
        moves.size() <= int(seconds / 2) + 2,
        qPrintable(QStringLiteral("%1 moves told in %2 s: %3").arg(moves.size()).arg(seconds).arg(moves.join(" | "))));
    int last = 1;
    for (const QString& move : moves) {
        const int number = QRegularExpression(kMoveSaid).match(move).captured(3).toInt();
        QVERIFY2(number > last, qPrintable(moves.join(" | ")));
        last = number;
    }

    // Nothing of the board runs on after the end while the message is open.
    m_session->waitForQuiet(2500);
    const int afterAlert = said();
    QVERIFY2(MatchingFrom(m_session->spoken(), QStringLiteral("^Knight"), alert).isEmpty(),
             qPrintable(m_session->spoken().mid(alert).join(" | ")));
    QVERIFY2(MatchingFrom(m_session->spoken(), kEndMessages, alert + 1).isEmpty(),
             "the end's message was read more than once");

    // Once the message is closed, the reader learns where the knight stopped and how far it came.
    Run("xdotool", {"key", "Return"});
    const int stopped = expectSpeech(QStringLiteral(R"(^Knight stopped on [A-H][1-8], (\d+) squares visited\.?$)"),
                                     afterAlert);
    QVERIFY(stopped >= 0);
    const int squares = QRegularExpression(QStringLiteral(R"((\d+) squares)"))
                            .match(m_session->spoken().at(stopped))
                            .captured(1)
                            .toInt();
    if (m_session->spoken().at(alert).contains(QLatin1String("My Congratulations")))
        QCOMPARE(squares, 64);
    else
        QVERIFY(squares >= last && squares < 64);
}

void OrcaReads::nothingTheProgramSentTroubledOrca()
{
    // Orca logs what it could not make of an object's answers or events.
    m_session->waitForQuiet();
    // Each with what led to it, for the person who reads a failure.
    const QStringList troubles = m_session->troubles();
    QVERIFY2(troubles.isEmpty(), qPrintable(troubles.mid(0, 200).join(QLatin1Char('\n'))));
}

void OrcaReads::cleanupTestCase()
{
    // What a listener heard, for a person reading the test's output.
    if (m_session)
        qInfo("Orca said: %s", qPrintable(m_session->spoken().join(QStringLiteral(" | "))));
    m_program.reset();
    m_session.reset();
}

QTEST_GUILESS_MAIN(OrcaReads)
#include "orca_e2e.moc"
