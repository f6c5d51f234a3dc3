// Starts the game: the application, the main window, then the hidden
// options dialog, then the event loop until the main window is closed.
#include "Application.h"
#include "ClockRandom.h"
#include "CommandLine.h"
#include "Texts.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Messages Qt gives while the application connects to the display, held
// back so that a failed start prints one clear line instead of Qt's notes.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(texts::NoDisplay.size()),
                     texts::NoDisplay.data());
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

    ui::setUpApplication(app);
    game::ClockRandom random;
    TForm1 Form1(random);
    TOptions Options(&Form1);
    Form1.setOptions(&Options);
    Form1.show();
    return QApplication::exec();
}
