// The records, kept as a small JSON file that every copy of the game adds
// to: under the lock beside it, a copy reads the file again, adds what it
// played since its last write (game::merge) and writes the whole file anew in
// one step. Keys the game does not know, a newer version's, are kept.
#pragma once

#include "Records.h"
#include "StoredFile.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

namespace ui {

class RecordsStore final : public StoreProblems {
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)

public:
    explicit RecordsStore(QString path);
    // ~/.local/share/veltiro/veltiro/records.json on Linux.
    static QString standardPath();
    const QString& path() const { return path_; }

    // The records kept, or none. A damaged file is set aside; a newer
    // version's file, one that cannot be read and anything that is not a
    // file are left as they are and never written.
    game::Records load();
    // Adds what `played` holds beyond the records last loaded or kept to
    // the file. Returns whether it was written; the game then carries on
    // from kept().
    bool save(const game::Records& played);
    // Empties the records in the file, those other copies added included.
    // Returns whether it was written.
    bool reset();
    // What the file held after the last load or save of this copy: its own
    // records together with those of other copies.
    const game::Records& kept() const { return kept_; }

private:
    enum class When { Loading, Saving };
    struct Found {
        enum class Kind {
            Nothing,  // no file, or a damaged one now set aside
            Records,
            Refused,  // left as it is: not to be written
        } kind = Kind::Nothing;
        game::Records records;
        QJsonObject object;  // the whole file, other keys included
    };
    Found examine(When when);
    // Saves `played`, or resets when there is none.
    bool write(const game::Records* played);
    Found damaged(const QString& why, When when);

    QString path_;
    game::Records kept_;
};

}  // namespace ui
