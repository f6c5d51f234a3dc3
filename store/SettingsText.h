// The settings file's text, read and changed by hand: an INI file, as
// QSettings writes it and players edit it. The game reads only its own keys
// in the general section and, when it saves, changes only their values:
// every other byte stays as it was, the comments, spacing and quotes on the
// game's own lines included.
//
// How the file reads:
// - Lines end with LF, CRLF or CR; a line that ends in a backslash goes on
//   in the next one. A quote never runs past the end of its line.
// - A line that starts with ';' or '#' is a comment, and ';' outside quotes
//   starts one at the end of a line.
// - "[General]" (in any case, "[general]" too) and the lines before any
//   section are the general section; "[%General]" is a section of its own,
//   as QSettings has it.
// - A key is read as QSettings reads it: "%73ide" is "side". The last of
//   several lines with one key wins; a save changes them all.
// - A value may stand in quotes; a backslash takes the next character as it
//   is.
// - An empty file, or one of blanks and comments, holds no settings.
// - A line that is none of these (no '=', a section without its ']') makes
//   the file damaged.
#pragma once

#include "KeptFile.h"
#include "Options.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace store {

struct SettingsReading {
    Verdict verdict = Verdict::Damaged;
    game::Options options;  // Good: the settings, defaults for the keys missing
    QString why;            // Damaged: why, in a sentence
    // Good: the value of "status-line" as it reads, if the file has the key.
    // The window's own choice, not the game's: a value it does not know
    // leaves the file good.
    std::optional<QByteArray> statusLine;
};

class SettingsText {
    Q_DECLARE_TR_FUNCTIONS(SettingsText)

public:
    static SettingsReading read(const QByteArray& bytes);
    // `bytes` with the game's keys set to `options`: each of the game's lines
    // gets its new value in place of the old; keys the file lacks are added
    // at the top of its general section, in the file's own line ends.
    static QByteArray withOptions(const QByteArray& bytes, const game::Options& options);
    // `bytes` with "status-line" set to "shown" or "hidden" in the same way,
    // every other key as it was.
    static QByteArray withStatusLine(const QByteArray& bytes, bool shown);
};

}  // namespace store
