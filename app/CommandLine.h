// The game's command line: --help, --version and --records, read before the
// application object exists so that they work without a display.
#pragma once

#include <QStringList>

#include <optional>

namespace store {
struct Places;
}  // namespace store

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
    // --records: print the records (printRecords) and stop.
    bool records = false;
};

// Reads the arguments, the program's name first. Prints in the language
// installed in the application: one must exist.
Reading readCommandLine(const QStringList& arguments);

// veltiro --records: prints the records kept at `places` as the records box
// shows them, in the language installed, and returns 0; with none, zeros.
// A database that cannot be read, or a newer version's, is said in one line
// on the error stream, and 1 returned. Nothing is written: the database is
// opened read-only and nothing is carried over.
int printRecords(const store::Places& places);

}  // namespace cli
