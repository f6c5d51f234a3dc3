// The game's command line: --help and --version, read before the
// application object exists so that both work without a display.
#pragma once

#include <QStringList>

#include <optional>

namespace cli {

// What the command line asks for.
struct Reading {
    // Set when the program should stop at once: 0 after printing the help or
    // the version, 1 when that could not be written out, 2 after a wrong
    // option, reported in one line followed by the usage.
    std::optional<int> exitStatus;
    // Otherwise the arguments for QApplication. Qt's own options (-platform,
    // -display, -style, -geometry, -reverse...) are there in the form Qt
    // reads: "-platform=x" and "--platform=x" become "-platform" "x".
    QStringList qtArguments;
};

// Reads the arguments, the program's name first. Prints in the language
// installed in the application: one must exist.
Reading readCommandLine(const QStringList& arguments);

}  // namespace cli
