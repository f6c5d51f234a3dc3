// The game's command line: --help and --version, read before the
// application object exists so that both work without a display.
#pragma once

#include <optional>

namespace cli {

// Reads the arguments. Returns nothing when the game should start; the
// arguments are left as they are, and Qt's own options among them (-platform,
// -display, -style, -geometry, -reverse...) are taken by QApplication.
// Returns the exit status when the program should stop at once: 0 after
// printing the help or the version, 2 after a wrong option, which it reports
// in one line followed by the usage.
std::optional<int> handleCommandLine(int argc, const char* const* argv);

}  // namespace cli
