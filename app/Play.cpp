#include "Play.h"

#include "SessionEnd.h"
#include "Stores.h"

#include <QApplication>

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
    return status;
}

int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records)
{
    const SessionEnd sessionEnd;
    Play current(random, &settings, &records);
    return current.run();
}

}  // namespace app
