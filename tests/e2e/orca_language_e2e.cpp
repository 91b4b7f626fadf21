// What a user of another language hears, checked with Orca itself: the program and Orca in a
// session under the language's locale (TOVREK_READER_LOCALE, de_DE), and the program's texts heard
// as that language's translation (translations/tovrek_LANGUAGE.ts, TOVREK_READER_LANGUAGE) words
// them, not in English. The expected words are read from the translation file, each text with a
// count in the plural form that Qt's rule for the language picks for the count heard, so that a
// change of wording there needs no change here. A text the file has not translated yet (empty, or
// type="unfinished", which lrelease leaves out) fails as a missing translation.
//
// A user's machine has the locale generated; a fresh Debian has only C.UTF-8. Without it, Orca
// still speaks the language (Python reads its translations by the environment alone), but GTK and
// the C library fall back to C, and speech-dispatcher refuses to start at all ("setlocale: No
// such file or directory"). So the test makes the locale itself, from the definitions of Debian's
// locales package, in a folder of its own that LOCPATH names: nothing on the machine changes.
// Orca's debug log holds each utterance as Orca sends it to speech, whether or not a voice for the
// language is installed.

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <optional>

#include "tests/e2e/desktop.h"
#include "tests/e2e/screenreader.h"

using namespace tovrek::e2e;

namespace {

// One of the program's texts: its English source, with the regular expressions its %1, %2...
// stand for where it is heard, and the count its %n stands for, if it has one and the test knows it.
struct Text {
    QString source;
    QStringList arguments;
    std::optional<int> count = std::nullopt;
};

// One entry of a Qt Linguist file.
struct Entry {
    QString context;
    QString source;
    QString comment;  // the disambiguation, which tr() takes with the source
    bool numerus = false;
    bool finished = false;  // translated, and not marked unfinished
    QStringList forms;      // the translation, or its plural forms in the language's order
};

// The entries of a Qt Linguist file that the sources still hold (not vanished or obsolete).
QList<Entry> ReadEntries(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            if (!entry.source.isEmpty())
                entries << entry;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry();
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                entry.source.clear();
                xml.skipCurrentElement();
                continue;
            }
            entry.finished = type != QLatin1String("unfinished");
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms << xml.readElementText();
            }
            if (entry.forms.isEmpty() || std::any_of(entry.forms.cbegin(), entry.forms.cend(),
                                                     [](const QString& form) { return form.isEmpty(); }))
                entry.finished = false;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// The text as heard: its words in order, any white space between them, each %N the N-th argument,
// %n (and %Ln) the count, or any number where the count is not known.
QString HeardPattern(const QString& text, const QStringList& arguments, std::optional<int> count = std::nullopt)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d|n)"));
    const auto literal = [](const QString& piece) {
        // Any white space, a no-break space among it.
        static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
        QStringList words = piece.split(space);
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
        if (match.captured(1) == QLatin1String("n"))
            pattern += count ? QString::number(*count) : QStringLiteral("\\d+");
        else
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
    return QRegularExpression(QStringLiteral("(?:^|\\s)(?:%1)(?:\\W|$)").arg(patterns.join(QLatin1Char('|'))),
                              QRegularExpression::UseUnicodePropertiesOption);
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

class OrcaReadsLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingIsSaidInTheLanguage();
    void aStepIsSaidInTheLanguage();
    void theOptionsDialogAndItsFirstBoxAreSaidInTheLanguage();
    void escapeBringsTheBoardBackInTheLanguage();
    void theAboutBoxIsSaidInTheLanguage();
    void nothingWasHeardInEnglish();
    void cleanupTestCase();

private:
    // The translations of a text, one for each context that words it differently, each with a
    // count in the plural form for it (all forms where the count is not known); none, with a
    // warning that says why, if the file has no finished translation of it.
    QStringList translated(const Text& text) const;
    // Waits for the translation of the text among the utterances from `from` on, failing with what
    // was said instead; its index, or -1. The English of the text is remembered, for the end's
    // check.
    int expectTranslated(const Text& text, int from, int timeoutMs = 20000);
    int said() const { return int(m_session->spoken().size()); }

    QString m_language;
    QString m_file;
    QList<Entry> m_entries;
    // The file compiled as the build compiles it, which words each plural by Qt's rule.
    QTranslator m_translator;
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
// Every text the test hears.
const QString kHeard[] = {kTitle, kKnightOn, kOptions, kColumnBox, kAboutTitle, kContact, kHeadings[0], kHeadings[1]};

// Whether Orca reads a label that is not a control's with a window's name: only with three words
// or more, as Python splits them on white space (Orca 43's unrelatedLabels(), minimumWords=3), so
// that a two-word heading, or one in Japanese, goes unread.
bool ReadWithTheWindow(const QStringList& translations)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return std::any_of(translations.cbegin(), translations.cend(), [](const QString& translation) {
        return translation.split(space, Qt::SkipEmptyParts).size() >= 3;
    });
}

}  // namespace

QStringList OrcaReadsLanguage::translated(const Text& text) const
{
    QStringList found;
    bool known = false;
    for (const Entry& entry : m_entries) {
        if (entry.source != text.source)
            continue;
        known = true;
        if (!entry.finished) {
            qWarning("%s: the translation of \"%s\" (%s) is missing (unfinished or empty): it is heard in English",
                     qPrintable(m_file), qPrintable(text.source), qPrintable(entry.context));
            return {};
        }
        if (entry.numerus && !text.count) {
            found << entry.forms;
            continue;
        }
        const QByteArray context = entry.context.toUtf8(), source = entry.source.toUtf8(),
                         comment = entry.comment.toUtf8();
        const QString translation = m_translator.translate(context.constData(), source.constData(),
                                                           comment.isEmpty() ? nullptr : comment.constData(),
                                                           entry.numerus ? *text.count : -1);
        if (translation.isEmpty()) {
            qWarning("%s: lrelease left out the translation of \"%s\" (%s)", qPrintable(m_file),
                     qPrintable(text.source), qPrintable(entry.context));
            return {};
        }
        found << translation;
    }
    if (!known)
        qWarning("%s has no entry \"%s\": the program's text has changed, and the test with it", qPrintable(m_file),
                 qPrintable(text.source));
    found.removeDuplicates();
    return found;
}

int OrcaReadsLanguage::expectTranslated(const Text& text, int from, int timeoutMs)
{
    const QStringList translations = translated(text);
    if (translations.isEmpty())
        return -1;
    // Where two contexts word it differently, either may be the one heard.
    QStringList patterns;
    for (const QString& translation : translations)
        patterns << HeardPattern(translation, text.arguments, text.count);
    const QString english = HeardPattern(text.source, text.arguments, text.count);
    // A text whose translation is its English cannot be told apart: it is heard, and that is all.
    if (!patterns.contains(english) && !m_english.contains(english))
        m_english << english;
    const QRegularExpression pattern = HeardAnywhere(patterns);
    const int at = m_session->waitForSpeech(pattern, from, timeoutMs);
    if (at < 0)
        qWarning("Orca did not say /%s/; it said: %s", qPrintable(pattern.pattern()),
                 qPrintable(m_session->spoken().mid(from).join(QStringLiteral(" | "))));
    return at;
}

void OrcaReadsLanguage::initTestCase()
{
    m_language = qEnvironmentVariable("TOVREK_READER_LANGUAGE");
    const QString locale = qEnvironmentVariable("TOVREK_READER_LOCALE");
    QVERIFY2(!m_language.isEmpty() && !locale.isEmpty(),
             "TOVREK_READER_LANGUAGE and TOVREK_READER_LOCALE name the language (de) and its locale (de_DE)");
    m_file = QStringLiteral(TOVREK_TRANSLATIONS "/tovrek_%1.ts").arg(m_language);
    QString error;
    m_entries = ReadEntries(m_file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The file compiled by lrelease as the build does, which leaves out what is unfinished.
    QVERIFY(m_locales.isValid());
    const QString compiled = m_locales.filePath(QStringLiteral("tovrek.qm"));
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(TOVREK_LRELEASE),
                   {QStringLiteral("-silent"), m_file, QStringLiteral("-qm"), compiled});
    QVERIFY2(lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit &&
                 lrelease.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(lrelease.readAll())));
    QVERIFY2(m_translator.load(compiled), qPrintable(compiled));
    // Every text heard has its translation; those that have none are named by the warnings.
    QStringList missing;
    for (const QString& source : kHeard)
        if (translated({source, {}}).isEmpty())
            missing << source;
    QVERIFY2(
        missing.isEmpty(),
        qPrintable(
            QStringLiteral("%1 has no translation of \"%2\"").arg(m_file, missing.join(QStringLiteral("\", \"")))));

    // The locale from the locales package's definitions, into a folder of the test's own.
    const QString localeName = locale + QStringLiteral(".UTF-8");
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), locale, QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), m_locales.filePath(localeName)});
    // Warnings about the definitions end it with 1, and it writes the locale all the same.
    QVERIFY2(localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
                 localedef.exitCode() <= 1,
             qPrintable(QStringLiteral("localedef could not make %1 (script/bootstrap installs the locales "
                                       "package, which has its definitions): %2")
                            .arg(localeName, QString::fromLocal8Bit(localedef.readAll()).right(2000))));

    // The whole session in the language, as its user's desktop is: LANG alone, nothing that
    // overrides it for messages (empty is unset for the C library, Python and Qt alike).
    const QStringList environment{QStringLiteral("LOCPATH=") + m_locales.path(), QStringLiteral("LANG=") + localeName,
                                  QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="),
                                  QStringLiteral("LC_MESSAGES=")};
    m_session = std::make_unique<ReaderSession>(environment);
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

void OrcaReadsLanguage::openingIsSaidInTheLanguage()
{
    const QStringList title = translated({kTitle, {}});
    QVERIFY(!title.isEmpty());
    const int from = said();
    m_program = std::make_unique<Program>(ProgramPath(), m_session->environmentEntries());
    // A first window may take a while on a machine busy with the rest of the suite.
    m_window = FindWindow(TitlePattern(title.first()), 60000);
    QVERIFY2(m_window, "no main window with the translated title");
    Activate(m_window);
    const int heard = expectTranslated({kTitle, {}}, from, 30000);
    QVERIFY(heard >= 0);
    // A plural form, where the text has one, for the move's number.
    QVERIFY(expectTranslated({kKnightOn, {"A1", "2", "1"}, 1}, heard) >= 0);
}

void OrcaReadsLanguage::aStepIsSaidInTheLanguage()
{
    m_session->waitForQuiet();
    const int from = said();
    Key(m_window, QStringLiteral("space"));
    // Either square has 5.5 onward moves then, written as the language writes it.
    const QString fiveAndAHalf = QRegularExpression::escape(QLocale(m_language).toString(5.5));
    QVERIFY(expectTranslated({kKnightOn, {"B3|C2", fiveAndAHalf, "2"}, 2}, from) >= 0);
}

void OrcaReadsLanguage::theOptionsDialogAndItsFirstBoxAreSaidInTheLanguage()
{
    const QStringList title = translated({kOptions, {}});
    QVERIFY(!title.isEmpty());
    m_session->waitForQuiet();
    int from = said();
    QVERIFY(OpenByKey(m_window, QStringLiteral("F3"), TitlePattern(title.first())));
    QVERIFY(expectTranslated({kOptions, {}}, from) >= 0);
    for (const QString& heading : kHeadings) {
        if (ReadWithTheWindow(translated({heading, {}})))
            QVERIFY(expectTranslated({heading, {}}, from) >= 0);
        else
            qInfo("\"%s\" has fewer than three words in its translation, which Orca does not read here",
                  qPrintable(heading));
    }
    // Past OK and Cancel, the start column's box, by its name.
    m_session->waitForQuiet();
    from = said();
    Run("xdotool", {"key", "Tab"});
    Run("xdotool", {"key", "Tab"});
    QVERIFY(expectTranslated({kColumnBox, {"8"}}, from) >= 0);
}

void OrcaReadsLanguage::escapeBringsTheBoardBackInTheLanguage()
{
    m_session->waitForQuiet();
    const int from = said();
    Run("xdotool", {"key", "Escape"});
    QVERIFY(expectTranslated({kTitle, {}}, from) >= 0);
}

void OrcaReadsLanguage::theAboutBoxIsSaidInTheLanguage()
{
    const QStringList title = translated({kAboutTitle, {}});
    QVERIFY(!title.isEmpty());
    m_session->waitForQuiet();
    int from = said();
    QVERIFY(
        OpenByKey(m_window, QStringLiteral("F1"), TitlePattern(QString(title.first()).arg(QLatin1String("Tovrek")))));
    QVERIFY(expectTranslated({kAboutTitle, {"Tovrek"}}, from) >= 0);
    // Its lines, which Orca reads with the box's name when each has three words or more.
    if (ReadWithTheWindow(translated({kContact, {}})))
        QVERIFY(expectTranslated({kContact, {"\\S+"}}, from) >= 0);
    m_session->waitForQuiet();
    from = said();
    Run("xdotool", {"key", "Escape"});
    QVERIFY(expectTranslated({kTitle, {}}, from) >= 0);
}

void OrcaReadsLanguage::nothingWasHeardInEnglish()
{
    m_session->waitForQuiet();
    QVERIFY(!m_english.isEmpty());
    const QStringList heard = m_session->spoken().filter(HeardAnywhere(m_english));
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QStringLiteral(" | "))));
    // Nor did anything the program sent in the language trouble Orca.
    const QStringList troubles = m_session->troubles();
    QVERIFY2(troubles.isEmpty(), qPrintable(troubles.mid(0, 200).join(QLatin1Char('\n'))));
}

void OrcaReadsLanguage::cleanupTestCase()
{
    // What a listener heard, for a person reading the test's output.
    if (m_session)
        qInfo("Orca said: %s", qPrintable(m_session->spoken().join(QStringLiteral(" | "))));
    m_program.reset();
    m_session.reset();
}

QTEST_GUILESS_MAIN(OrcaReadsLanguage)
#include "orca_language_e2e.moc"
