// Which translation the program chooses from the locale's variables, as a session sets them. Each
// row runs this program again in the row's environment, where it loads the translations as the
// program does and prints the language it has loaded: a translation that is built in is chosen
// however few of its texts are done yet.

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include "program/translations.h"

namespace {

// Set in the environment of the run that prints the language.
constexpr char kSayLanguage[] = "TOVREK_SAY_LANGUAGE";

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheTranslation_data();
    void choosesTheTranslation();
};

void LanguageChoiceTest::choosesTheTranslation_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");  // the translation's name, or empty for English

    QTest::newRow("LANG=pt_BR.UTF-8") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("LANGUAGE=pt_BR") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pt_BR"} << "pt_BR";
    QTest::newRow("LANGUAGE=pt, the likely territory") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pt"} << "pt_BR";
    // There is no European Portuguese, and Brazil's is not it.
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"LANG=pt_PT.UTF-8"} << QString();
    QTest::newRow("LANGUAGE=pt_PT:pt") << QStringList{"LANG=pt_PT.UTF-8", "LANGUAGE=pt_PT:pt"} << QString();
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
    QTest::newRow("LANGUAGE=zh_CN:en") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=zh_CN:en"} << "zh_CN";
    // Traditional Chinese is not Simplified.
    QTest::newRow("LANG=zh_TW.UTF-8") << QStringList{"LANG=zh_TW.UTF-8"} << QString();
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "ja";
    QTest::newRow("LANG=he_IL.UTF-8") << QStringList{"LANG=he_IL.UTF-8"} << "he";
    QTest::newRow("LANGUAGE=nl:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=nl:de"} << "nl";
    QTest::newRow("LANGUAGE=sv:pl, the first translated")
        << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=ru_RU.UTF-8", "LANGUAGE=sv:pl"} << "pl";
    QTest::newRow("LC_ALL=it_IT.UTF-8") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=it_IT.UTF-8"} << "it";
    QTest::newRow("LANG=ru_RU, no encoding") << QStringList{"LANG=ru_RU"} << "ru";
    QTest::newRow("LANG=sv_SE.UTF-8, no translation") << QStringList{"LANG=sv_SE.UTF-8"} << QString();
}

void LanguageChoiceTest::choosesTheTranslation()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QLatin1String(kSayLanguage), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), language);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kSayLanguage)) {
        // As the program does: before the application exists.
        tovrek::loadTranslations();
        QTextStream(stdout) << tovrek::translationLanguage() << '\n';
        return 0;
    }
    QCoreApplication app(argc, argv);
    LanguageChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_choice_test.moc"
