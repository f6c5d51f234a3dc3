// Where the settings and records are kept between runs. Both are written
// atomically, so a crash or a second copy of the game never leaves half a
// file. A damaged file is set aside under a new name beside it and reported,
// never overwritten; a folder that cannot be written is reported once and
// the game plays on.
#pragma once

#include "Options.h"
#include "Records.h"

#include <QString>
#include <QStringList>

namespace ui {

// Problems to tell the player about, as sentences; each store reports a
// failure to write only once.
class StoreProblems {
public:
    QStringList take();

protected:
    void report(const QString& problem) { problems_ << problem; }
    // Renames a damaged file aside; returns the new name, or an empty
    // string when it could not be moved (then it must not be written over).
    static QString setAside(const QString& path);

    QStringList problems_;
    bool writeFailureReported_ = false;
    bool keepOff_ = false;  // a damaged file could not be set aside: leave it be
};

// The settings, in QSettings' native format (an INI file on Linux).
class SettingsStore final : public StoreProblems {
public:
    explicit SettingsStore(QString path);
    // ~/.config/veltiro/veltiro.conf on Linux, from the application's names.
    static QString standardPath();
    const QString& path() const { return path_; }

    // The settings kept, or the defaults when there are none or they are damaged.
    game::Options load();
    // Returns whether they were written.
    bool save(const game::Options& options);

private:
    QString path_;
};

// The records, as a small JSON file.
class RecordsStore final : public StoreProblems {
public:
    explicit RecordsStore(QString path);
    // ~/.local/share/veltiro/veltiro/records.json on Linux.
    static QString standardPath();
    const QString& path() const { return path_; }

    game::Records load();
    bool save(const game::Records& records);

private:
    QString path_;
};

}  // namespace ui
