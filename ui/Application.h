// What the application as a whole shows and where it keeps its files.
#pragma once

class QApplication;

namespace ui {

// Gives the application its names (the plain "veltiro" for its files, the
// title "Вельтиро" for message boxes), its version and its icon.
void setUpApplication(QApplication& app);

}  // namespace ui
