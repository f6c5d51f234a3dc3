// The settings, in QSettings' native format (an INI file on Linux), read by
// QSettings. The game writes only its own lines of the file and keeps every
// other byte as it was, so keys and comments it does not know survive. The
// last choice wins when copies of the game change them, and a key that is
// missing takes its default.
#pragma once

#include "KeptFile.h"
#include "Options.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <utility>

namespace store {

class SettingsStore final {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    explicit SettingsStore(QString path);
    // ~/.config/veltiro/veltiro.conf on Linux, from the application's names.
    static QString standardPath();
    const QString& path() const { return file_.path(); }

    // The settings kept, or the defaults. A damaged file is set aside; a
    // newer version's file, one that cannot be read and anything that is not
    // a file are left as they are and never written.
    game::Options load();
    // Returns whether they were written.
    bool save(const game::Options& options);

    // Whether the status line is shown, as load() found it: the key
    // "status-line", "shown" or "hidden". Shown when the key is missing, and
    // when its value is another (which is told; the key stays as it is
    // until the choice is next saved).
    bool statusLineShown() const { return statusLineShown_; }
    // Keeps the choice on its own line, every other byte as it was. Returns
    // whether it was written.
    bool saveStatusLine(bool shown);

    // Problems to tell the player about, as sentences.
    QStringList take() { return file_.take() + std::exchange(problems_, {}); }

private:
    auto parser() const;

    KeptFile file_;
    bool statusLineShown_ = true;
    QStringList problems_;
};

}  // namespace store
