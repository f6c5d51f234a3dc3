// The settings, in an INI file the player may edit (SettingsText). The game
// writes only the values of its own lines and keeps every other byte, under
// a kernel lock beside the file ("<file>.lock") that copies of the game take
// in turn. The last choice wins when copies of the game change them, and a
// key that is missing takes its default.
#pragma once

#include "KeptFile.h"
#include "Options.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace store {

class SettingsStore final {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    // An empty `path` (no usable home) keeps nothing, and says so once when
    // something is to be saved.
    explicit SettingsStore(QString path);
    const QString& path() const { return path_; }

    // The settings kept, or the defaults. A damaged file is set aside; a
    // newer version's file, one that cannot be read and anything that is not
    // a file are left as they are and never written.
    game::Options load();
    // Returns whether they were written. Settings that could not be written
    // now (another program held the lock, a full disk ...) are written at the
    // next save or by writePending().
    bool save(const game::Options& options);
    // Whether the status line is shown, as load() found it: the key
    // "status-line", "shown" or "hidden". Shown when the key is missing, and
    // when its value is another (which is told; the key stays as it is
    // until the choice is next saved).
    bool statusLineShown() const { return statusLineShown_; }
    // Keeps the choice on its own line, every other byte as it was; written
    // later as the settings are when it cannot be now. Returns whether it
    // was written.
    bool saveStatusLine(bool shown);
    // At quit: writes the settings (and the status line's choice) last
    // chosen, if they could not be written then, waiting at most `patience` for the lock, and says so
    // when it still could not. Returns whether nothing is left unwritten.
    bool writePending(std::chrono::milliseconds patience = PatienceAtQuit);
    // Problems to tell the player about, as sentences.
    QStringList take() { return std::exchange(problems_, {}); }

private:
    // Writes what is pending, under the lock, by `deadline`.
    bool write(Clock::time_point deadline);
    // Sets aside the damaged file found, telling why; returns whether it is
    // out of the way.
    bool setAsideDamaged(const Found& found, const QString& why, bool loading);
    void refuse(const QString& problem);
    // Tells a failed save, once until a save succeeds again.
    bool failed(const QString& problem);

    QString path_;
    QStringList problems_;
    // What is chosen but not yet written: the settings, the status line.
    std::optional<game::Options> pending_;
    std::optional<bool> pendingStatusLine_;
    bool statusLineShown_ = true;
    bool keptOff_ = false;  // the file is left as it is: never written
    bool failureTold_ = false;
    QString lastFailure_;  // why the last save failed, in words
};

}  // namespace store
