#pragma once
// The program's texts in the user's language, and Qt's own texts (its standard buttons, a text box's
// context menu, the names of keys) in the same language beside them.
//
// The language is chosen once, from the locale as gettext reads it (LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG): the first of the user's languages that the program is translated into, unless English
// comes first. A C or POSIX locale is English whatever LANGUAGE says, as it is for every other
// program. In English only the plural forms of the texts with a count are loaded ("1 millisecond",
// "2 milliseconds"), so that every other text stays the source's own.

#include <QLocale>
#include <QString>

namespace tovrek {

// Chooses the language and loads its translations, once. It may run before the application
// exists: the command line's texts are written before there is one.
void loadTranslations();

// The chosen language as its translation is named ("de", "pt_BR"), or an empty text for English.
QString translationLanguage();

// How the chosen language writes numbers ("6,5" in German, "6.5" in Japanese), without digit
// grouping; the C locale's, which is the program's own "6.5", for English.
QLocale translationLocale();

// One of the program's texts, in the chosen language, before the application exists as well as
// after. The translation tools find a text given here as a literal, and one marked elsewhere with
// QT_TRANSLATE_NOOP(context, text).
QString translated(const char* context, const char* text);

// A text of Qt's own, looked up in qtbase's translation for the chosen language by Qt's own
// context and source text: its name of a key ("QShortcut", "Space"), its command line's errors
// ("QCommandLineParser"). Qt offers no API for these texts but its translation files
// (https://code.qt.io/cgit/qt/qttranslations.git/tree/translations, qtbase_*.ts), whose
// contexts and texts are the class names and English of qtbase 6.4 to 6.8; a text Qt rewords
// there comes in English until the program follows it.
QString qtText(const char* context, const char* text);

// A standard button's caption ("OK", "Cancel") as Qt's own buttons have it in the chosen language:
// qtbase's "QPlatformTheme" context, which QPlatformTheme::defaultStandardButtonText reads
// (Qt 6.4 to 6.8).
QString qtButtonText(const char* text);

// Hands the translations to the application, for every tr() and for Qt's own texts. Loads them
// first if that has not been done.
void installTranslations();

}  // namespace tovrek
