// The settings, in QSettings' native format (an INI file on Linux). The
// last choice wins when copies of the game change them; keys the game does
// not know are kept, and a key that is missing takes its default.
#pragma once

#include "Options.h"
#include "StoredFile.h"

#include <QCoreApplication>
#include <QString>

namespace ui {

class SettingsStore final : public StoreProblems {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    explicit SettingsStore(QString path);
    // ~/.config/veltiro/veltiro.conf on Linux, from the application's names.
    static QString standardPath();
    const QString& path() const { return path_; }

    // The settings kept, or the defaults. A damaged file is set aside; a
    // newer version's file, one that cannot be read and anything that is not
    // a file are left as they are and never written.
    game::Options load();
    // Returns whether they were written.
    bool save(const game::Options& options);

private:
    enum class When { Loading, Saving };
    struct Found {
        enum class Kind { Nothing, Options, Refused } kind = Kind::Nothing;
        game::Options options;
    };
    Found examine(When when);
    Found damaged(const QString& why, When when);

    QString path_;
};

}  // namespace ui
