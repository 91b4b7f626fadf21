// What a German user hears, checked with Orca itself: the program and Orca in a session under a
// German locale, and the program's texts heard as the German translation words them, not in
// English. The expected words are read from the German translation file, so that a change of
// wording there needs no change here.
//
// A German user's machine has the locale generated; a fresh Debian has only C.UTF-8. Without it,
// Orca still speaks German (Python reads its translations by the environment alone), but GTK and
// the C library fall back to C, and speech-dispatcher refuses to start at all ("setlocale: No
// such file or directory"). So the test makes de_DE.UTF-8 itself, from the definitions of Debian's
// locales package, in a folder of its own that LOCPATH names: nothing on the machine changes.

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/e2e/desktop.h"
#include "tests/e2e/screenreader.h"

using namespace tovrek::e2e;

namespace {

// One of the program's texts: its English source, with the regular expressions its %1, %2...
// stand for where it is heard.
struct Text {
    QString source;
    QStringList arguments;
};

// The translations of a Qt Linguist file, by English source; a source that several contexts
// translate differently has each of them. An empty translation is left out: Qt shows the English
// source for it.
QMultiHash<QString, QString> ReadTranslations(const QString& path, QString* error)
{
    QMultiHash<QString, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    QXmlStreamReader xml(&file);
    QString source;
    bool plural = false;  // a text in plural forms, which none of those checked is
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            source.clear();
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !plural) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            const bool gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && !gone)
                translations.insert(source, translation);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return translations;
}

// The text as heard: its words in order, any white space between them, each %N the N-th argument.
QString HeardPattern(const QString& text, const QStringList& arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    const auto literal = [](const QString& piece) {
        QStringList words = piece.split(QRegularExpression(QStringLiteral("\\s+")));
        for (QString& word : words)
            word = QRegularExpression::escape(word);
        return words.join(QStringLiteral("\\s+"));
    };
    const QString trimmed = text.trimmed();
    QString pattern;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(trimmed)) {
        pattern += literal(trimmed.mid(at, match.capturedStart() - at));
        const qsizetype n = match.captured(1).toInt();
        pattern += n >= 1 && n <= arguments.size() ? QStringLiteral("(?:%1)").arg(arguments[n - 1])
                                                   : QRegularExpression::escape(match.captured());
        at = match.capturedEnd();
    }
    return pattern + literal(trimmed.mid(at));
}

// Any of the patterns, anywhere in an utterance, as words: Orca says a role before or after some
// texts (a notification, a frame).
QRegularExpression HeardAnywhere(const QStringList& patterns)
{
    return QRegularExpression(QStringLiteral("(?:^|\\s)(?:%1)(?:\\W|$)").arg(patterns.join(QLatin1Char('|'))));
}

// The title as an extended regular expression that xdotool matches to a whole window title.
QString TitlePattern(const QString& title)
{
    QString pattern;
    for (const QChar c : title.trimmed()) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return QStringLiteral("^%1 *$").arg(pattern);
}

}  // namespace

class OrcaReadsGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingIsSaidInGerman();
    void aStepIsSaidInGerman();
    void theOptionsDialogAndItsFirstBoxAreSaidInGerman();
    void escapeBringsTheBoardBackInGerman();
    void theAboutBoxIsSaidInGerman();
    void nothingWasHeardInEnglish();
    void cleanupTestCase();

private:
    // The German of an English source, one for each context that words it differently; none,
    // with a warning, if the translation has none.
    QStringList german(const QString& source) const;
    // Waits for the German of the text among the utterances from `from` on, failing with what was
    // said instead; its index, or -1. The English of the text is remembered, for the end's check.
    int expectGerman(const Text& text, int from, int timeoutMs = 20000);
    int said() const { return int(m_session->spoken().size()); }

    QMultiHash<QString, QString> m_translations;
    QTemporaryDir m_locales;
    std::unique_ptr<ReaderSession> m_session;
    std::unique_ptr<Program> m_program;
    qulonglong m_window = 0;
    // The English forms of the texts checked, each as heard, which no utterance may match.
    QStringList m_english;
};

namespace {

const QString kTitle = QStringLiteral("One Of Velnor's Programs ");
const QString kKnightOn = QStringLiteral("Knight on %1, onward moves %2, move %3");
const QString kOptions = QStringLiteral("Options");
const QString kColumnBox = QStringLiteral("Start column, 1 to %1 from file A");
const QString kAboutTitle = QStringLiteral("About %1...");
const QString kContact = QStringLiteral("Contact E-mail: %1.");
// The dialog's headings, which Orca reads with the dialog's name when each has three words or more.
const QString kHeadings[] = {QStringLiteral("Cordinates Of Start"), QStringLiteral("Auto Go Timer Interval")};

}  // namespace

QStringList OrcaReadsGerman::german(const QString& source) const
{
    QStringList found = m_translations.values(source);
    found.removeDuplicates();
    if (found.isEmpty())
        qWarning("%s has no German for \"%s\": it is heard in English", TOVREK_GERMAN_TS, qPrintable(source));
    return found;
}

int OrcaReadsGerman::expectGerman(const Text& text, int from, int timeoutMs)
{
    const QStringList translations = german(text.source);
    if (translations.isEmpty())
        return -1;
    // Where two contexts word it differently, either may be the one heard.
    QStringList patterns;
    for (const QString& translation : translations)
        patterns << HeardPattern(translation, text.arguments);
    const QString english = HeardPattern(text.source, text.arguments);
    // A text whose German is its English cannot be told apart: it is heard, and that is all.
    if (!patterns.contains(english) && !m_english.contains(english))
        m_english << english;
    const QRegularExpression pattern = HeardAnywhere(patterns);
    const int at = m_session->waitForSpeech(pattern, from, timeoutMs);
    if (at < 0)
        qWarning("Orca did not say /%s/; it said: %s", qPrintable(pattern.pattern()),
                 qPrintable(m_session->spoken().mid(from).join(QStringLiteral(" | "))));
    return at;
}

void OrcaReadsGerman::initTestCase()
{
    QString error;
    m_translations = ReadTranslations(QStringLiteral(TOVREK_GERMAN_TS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // de_DE.UTF-8 from the locales package's definitions, into a folder of the test's own.
    QVERIFY(m_locales.isValid());
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), m_locales.filePath("de_DE.UTF-8")});
    // Warnings about the definitions end it with 1, and it writes the locale all the same.
    QVERIFY2(localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
                 localedef.exitCode() <= 1,
             qPrintable(QStringLiteral("localedef could not make de_DE.UTF-8 (script/bootstrap installs the locales "
                                       "package, which has its definitions): %1")
                            .arg(QString::fromLocal8Bit(localedef.readAll()).right(2000))));

    // The whole session in German, as a German user's desktop is: LANG alone, nothing that
    // overrides it for messages (empty is unset for the C library, Python and Qt alike).
    const QStringList german{QStringLiteral("LOCPATH=") + m_locales.path(), QStringLiteral("LANG=de_DE.UTF-8"),
                             QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES=")};
    m_session = std::make_unique<ReaderSession>(german);
    QVERIFY2(m_session->isReady(), qPrintable(m_session->error()));
    // The C library takes the locale: a program in the session that asks for it gets it.
    QString charmap;
    QCOMPARE(m_session->run(QStringLiteral("locale"), {QStringLiteral("charmap")}, &charmap), 0);
    QVERIFY2(charmap.trimmed() == QLatin1String("UTF-8"), qPrintable(charmap));

    if (!m_session->startOrca()) {
        if (m_session->otherOrcaRuns())
            QSKIP(qPrintable(m_session->error()));
        QFAIL(qPrintable(m_session->error()));
    }
}

void OrcaReadsGerman::openingIsSaidInGerman()
{
    const QStringList title = german(kTitle);
    QVERIFY(!title.isEmpty());
    const int from = said();
    m_program = std::make_unique<Program>(ProgramPath(), m_session->environmentEntries());
    // A first window may take a while on a machine busy with the rest of the suite.
    m_window = FindWindow(TitlePattern(title.first()), 60000);
    QVERIFY2(m_window, "no main window with the German title");
    Activate(m_window);
    const int heard = expectGerman({kTitle, {}}, from, 30000);
    QVERIFY(heard >= 0);
    QVERIFY(expectGerman({kKnightOn, {"A1", "2", "1"}}, heard) >= 0);
}

void OrcaReadsGerman::aStepIsSaidInGerman()
{
    m_session->waitForQuiet();
    const int from = said();
    Key(m_window, QStringLiteral("space"));
    // Either square has 5.5 onward moves then, heard with a German decimal comma.
    QVERIFY(expectGerman({kKnightOn, {"B3|C2", "5,5", "2"}}, from) >= 0);
}

void OrcaReadsGerman::theOptionsDialogAndItsFirstBoxAreSaidInGerman()
{
    const QStringList title = german(kOptions);
    QVERIFY(!title.isEmpty());
    m_session->waitForQuiet();
    int from = said();
    QVERIFY(OpenByKey(m_window, QStringLiteral("F3"), TitlePattern(title.first())));
    QVERIFY(expectGerman({kOptions, {}}, from) >= 0);
    for (const QString& heading : kHeadings)
        QVERIFY(expectGerman({heading, {}}, from) >= 0);
    // Past OK and Cancel, the start column's box, by its name.
    m_session->waitForQuiet();
    from = said();
    Run("xdotool", {"key", "Tab"});
    Run("xdotool", {"key", "Tab"});
    QVERIFY(expectGerman({kColumnBox, {"8"}}, from) >= 0);
}

void OrcaReadsGerman::escapeBringsTheBoardBackInGerman()
{
    m_session->waitForQuiet();
    const int from = said();
    Run("xdotool", {"key", "Escape"});
    QVERIFY(expectGerman({kTitle, {}}, from) >= 0);
}

void OrcaReadsGerman::theAboutBoxIsSaidInGerman()
{
    const QStringList title = german(kAboutTitle);
    QVERIFY(!title.isEmpty());
    m_session->waitForQuiet();
    int from = said();
    QVERIFY(
        OpenByKey(m_window, QStringLiteral("F1"), TitlePattern(QString(title.first()).arg(QLatin1String("Tovrek")))));
    QVERIFY(expectGerman({kAboutTitle, {"Tovrek"}}, from) >= 0);
    // Its lines, which Orca reads with the box's name when each has three words or more.
    QVERIFY(expectGerman({kContact, {"\\S+"}}, from) >= 0);
    m_session->waitForQuiet();
    from = said();
    Run("xdotool", {"key", "Escape"});
    QVERIFY(expectGerman({kTitle, {}}, from) >= 0);
}

void OrcaReadsGerman::nothingWasHeardInEnglish()
{
    m_session->waitForQuiet();
    QVERIFY(!m_english.isEmpty());
    const QStringList heard = m_session->spoken().filter(HeardAnywhere(m_english));
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QStringLiteral(" | "))));
    // Nor did anything the program sent in German trouble Orca.
    const QStringList troubles = m_session->troubles();
    QVERIFY2(troubles.isEmpty(), qPrintable(troubles.mid(0, 200).join(QLatin1Char('\n'))));
}

void OrcaReadsGerman::cleanupTestCase()
{
    // What a listener heard, for a person reading the test's output.
    if (m_session)
        qInfo("Orca said: %s", qPrintable(m_session->spoken().join(QStringLiteral(" | "))));
    m_program.reset();
    m_session.reset();
}

QTEST_GUILESS_MAIN(OrcaReadsGerman)
#include "orca_german_e2e.moc"
