// Starts the game: the command line, the application, the stores of the
// settings and records kept from earlier runs, then one Play (Play.h) until
// its window is closed, and ends the process (WaylandExit.h). The records
// database is opened when first needed, not before the window shows.
#include "Application.h"
#include "ClockRandom.h"
#include "CommandLine.h"
#include "Language.h"
#include "Play.h"
#include "StartFailure.h"
#include "Stores.h"
#include "WaylandExit.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The lines a failed start may print, worded in advance.
start::Texts startTexts;

// Messages Qt gives while the application connects to the display, held
// back so that a failed start prints one clear line instead of Qt's notes.
std::vector<start::Message> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QByteArray line = start::failureLine(startTexts, heldMessages, message).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QString::fromLatin1(context.category ? context.category : ""), message});
}

void releaseStartupMessages(QtMessageHandler handler)
{
    qInstallMessageHandler(handler);
    const QMessageLogContext noContext;
    for (const auto& message : heldMessages)
        qt_message_output(message.type, noContext, message.text);
    heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const QString language = words::systemLanguage();
    cli::Reading reading;
    reading.qtArguments = arguments;
    if (argc > 1) {
        // A short-lived application for the translations of what the command
        // line prints, also without a display. It sees only the program's
        // name: Qt's options are for the application below. Without
        // arguments there is nothing to read, and the start stays quick.
        int nameOnly = 1;
        QCoreApplication early(nameOnly, argv);
        words::installTranslations(language);
        reading = cli::readCommandLine(arguments);
        if (reading.records)
            return cli::printRecords(store::Places::fromEnvironment());
    }
    if (reading.exitStatus)
        return *reading.exitStatus;
    // Loaded once: for the lines a failed start prints, then for the game.
    std::unique_ptr<QTranslator> translator = words::gameTranslator(language);
    startTexts = start::Texts::translatedBy(translator.get());

    std::vector<QByteArray> qtArguments;
    for (const QString& argument : reading.qtArguments)
        qtArguments.push_back(argument.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());

    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(qtArgc, qtArgv.data());
    releaseStartupMessages(previous);
    app::WaylandExit waylandExit;  // ends the process once all below is gone

    app::setUpApplication(app);
    words::installTranslations(language, std::move(translator));
    const store::Places places = store::Places::fromEnvironment();
    store::SettingsStore settings(places.settings);
    store::RecordsStore records(places.records, places.oldRecords);
    game::ClockRandom random;
    return waylandExit.status(app::play(random, settings, records));
}
