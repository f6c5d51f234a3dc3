/*
 * Sorts the program's arguments into three outcomes: a finished run with an exit status, a request
 * for the records, or an argument list for QApplication. readCommandLine first lets
 * QCommandLineParser check the whole line, with Qt's own options declared so that they pass, and
 * then rewrites the arguments itself. Complaints go through wrongUsage and requested text through
 * answer; both print and return an exit status. printRecords is a separate step for a caller that
 * has seen the records flag.
 */
#include "CommandLine.h"

#include "ProgramInfo.h"
#include "Stores.h"
#include "Wording.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdio>

namespace cli {
namespace {

// Never instantiated: it gives the free functions below a tr() with the translation context
// “CommandLine”.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int Stop = 0;
constexpr int NotWritten = 1;
// Shares 1 with NotWritten, so with --records only the line on the error stream tells the two
// failures apart.
constexpr int NoRecords = 1;
constexpr int WrongUsage = 2;

// Options that QGuiApplication, QApplication and the X11 platform plugin take
// out of the arguments themselves, as "-name value" or "--name value".
const char* const qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "style", "stylesheet", "display", "name", "visual", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// Returns whether all of `text` reached the stream.
bool print(std::FILE* stream, const QString& text)
{
    // Counted in UTF-8 bytes, as fwrite counts here: “×” is one character but two bytes. The flush
    // belongs to the test, since buffered text can fail as late as that.
    const QByteArray bytes = text.toUtf8();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

int wrongUsage(const QString& complaint)
{
    print(stderr, QStringLiteral("veltiro: %1\n").arg(complaint) +
                      CommandLine::tr("Usage: veltiro [-h | --help] [-v | --version] [--records] [Qt options]\n"
                                      "More: veltiro --help\n"));
    return WrongUsage;
}

// Prints what was asked for; a failed write (a full disk, a closed pipe) is
// an error, said on the error stream.
int answer(const QString& text, const QString& failure)
{
    if (print(stdout, text))
        return Stop;
    print(stderr, QStringLiteral("veltiro: %1\n").arg(failure));
    return NotWritten;
}

// The name an argument gives to the parser: without its dashes and its "=value".
QString optionName(const QString& argument)
{
    // “--style=fusion” loses two characters and gives “style”; “-style” loses one and gives the
    // same.
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

bool takesValue(const QString& name)
{
    for (const char* option : qtOptionsWithValue)
        if (name == QLatin1String(option))
            return true;
    return false;
}

// QCommandLineParser's own error text is English only; this says it in the
// player's language, naming the argument as it was typed.
int reportParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Leaves out the program's name and whatever follows “--”, which the parser takes as plain
    // arguments.
    QStringList options = arguments.mid(1);
    if (const auto end = options.indexOf(QStringLiteral("--")); end >= 0)
        options = options.first(end);
    if (!parser.unknownOptionNames().isEmpty()) {
        // The parser gives the bare name, so the typed form is looked up: for “--foo=1” it holds
        // “foo”, and the message quotes “--foo=1”.
        const QString unknown = parser.unknownOptionNames().constFirst();
        for (const QString& argument : options)
            if (argument.startsWith(QLatin1Char('-')) && optionName(argument) == unknown)
                return wrongUsage(CommandLine::tr("unknown option “%1”").arg(argument));
        return wrongUsage(CommandLine::tr("unknown option “%1”").arg(unknown));
    }
    // The parser takes whatever follows such an option as its value, so only the last argument can
    // lack one, as in “veltiro -style”.
    if (!options.isEmpty() && takesValue(optionName(options.constLast()))
        && !options.constLast().contains(QLatin1Char('=')))
        return wrongUsage(CommandLine::tr("the option “%1” needs a value").arg(options.constLast()));
    for (const QString& argument : options)
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('='))
            && !takesValue(optionName(argument)))
            return wrongUsage(CommandLine::tr("the option “%1” takes no value")
                                  .arg(argument.section(QLatin1Char('='), 0, 0)));
    return wrongUsage(CommandLine::tr("the command line is wrong"));
}

}  // namespace

Reading readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash, as in "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption records(QStringLiteral("records"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(records);
    // The value name makes the parser consume the next argument. Without it, “xcb” in “-platform
    // xcb” would be left over and refused as an extra argument.
    for (const char* name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : qtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() only reports failure, where process() would print its own text and exit. Errors come
    // before any request: “--help foo” is refused with status 2. After that help wins over
    // version, and version over records.
    if (!parser.parse(arguments))
        return {reportParseError(parser, arguments), {}, false};
    if (!parser.positionalArguments().isEmpty())
        return {wrongUsage(CommandLine::tr("an extra argument “%1”")
                               .arg(parser.positionalArguments().constFirst())),
                {}, false};
    if (parser.isSet(help))
        return {answer(CommandLine::tr("Usage: veltiro [options]\n"
                                       "\n"
                                       "Veltiro — noughts and crosses on a 3 × 3 board.\n"
                                       "\n"
                                       "Options:\n"
                                       "  -h, --help      show this help and exit\n"
                                       "  -v, --version   show the version of the game and exit\n"
                                       "  --records       show your records against the computer and exit\n"
                                       "\n"
                                       "Qt's standard options are accepted too, such as -platform NAME,\n"
                                       "-display DISPLAY, -style STYLE, -geometry WxH+X+Y, -reverse.\n"
                                       "\n"
                                       "More: man 6 veltiro\n"),
                       CommandLine::tr("the help could not be written out")),
                {}, false};
    if (parser.isSet(version))
        return {answer(QStringLiteral("veltiro %1\n").arg(QLatin1String(veltiro::Version)),
                       CommandLine::tr("the version could not be written out")),
                {}, false};
    if (parser.isSet(records))
        return {std::nullopt, {}, true};

    // Qt reads "-name value" for every option with a value, and "-name=value"
    // for a few only: each goes on as two arguments.
    Reading reading;
    reading.qtArguments << arguments.value(0);
    // Walks the arguments as typed, which keeps their order and repeats: “--style=fusion -reverse”
    // becomes “-style” “fusion” “-reverse”.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QString name = optionName(argument);
        if (!argument.startsWith(QLatin1Char('-')) || !takesValue(name)) {
            reading.qtArguments << argument;
        } else if (!argument.contains(QLatin1Char('='))) {
            // The increment steps over the value, so that one beginning with a dash, as in “-title
            // -x”, is not read as an option. parse() has already made sure that a value follows.
            reading.qtArguments << argument << arguments.value(++i);
        } else {
            // Keeps any further “=”: “-title=a=b” gives “a=b”.
            const QString value = argument.section(QLatin1Char('='), 1);
            // The parser accepts an empty value after “=”, so “-style=” is refused here, and the
            // list built so far is dropped.
            if (value.isEmpty())
                return {wrongUsage(CommandLine::tr("the option “%1” needs a value")
                                       .arg(argument.section(QLatin1Char('='), 0, 0))),
                        {}, false};
            reading.qtArguments << QLatin1Char('-') + name << value;
        }
    }
    return reading;
}

int printRecords(const store::Places& places)
{
    const auto reading = store::RecordsStore::readOnly(places.records, places.oldRecords);
    if (!reading.records) {
        print(stderr, QStringLiteral("veltiro: %1\n").arg(reading.problem));
        return NoRecords;
    }
    // A problem that comes together with records is only a notice: it goes to the error stream,
    // and the records are still printed and decide the status.
    if (!reading.problem.isEmpty())
        print(stderr, QStringLiteral("veltiro: %1\n").arg(reading.problem));
    return answer(Wording::recordsText(*reading.records), CommandLine::tr("the records could not be written out"));
}

}  // namespace cli
