#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#include "buildinfo.h"

namespace tovrek {

namespace {

// What --help says; the options between the lines come from the parser.
const char kAbout[] = "Tovrek animates a knight's tour on an 8x8 chessboard by Warnsdorff's rule.";
const char kQtOptions[] =
    "Qt's own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.";
const char kKeys[] = "Keys of the main window:\n"
                     "  Space  One Step: the knight makes one move\n"
                     "  Enter  Auto Go On / Auto Go Off: the knight moves by itself on a timer, or stops\n"
                     "  F2     New: starts the tour again\n"
                     "  F3     Options...: the start square and the timer's interval\n"
                     "  F1     About...: the About box\n";
const char kHint[] = "Try 'tovrek --help' for more information.";

// Qt's own command-line options (QGuiApplication, QApplication and the X11 platform), which
// QApplication takes out of the arguments. The parser must know them, and which take a value, so
// that neither they nor their values read as unknown.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "qmljsdebugger",      "style",         "stylesheet", "display",         "geometry",    "name",
    "visual",
};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};

QCommandLineOption QtOption(const char* name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void Print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform offscreen); ours read both ways.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's name and version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions)
        parser.addOption(QtOption(name, true));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QtOption(name, false));

    CommandLine result;
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("tovrek: %1\n%2\n").arg(parser.errorText(), QLatin1String(kHint)));
        result.exitCode = 2;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("tovrek: Unexpected argument '%1'.\n%2\n")
                          .arg(parser.positionalArguments().constFirst(), QLatin1String(kHint)));
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        QString options = parser.helpText();
        // The parser's usage line and its options, without the description it has none of.
        options = options.mid(options.indexOf(QLatin1String("Options:")));
        Print(stdout,
              QStringLiteral("Usage: tovrek [options]\n%1\n\n%2\n\n%3\n\n%4")
                  .arg(QLatin1String(kAbout), options.trimmed(), QLatin1String(kQtOptions), QLatin1String(kKeys)));
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(build::kProgramName), QLatin1String(TOVREK_VERSION)));
        result.exitCode = 0;
        return result;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

}  // namespace tovrek
