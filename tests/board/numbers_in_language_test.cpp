// The board's numbers and what a screen reader hears of them, in the user's language: its decimal
// sign, and its plural forms for the texts with a count. Qt chooses the language once in a process,
// so each row runs this program again in its locale, which prints what it shows and says.

#include <QAccessible>
#include <QProcess>
#include <QtTest>
#include <cstdio>

#include "dialogs/optionsdialog.h"
#include "program/application.h"
#include "program/translations.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

namespace {

// Set in a run that prints instead of testing.
const char kPrint[] = "TOVREK_TEST_PRINT_NUMBERS";
const char kNarration[] = "tovrek::Narration";
const char kStopped[] = "Knight stopped on %1, %n squares visited";
const char kAutoPlay[] = "Auto-play on, every %n milliseconds";
const int kCounts[] = {1, 2, 5, 22};

QStringList s_announced;

void Record(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        s_announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface())
        s_announced << event->accessibleInterface()->text(QAccessible::Name);
#endif
}

QString Name(QObject* object)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QString();
}

// What the program shows and says in the locale it was started in, a "key=value" line each.
int PrintNumbers(int argc, char** argv)
{
    Application application(argc, argv);
    setUpApplication();
    QStringList lines{QStringLiteral("language=") + translationLanguage()};
    MainWindowFixture f;
    f.window->show();
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return 1;
    setReaderForTesting(Record);
    lines << QStringLiteral("B3=") + f.number(41)->text() << QStringLiteral("B3 read=") + Name(f.number(41));
    // The knight's square, read with its number, after a step from A1 to B3.
    f.random.values = {0.2f};
    f.window->oneStep();
    lines << QStringLiteral("knight read=") + Name(f.number(41));
    // Auto-play at its shortest interval, said as the narration says it.
    f.window->settings().autoInterval = "1.0";
    s_announced.clear();
    f.window->toggleAutoPlay();
    f.window->autoPlayTimer().stop();
    lines << QStringLiteral("auto-play said=") + s_announced.value(0);
    setReaderForTesting(nullptr);
    // The Options boxes take plain digits: their ranges are written so.
    f.window->showOptions();
    lines << QStringLiteral("interval box=") +
                 f.window->optionsDialog()->findChild<QLineEdit*>(QStringLiteral("Text3"))->accessibleName();
    for (const int n : kCounts) {
        lines << QStringLiteral("stopped %1=").arg(n) + QCoreApplication::translate(kNarration, kStopped, nullptr, n);
        lines << QStringLiteral("auto-play %1=").arg(n) +
                     QCoreApplication::translate(kNarration, kAutoPlay, nullptr, n);
    }
    std::fputs(qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return 0;
}

}  // namespace

class NumbersInLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void numbersAndCountsAreWrittenAsTheLanguageWritesThem_data();
    void numbersAndCountsAreWrittenAsTheLanguageWritesThem();
};

void NumbersInLanguageTest::numbersAndCountsAreWrittenAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // What each key must print; a value in [brackets] must only stand in what is printed, where the
    // rest of the text is another translation's.
    QTest::addColumn<QStringList>("expected");

    // English, in the C locale as in an English one, byte for byte as the sources write it, but for
    // a count of one.
    const QStringList english{
        QStringLiteral("B3=6.5"),
        QStringLiteral("B3 read=B3, onward moves 6.5, free"),
        QStringLiteral("knight read=Knight on B3, onward moves 5.5, move 2"),
        QStringLiteral("auto-play said=Auto-play on, every 1 millisecond"),
        QStringLiteral("stopped 1=Knight stopped on %1, 1 square visited"),
        QStringLiteral("stopped 2=Knight stopped on %1, 2 squares visited"),
        QStringLiteral("auto-play 1=Auto-play on, every 1 millisecond"),
        QStringLiteral("auto-play 22=Auto-play on, every 22 milliseconds"),
        QStringLiteral("interval box=Auto-play interval in milliseconds, 1 to 10000"),
    };
    QTest::newRow("C") << "C.UTF-8"
                       << "" << english;
    QTest::newRow("English") << "en_GB.UTF-8"
                             << "" << english;
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de"
                            << QStringList{
                                   QStringLiteral("B3=6,5"),
                                   QStringLiteral("B3 read=B3, Zugmöglichkeiten 6,5, frei"),
                                   QStringLiteral("knight read=Springer auf B3, Zugmöglichkeiten 5,5, Zug 2"),
                                   QStringLiteral("auto-play said=Automatik an, Intervall 1 Millisekunde"),
                                   QStringLiteral("stopped 1=Springer bleibt auf %1 stehen, 1 Feld besucht"),
                                   QStringLiteral("stopped 2=Springer bleibt auf %1 stehen, 2 Felder besucht"),
                                   QStringLiteral("auto-play 2=Automatik an, Intervall 2 Millisekunden"),
                                   QStringLiteral("interval box=[10000]"),
                               };
    // Three plural forms: one, a few (2 to 4, 22 to 24, ...), many.
    QTest::newRow("Polish") << "pl_PL.UTF-8"
                            << "pl"
                            << QStringList{
                                   QStringLiteral("B3=6,5"),
                                   QStringLiteral("B3 read=[liczba ruchów 6,5]"),
                                   QStringLiteral("knight read=[liczba ruchów 5,5]"),
                                   QStringLiteral("auto-play said=Ruchy automatyczne włączone, co 1 milisekundę"),
                                   QStringLiteral("stopped 1=Skoczek zatrzymał się na %1, odwiedzono 1 pole"),
                                   QStringLiteral("stopped 2=Skoczek zatrzymał się na %1, odwiedzono 2 pola"),
                                   QStringLiteral("stopped 5=Skoczek zatrzymał się na %1, odwiedzono 5 pól"),
                                   QStringLiteral("stopped 22=Skoczek zatrzymał się na %1, odwiedzono 22 pola"),
                                   QStringLiteral("auto-play 5=Ruchy automatyczne włączone, co 5 milisekund"),
                                   QStringLiteral("auto-play 22=Ruchy automatyczne włączone, co 22 milisekundy"),
                                   QStringLiteral("interval box=[10000]"),
                               };
    // A point, as Japanese writes it; one form for every count.
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << "ja"
                              << QStringList{
                                     QStringLiteral("B3=6.5"),
                                     QStringLiteral("B3 read=[移動可能数 6.5]"),
                                     QStringLiteral("knight read=[移動可能数 5.5]"),
                                     QStringLiteral("auto-play said=自動再生を開始、1 ミリ秒ごと"),
                                     QStringLiteral("stopped 1=ナイトは %1 で停止、1 マスを訪問済み"),
                                     QStringLiteral("stopped 22=ナイトは %1 で停止、22 マスを訪問済み"),
                                     QStringLiteral("interval box=[10000]"),
                                 };
}

void NumbersInLanguageTest::numbersAndCountsAreWrittenAsTheLanguageWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QLatin1String(kPrint), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QHash<QString, QString> printed;
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n')))
        printed.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));

    QCOMPARE(printed.value(QStringLiteral("language")), language);
    for (const QString& line : expected) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        QVERIFY2(printed.contains(key), qPrintable(key));
        if (value.startsWith(QLatin1Char('[')))
            QVERIFY2(printed[key].contains(value.mid(1, value.size() - 2)),
                     qPrintable(key + QLatin1String(": ") + printed[key]));
        else
            QCOMPARE(printed[key], value);
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kPrint))
        return PrintNumbers(argc, argv);
    QCoreApplication application(argc, argv);
    NumbersInLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "numbers_in_language_test.moc"
