// The records, kept as a small JSON file that every copy of the game adds
// to: under the lock beside it, a copy reads the file again, adds what it
// played since its last write (game::merge) and writes the whole file anew in
// one step. Keys the game does not know, a newer version's, are kept. The
// file is written compactly, and never larger than the game reads back.
#pragma once

#include "KeptFile.h"
#include "Records.h"

#include <QCoreApplication>
#include <QString>

namespace store {

class RecordsStore final {
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)

public:
    explicit RecordsStore(QString path);
    // ~/.local/share/veltiro/veltiro/records.json on Linux.
    static QString standardPath();
    const QString& path() const { return file_.path(); }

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
    // The records the file holds now together with what `played` holds
    // beyond the records last kept, without writing; the game then carries
    // on from them. `played` when the file cannot be read.
    game::Records refresh(const game::Records& played);
    // Problems to tell the player about, as sentences.
    QStringList take() { return file_.take(); }

private:
    // Saves `played`, or resets when there is none.
    bool write(const game::Records* played);

    KeptFile file_;
    game::Records kept_;
};

}  // namespace store
