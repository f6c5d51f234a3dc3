// The records against the computer, kept in an SQLite database that every
// copy of the game adds to. Each change (a round with the match it ended, a
// reset) is one short write transaction: it reads the one row of counts,
// adds the change by the game's own rules (game::apply) and writes the row
// back, under SQLite's lock, so copies add up by construction. SQLite's
// locks are kernel locks on the database itself and die with their holder;
// its transactions are whole or not at all under a crash or a full disk.
//
// The database is opened when first needed, and for one transaction at a
// time only, so a file replaced between two rounds is simply read anew.
// Where none exists yet it is made in one transaction that carries over the
// records of the game 0.8 ("records.json", never written again): two copies
// starting at once carry them over once.
//
// A change that cannot be written now (another program holds the lock past
// the game's patience, a full disk, a folder that cannot be written, a file
// size limit) stays pending in memory and goes with the next change, or at
// quit (writePending). A damaged database (SQLite finds it so, it fails its
// quick check, or its counts do not add up) is set aside byte for byte, its
// journal with it, and a new one holds what this copy last knew plus its
// pending changes. A newer version's database is read but never written.
// Anything but a regular file at the database's path is never opened.
//
// Schema, version 1 (PRAGMA user_version):
//   CREATE TABLE records (
//       id INTEGER PRIMARY KEY CHECK (id = 1),
//       rounds_played, player_wins, computer_wins, draws, longest_run,
//       current_run, matches_won, matches_lost
//           INTEGER NOT NULL CHECK (... BETWEEN 0 AND 2147483647));
// with at most one row; none means no records. The journal is SQLite's
// rollback journal (journal_mode DELETE, its default).
#pragma once

#include "KeptFile.h"
#include "Records.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace store {

class RecordsStore final {
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)

public:
    // `path` is the database, `oldPath` the records file of 0.8 to carry
    // over where no database exists yet (none when empty). An empty `path`
    // (no usable home) keeps nothing, and says so once.
    explicit RecordsStore(QString path, QString oldPath = {});
    const QString& path() const { return path_; }

    // What the database holds now, with this copy's pending changes on top:
    // what the records box shows. Opens the database (makes it, carrying the
    // old records over, where there is none) and writes what is pending.
    game::Records records();
    // Adds what one round changed, after the changes still pending. Returns
    // whether everything is written; otherwise it stays pending.
    bool add(const game::RecordsChange& change);
    // Empties the records, those other copies added included; changes
    // pending before it are dropped. Returns whether it is written;
    // otherwise it stays pending.
    bool resetRecords();
    // At quit: writes what is pending, waiting at most `patience` for
    // another program's lock, and says so when it could not. Returns whether
    // nothing is pending any more.
    bool writePending(std::chrono::milliseconds patience = PatienceAtQuit);
    bool hasPending() const { return resetPending_ || !pending_.empty(); }
    // Problems to tell the player about, as sentences.
    QStringList take() { return std::exchange(problems_, {}); }

    // What a database holds, read without writing anything (veltiro
    // --records): SQLite opens it read-only and nothing is carried over.
    // Where there is no database, the records of 0.8 are read. `problem`
    // says why there are no records to show, or, with records, a note.
    struct Reading {
        std::optional<game::Records> records;
        QString problem;
    };
    static Reading readOnly(const QString& path, const QString& oldPath,
                        std::chrono::milliseconds patience = PatienceAtQuit);

private:
    // One try at writing what is pending (nothing for a plain read) before
    // `deadline`; keeps what the database held, tells what went wrong.
    // `tell`: a failure is told (once, until a write succeeds again).
    bool tryWrite(Clock::time_point deadline, bool tell);
    bool failed(const QString& problem, bool tell);
    void refuse(const QString& problem);

    QString path_;
    QString oldPath_;
    game::Records known_;  // what the database held at this copy's last read or write
    bool resetPending_ = false;
    std::vector<game::RecordsChange> pending_;
    QStringList problems_;
    bool keptOff_ = false;  // never written: a newer version's, unreadable, not a file
    bool failureTold_ = false;
    QString lastFailure_;  // why the last write failed, in words
};

}  // namespace store
