#include "Play.h"

#include "MainWindow.h"
#include "OptionsDialog.h"
#include "SessionEnd.h"
#include "Stores.h"

#include <QApplication>

#include <csignal>

namespace ui {

int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records)
{
    // A file size limit (ulimit -f) makes a write fail, as a full disk
    // does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // From here on a logout or Ctrl+C closes the windows, as the player would.
    const SessionEnd sessionEnd;
    // On the stack: the window outlives every modal loop it opens, however
    // the program is ended.
    MainWindow window(random, &settings, &records);
    OptionsDialog options(&window);
    window.setOptionsDialog(&options);
    window.show();
    const int status = QApplication::exec();
    // However the game was ended: what could not be written yet.
    window.keepPendingAtQuit();
    return status;
}

}  // namespace ui
