#include "CommandLine.h"

#include "ProgramInfo.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdio>

namespace cli {
namespace {

constexpr int Stop = 0;
constexpr int WrongUsage = 2;

// Options that QGuiApplication, QApplication and the X11 platform plugin take
// out of the arguments themselves. They are accepted here and left in place.
const char* const qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "style", "stylesheet", "display", "name", "visual", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

const char* const helpText =
    "Использование: veltiro [параметры]\n"
    "\n"
    "Вельтиро — крестики-нолики на поле 3 × 3.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help      показать эту справку и выйти\n"
    "  -v, --version   показать версию игры и выйти\n"
    "\n"
    "Принимаются и стандартные параметры Qt, например -platform ИМЯ,\n"
    "-display ДИСПЛЕЙ, -style СТИЛЬ, -geometry ШxВ+X+Y, -reverse.\n"
    "\n"
    "Подробнее: man 6 veltiro\n";

const char* const usageText =
    "Использование: veltiro [-h | --help] [-v | --version] [параметры Qt]\n"
    "Подробнее: veltiro --help\n";

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int wrongUsage(const QString& complaint)
{
    print(stderr, QStringLiteral("veltiro: %1\n").arg(complaint) + QString::fromUtf8(usageText));
    return WrongUsage;
}

// The name an argument gives to the parser: without its dashes and its "=value".
QString optionName(const QString& argument)
{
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

// QCommandLineParser's own error text is English; this says the same in
// Russian, naming the argument as it was typed.
int reportParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    QStringList options = arguments.mid(1);
    if (const auto end = options.indexOf(QStringLiteral("--")); end >= 0)
        options = options.first(end);
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString unknown = parser.unknownOptionNames().constFirst();
        for (const QString& argument : options)
            if (argument.startsWith(QLatin1Char('-')) && optionName(argument) == unknown)
                return wrongUsage(QStringLiteral("неизвестный параметр «%1»").arg(argument));
        return wrongUsage(QStringLiteral("неизвестный параметр «%1»").arg(unknown));
    }
    if (!options.isEmpty() && takesValue(optionName(options.constLast()))
        && !options.constLast().contains(QLatin1Char('=')))
        return wrongUsage(
            QStringLiteral("после параметра «%1» нужно значение").arg(options.constLast()));
    for (const QString& argument : options)
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('='))
            && !takesValue(optionName(argument)))
            return wrongUsage(QStringLiteral("параметр «%1» не принимает значения")
                                  .arg(argument.section(QLatin1Char('='), 0, 0)));
    return wrongUsage(QStringLiteral("неверная командная строка"));
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are single words after one dash, as in "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : qtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments))
        return reportParseError(parser, arguments);
    if (!parser.positionalArguments().isEmpty())
        return wrongUsage(
            QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        print(stdout, QString::fromUtf8(helpText));
        return Stop;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("veltiro %1\n").arg(QLatin1String(veltiro::Version)));
        return Stop;
    }
    return std::nullopt;
}

}  // namespace cli
