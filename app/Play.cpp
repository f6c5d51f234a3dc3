#include "Play.h"

#include "SessionEnd.h"
#include "Stores.h"

#include <QApplication>

#include <csignal>

namespace app {

Play::Play(game::RandomSource& random, store::SettingsStore* settings, store::RecordsStore* records)
    : window_(settings, records), game_(window_.view(), random)
{
    // The options dialog is built when first opened, not here.
    window_.play(game_);
}

Play::~Play() = default;

int Play::run()
{
    window_.show();
    const int status = QApplication::exec();
    // Closed already, unless the application quit: then what is open over
    // the window closes with it, and the round it ended still counts.
    window_.close();
    // However the game was ended: what could not be written yet.
    window_.keepPendingAtQuit();
    return status;
}

int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records)
{
    // A file size limit (ulimit -f) makes a write fail, as a full disk
    // does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // From here on a logout or Ctrl+C closes the windows, as the player would.
    const SessionEnd sessionEnd;
    Play current(random, &settings, &records);
    return current.run();
}

}  // namespace app
