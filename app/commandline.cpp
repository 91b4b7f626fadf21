#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/quoting.h"
#include "app/terminaltext.h"
#include "board/commands.h"
#include "program/buildinfo.h"
#include "program/translations.h"

namespace tovrek {

namespace {

// What --help says; the options between the lines come from the parser.
const char kAbout[] = QT_TRANSLATE_NOOP("CommandLine",
                                        "Tovrek animates a knight's tour on an 8x8 chessboard by Warnsdorff's rule.");
const char kQtOptions[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Qt's own options, such as -platform NAME, -display HOST:N and -style NAME, are taken as well.");
const char kHint[] = QT_TRANSLATE_NOOP("CommandLine", "Try 'tovrek --help' for more information.");

// The column the keys' texts stand in, however short the key names: the seventh after the key's.
constexpr int kKeysColumn = 9;

QString commandLineText(const char* text)
{
    return translated("CommandLine", text);
}

// Qt's own command-line options, which QApplication takes out of the arguments: those read in
// QGuiApplicationPrivate::init, QApplicationPrivate::process_cmdline and the xcb platform's
// QXcbIntegration constructor (Qt 6.4 to 6.8; documented at
// https://doc.qt.io/qt-6/qguiapplication.html#supported-command-line-options). No public API lists
// them; the parser must know them, and which take a value, so that neither they nor their values
// read as unknown. A new option of Qt's must be added here.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "qmljsdebugger",      "style",         "stylesheet", "display",         "geometry",    "name",
    "visual",
};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};
// The few of them that Qt also reads as one argument, -style=NAME. The others it reads only with
// the value as the next argument (-platform NAME or --platform NAME): -platform=NAME is no option of
// Qt's, and Qt leaves it unread.
const char* const kQtJoinedValueOptions[] = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool lists(const char* const (&names)[N], QStringView name)
{
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* known) { return name == QLatin1String(known); });
}

QCommandLineOption qtOption(const char* name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Whether the whole text reached the stream.
bool print(FILE* stream, const QString& text)
{
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// --help and --version end with 0 only when their text was written: into a full disk or a closed
// output they say so and end with 1.
int printAnswer(const QString& text)
{
    if (print(stdout, text))
        return 0;
    const int error = errno;
    // The C library's description of the error is in the locale's language as the C library has it.
    std::fprintf(stderr, "%s\n",
                 commandLineText(QT_TRANSLATE_NOOP("CommandLine", "tovrek: cannot write to standard output: %1"))
                     .arg(error ? QString::fromLocal8Bit(std::strerror(error))
                                : commandLineText(QT_TRANSLATE_NOOP("CommandLine", "write error")))
                     .toLocal8Bit()
                     .constData());
    return 1;
}

// The parser's error, with the options it did not know quoted: Qt's error texts give them in full,
// however long, and as they are. QCommandLineParser translates its errors only through an
// application's translators (https://doc.qt.io/qt-6/qcommandlineparser.html#errorText), and the
// program parses before there is one, so they come in Qt's English; the value errors, which have
// no accessor of their own, are read from that English ("Missing value after '%1'.", the same from
// Qt 5.2 to 6.8) and said in Qt's words for the language. No Qt bug asks for an error code; one,
// or parsing once QApplication exists, would remove the regex.
QString parserError(const QCommandLineParser& parser)
{
    QStringList unknown;
    for (const QString& name : parser.unknownOptionNames())
        unknown << quoted(name);
    if (unknown.size() == 1)
        return qtText("QCommandLineParser", "Unknown option '%1'.").arg(unknown.constFirst());
    if (unknown.size() > 1)
        return qtText("QCommandLineParser", "Unknown options: %1.").arg(unknown.join(QLatin1String(", ")));
    static const QRegularExpression valueError(QStringLiteral(R"(^(Missing|Unexpected) value after '(.*)'\.$)"));
    const QRegularExpressionMatch match = valueError.match(parser.errorText());
    if (!match.hasMatch())
        return parser.errorText();
    return qtText("QCommandLineParser", match.captured(1) == QLatin1String("Missing") ? "Missing value after '%1'."
                                                                                      : "Unexpected value after '%1'.")
        .arg(match.captured(2));
}

// What the parser would take as a Qt option with its value after '=' although Qt does not (see
// kQtJoinedValueOptions): the platform checked for would then not be the one Qt starts.
std::optional<QString> joinedValueQtIgnores(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;  // the rest is no option to either
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // Qt, like the parser, reads --platform as -platform.
        const QStringView option = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        if (equals < 0) {
            if (lists(kQtValueOptions, option))
                ++i;  // its value, whatever it looks like
            continue;
        }
        const QStringView name = option.left(equals);
        if (lists(kQtValueOptions, name) && !lists(kQtJoinedValueOptions, name))
            return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "Qt does not take '%1'; write '-%2 %3'."))
                .arg(quoted(argument), name.toString(), quoted(option.mid(equals + 1).toString()));
    }
    return std::nullopt;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform offscreen); ours read both ways.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  commandLineText(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        commandLineText(QT_TRANSLATE_NOOP("CommandLine", "Shows the program's name and version and ends.")));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions)
        parser.addOption(qtOption(name, true));
    for (const char* name : kQtFlagOptions)
        parser.addOption(qtOption(name, false));

    CommandLine result;
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("tovrek: %1\n%2\n").arg(parserError(parser), commandLineText(kHint)));
        result.exitCode = 2;
        return result;
    }
    if (const auto ignored = joinedValueQtIgnores(arguments)) {
        print(stderr, QStringLiteral("tovrek: %1\n%2\n").arg(*ignored, commandLineText(kHint)));
        result.exitCode = 2;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("tovrek: %1\n%2\n")
                          .arg(commandLineText(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                                   .arg(quoted(parser.positionalArguments().constFirst())),
                               commandLineText(kHint)));
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        // The parser's usage line and option headings in Qt's words (the parser writes Qt's
        // English), and the options laid out as the keys are, in the terminal's columns.
        const QString usage = qtText("QCommandLineParser", "Usage: %1")
                                  .arg(QStringLiteral("tovrek ") + qtText("QCommandLineParser", "[options]"));
        const QString paragraphs[] = {
            usage + QLatin1Char('\n') + wrapped(commandLineText(kAbout)).join(QLatin1Char('\n')),
            qtText("QCommandLineParser", "Options:") + QLatin1Char('\n') +
                table({{QStringLiteral("-h, --help"), help.description()},
                       {QStringLiteral("-v, --version"), version.description()}}),
            wrapped(commandLineText(kQtOptions)).join(QLatin1Char('\n')),
            wrapped(commandLineText(QT_TRANSLATE_NOOP("CommandLine", "Keys of the main window:")))
                    .join(QLatin1Char('\n')) +
                QLatin1Char('\n') + table(keysHelp(), kKeysColumn)};
        QString text;
        for (const QString& paragraph : paragraphs)
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + paragraph +
                    (paragraph.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"));
        result.exitCode = printAnswer(text);
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = printAnswer(
            QStringLiteral("%1 %2\n").arg(QLatin1String(build::kProgramName), QLatin1String(TOVREK_VERSION)));
        return result;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

}  // namespace tovrek
