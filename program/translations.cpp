#include "program/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace tovrek {

namespace {

// The compiled translations are built into the program under this folder, one per language
// (tovrek_de.qm), so that a program run from its build tree finds them as an installed one does.
const QString kProgramTranslations = QStringLiteral(":/i18n/tovrek_%1.qm");
// English as the sources write it, but for the plural forms of the texts with a count.
const QString kEnglishPlurals = kProgramTranslations.arg(QLatin1String("en"));
// Qt's own, from the system (Debian's qt6-translations-l10n): only the base module's, which holds
// every text of Qt that the program shows.
const QString kQtTranslations = QStringLiteral("qtbase_%1");

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QCoreApplication* installedIn = nullptr;
};

Loaded& translations()
{
    static Loaded loaded;
    return loaded;
}

// The locale that decides the language of messages, as the C library reads it.
QByteArray messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isPlainCLocale(const QByteArray& locale)
{
    return locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX";
}

// The languages the user asks for, in their order of preference, as gettext reads them:
// LANGUAGE's list when it is set, else the messages locale alone. Each without its encoding or
// modifier ("pt_BR", "de").
QStringList wantedLanguages()
{
    const QByteArray list = qgetenv("LANGUAGE");
    QStringList wanted;
    for (const QString& entry :
         QString::fromLocal8Bit(list.isEmpty() ? messagesLocale() : list).split(QLatin1Char(':'))) {
        const QString name = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!name.isEmpty())
            wanted << name;
    }
    return wanted;
}

// The first of the user's languages that the program is translated into, or none where English
// comes first. The list is read here rather than from QLocale::uiLanguages(), which adds each
// language's likely territory ("pt-BR" after "pt-PT:pt") and, from Qt 6.7 on, the language alone
// after each name.
QString chosenLanguage()
{
    if (isPlainCLocale(messagesLocale()))
        return {};
    static const QRegularExpression withTerritory(QStringLiteral("^[a-z]{2,3}[-_]([A-Z]{2}|[0-9]{3})$"));
    QList<QLocale::Language> namedWithTerritory;
    for (const QString& wanted : wantedLanguages()) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // A translation for the language and territory ("pt_BR", "zh_CN") first, then one for the
        // language alone ("de"). A language named alone takes its likely territory's, which QLocale
        // fills in ("pt" finds pt_BR, "zh" zh_CN), unless the user named it with another territory
        // before ("pt_PT:pt" is English, as "pt_PT" is).
        const QString name = locale.name();
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        QStringList codes{language};
        if (withTerritory.match(wanted).hasMatch()) {
            codes.prepend(name);
            namedWithTerritory << locale.language();
        } else if (!namedWithTerritory.contains(locale.language())) {
            codes << name;
        }
        for (const QString& code : codes) {
            if (QFile::exists(kProgramTranslations.arg(code)))
                return code;
        }
    }
    return {};
}

QString translatedBy(const QTranslator* translator, const char* context, const char* text)
{
    const QString translation = translator ? translator->translate(context, text) : QString();
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

}  // namespace

void loadTranslations()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Loaded& loaded = translations();
    loaded.language = chosenLanguage();
    loaded.program = std::make_unique<QTranslator>();
    if (!loaded.language.isEmpty() && !loaded.program->load(kProgramTranslations.arg(loaded.language)))
        loaded.language.clear();
    if (loaded.language.isEmpty()) {
        if (!loaded.program->load(kEnglishPlurals))
            loaded.program.reset();
        return;
    }
    loaded.qt = std::make_unique<QTranslator>();
    if (!loaded.qt->load(kQtTranslations.arg(loaded.language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded.qt.reset();
}

QString translationLanguage()
{
    loadTranslations();
    return translations().language;
}

QLocale translationLocale()
{
    const QString language = translationLanguage();
    QLocale locale = language.isEmpty() ? QLocale::c() : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString translated(const char* context, const char* text)
{
    loadTranslations();
    return translatedBy(translations().program.get(), context, text);
}

QString qtText(const char* context, const char* text)
{
    loadTranslations();
    return translatedBy(translations().qt.get(), context, text);
}

QString qtButtonText(const char* text)
{
    return qtText("QPlatformTheme", text);
}

void installTranslations()
{
    loadTranslations();
    Loaded& loaded = translations();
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
