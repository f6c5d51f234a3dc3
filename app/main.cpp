// Starts the game: the application, the main window with the settings and
// records kept from earlier runs, then the hidden options dialog, then the
// event loop until the main window is closed.
#include "Application.h"
#include "Language.h"
#include "ClockRandom.h"
#include "CommandLine.h"
#include "Play.h"
#include "Stores.h"
#include "WaylandExit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* NoDisplay =
    "Вельтиро: не удалось открыть дисплей. Запустите игру в графическом сеансе "
    "или под виртуальным дисплеем: xvfb-run veltiro";
constexpr const char* StartFailed = "Вельтиро: не удалось запустить игру: ";

// Messages Qt gives while the application connects to the display, held
// back so that a failed start prints one clear line instead of Qt's notes.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

// The one line that says why the start failed: no display, or else the
// first line Qt gave about the failure.
std::string failureLine(const QString& fatal)
{
    for (const auto& [type, message] : heldMessages)
        if (message.contains("could not connect to display", Qt::CaseInsensitive))
            return NoDisplay;
    QString cause = fatal;
    for (const auto& [type, message] : heldMessages)
        if (type >= QtWarningMsg) {
            cause = message;
            break;
        }
    return StartFailed + cause.section('\n', 0, 0).trimmed().toStdString();
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        const std::string line = failureLine(message);
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.emplace_back(type, message);
}

void releaseStartupMessages(QtMessageHandler handler)
{
    qInstallMessageHandler(handler);
    const QMessageLogContext noContext;
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, noContext, message);
    heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const auto status = cli::handleCommandLine(argc, argv))
        return *status;
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    releaseStartupMessages(previous);
    ui::WaylandExit waylandExit;  // ends the process once all below is gone

    ui::setUpApplication(app);
    ui::installTranslations(ui::systemLanguage());
    ui::SettingsStore settings(ui::SettingsStore::standardPath());
    ui::RecordsStore records(ui::RecordsStore::standardPath());
    game::ClockRandom random;
    return waylandExit.status(ui::play(random, settings, records));
}
