// Starts the game: the command line, the application, the main window with
// the settings and records kept from earlier runs, then the hidden options
// dialog, then the event loop until the main window is closed. The records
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

    const QString language = ui::systemLanguage();
    cli::Reading reading;
    reading.qtArguments = arguments;
    if (argc > 1) {
        // A short-lived application for the translations of what the command
        // line prints, also without a display. It sees only the program's
        // name: Qt's options are for the application below. Without
        // arguments there is nothing to read, and the start stays quick.
        int nameOnly = 1;
        QCoreApplication early(nameOnly, argv);
        ui::installTranslations(language);
        reading = cli::readCommandLine(arguments);
        if (reading.records)
            return cli::printRecords(store::Places::fromEnvironment());
    }
    if (reading.exitStatus)
        return *reading.exitStatus;
    startTexts = start::Texts::translatedBy(ui::gameTranslator(language).get());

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
    ui::WaylandExit waylandExit;  // ends the process once all below is gone

    ui::setUpApplication(app);
    ui::installTranslations(language);
    const store::Places places = store::Places::fromEnvironment();
    store::SettingsStore settings(places.settings);
    store::RecordsStore records(places.records, places.oldRecords);
    game::ClockRandom random;
    return waylandExit.status(ui::play(random, settings, records));
}
