// What the application as a whole shows: its title and icon.
#pragma once

class QApplication;

namespace ui {

// Gives the application its title, the caption of every message box of
// the game, and its icon.
void setUpApplication(QApplication& app);

}  // namespace ui
