// What the application as a whole shows and where it keeps its files.
#pragma once

class QApplication;

namespace app {

// Gives the application its names (the plain "veltiro", after which its
// files are named), its version and its icon. No display name is set: the
// window system would append it to every window's caption. Under Qt's own
// styles, access keys are underlined only while Alt is held. Installs how
// the game's own widgets present themselves to a screen reader
// (Accessibility.h), before any of them is made.
void setUpApplication(QApplication& app);

}  // namespace app
