#include "Play.h"

#include "MainWindow.h"
#include "SessionEnd.h"
#include "Stores.h"

#include <QApplication>

namespace ui {

int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records)
{
    // From here on a logout or Ctrl+C closes the windows, as the player would.
    const SessionEnd sessionEnd;
    // On the stack: the window outlives every modal loop it opens, however
    // the program is ended.
    MainWindow window(random, &settings, &records);
    window.show();
    return QApplication::exec();
}

}  // namespace ui
