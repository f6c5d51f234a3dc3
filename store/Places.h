// Where the game keeps its files, found from the environment by the XDG base
// directory rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME when they hold an
// absolute path, otherwise ~/.config and ~/.local/share. A relative value is
// ignored, as the rules say, so the files never land under whatever folder
// the game was started from. With no usable home (HOME unset, empty or
// relative) and no absolute XDG value, a place is empty: nothing is kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace store {

struct Places {
    QString settings;     // <config>/veltiro/veltiro.conf
    QString records;      // <data>/veltiro/veltiro/records.sqlite
    QString oldRecords;   // <data>/veltiro/veltiro/records.json, the records of 0.8, read only

    // From the process's environment.
    static Places fromEnvironment();
    // From the environment `variable` gives (an empty value for one unset).
    static Places from(const std::function<QByteArray(const char*)>& variable);
};

}  // namespace store
