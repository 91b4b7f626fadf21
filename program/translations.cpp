#include "program/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tovrek {

namespace {

// The compiled translations are built into the program under this folder, one per language
// (tovrek_de.qm), so that a program run from its build tree finds them as an installed one does.
const QString kProgramTranslations = QStringLiteral(":/i18n/tovrek_%1.qm");
// Qt's own, from the system (Debian's qt6-translations-l10n): only the base module's, which holds
// every text of Qt that the program shows.
const QString kQtTranslations = QStringLiteral("qtbase_%1");

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QCoreApplication* installedIn = nullptr;
};

Loaded& Translations()
{
    static Loaded loaded;
    return loaded;
}

// The locale that decides the language of messages, as the C library reads it.
QByteArray MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool IsPlainCLocale(const QByteArray& locale)
{
    return locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX";
}

// The user's languages in their order of preference: LANGUAGE's list when it is set, else the
// messages locale's language, each as Qt names it.
QString ChosenLanguage()
{
    if (IsPlainCLocale(MessagesLocale()))
        return {};
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // A translation for the language and territory ("pt_BR", "zh_CN") first, then one for the
        // language alone ("de"). QLocale fills in a language's likely territory, so that "pt"
        // and "zh" find theirs.
        const QString name = locale.name();
        for (const QString& code : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            if (QFile::exists(kProgramTranslations.arg(code)))
                return code;
        }
    }
    return {};
}

QString TranslatedBy(const QTranslator* translator, const char* context, const char* text)
{
    const QString translation = translator ? translator->translate(context, text) : QString();
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

}  // namespace

void LoadTranslations()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Loaded& loaded = Translations();
    loaded.language = ChosenLanguage();
    if (loaded.language.isEmpty())
        return;
    loaded.program = std::make_unique<QTranslator>();
    if (!loaded.program->load(kProgramTranslations.arg(loaded.language))) {
        loaded.program.reset();
        loaded.language.clear();
        return;
    }
    loaded.qt = std::make_unique<QTranslator>();
    if (!loaded.qt->load(kQtTranslations.arg(loaded.language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded.qt.reset();
}

QString TranslationLanguage()
{
    LoadTranslations();
    return Translations().language;
}

QString Translated(const char* context, const char* text)
{
    LoadTranslations();
    return TranslatedBy(Translations().program.get(), context, text);
}

QString QtText(const char* context, const char* text)
{
    LoadTranslations();
    return TranslatedBy(Translations().qt.get(), context, text);
}

QString QtButtonText(const char* text)
{
    return QtText("QPlatformTheme", text);
}

void InstallTranslations()
{
    LoadTranslations();
    Loaded& loaded = Translations();
    // A second application, made when the first could not run at the scale it was given, takes
    // them anew.
    if (!QCoreApplication::instance() || loaded.installedIn == QCoreApplication::instance())
        return;
    loaded.installedIn = QCoreApplication::instance();
    if (loaded.qt)
        QCoreApplication::installTranslator(loaded.qt.get());
    if (loaded.program)
        QCoreApplication::installTranslator(loaded.program.get());
}

}  // namespace tovrek
