/*
 * Keeps the game's records in a one-row SQLite database and holds on to changes in memory until
 * they are stored. Saving goes through tryWrite, which applies a pending reset and then the
 * pending changes in one transaction (transact); a damaged database is set aside and replaced by
 * replaceDamaged. known_ is the last row the store knows of, and what the player is shown is
 * known_ with the pending changes on top. A busy or failed write leaves them pending for a later
 * try, while a database that must not be touched turns writing off through keptOff_.
 */
#include "RecordsStore.h"

#include "OldRecordsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <functional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

// Must change together with the user_version that CreateSchema sets: if the schema set 2 and this
// stayed 1, the game would take its own new database for a newer version's.
constexpr int SchemaVersion = 1;

// CHECK (id = 1) on the primary key keeps the table to one row, and 2147483647 is the largest
// 32-bit int, so each stored count fits its member. Run inside a transaction, the user_version
// belongs to it too, so table and version appear together or not at all.
constexpr char CreateSchema[] =
    "CREATE TABLE records ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " rounds_played INTEGER NOT NULL CHECK (rounds_played BETWEEN 0 AND 2147483647),"
    " player_wins INTEGER NOT NULL CHECK (player_wins BETWEEN 0 AND 2147483647),"
    " computer_wins INTEGER NOT NULL CHECK (computer_wins BETWEEN 0 AND 2147483647),"
    " draws INTEGER NOT NULL CHECK (draws BETWEEN 0 AND 2147483647),"
    " longest_run INTEGER NOT NULL CHECK (longest_run BETWEEN 0 AND 2147483647),"
    " current_run INTEGER NOT NULL CHECK (current_run BETWEEN 0 AND 2147483647),"
    " matches_won INTEGER NOT NULL CHECK (matches_won BETWEEN 0 AND 2147483647),"
    " matches_lost INTEGER NOT NULL CHECK (matches_lost BETWEEN 0 AND 2147483647));"
    "PRAGMA user_version = 1;";

// The order must be that of SelectRow and WriteRow, since values are matched by position: entry 0,
// rounds_played, is read from column 0 and bound to parameter 1.
constexpr std::array<std::pair<const char*, int game::Records::*>, 8> Columns{{
    {"rounds_played", &game::Records::roundsPlayed},
    {"player_wins", &game::Records::playerWins},
    {"computer_wins", &game::Records::computerWins},
    {"draws", &game::Records::draws},
    {"longest_run", &game::Records::longestRun},
    {"current_run", &game::Records::currentRun},
    {"matches_won", &game::Records::matchesWon},
    {"matches_lost", &game::Records::matchesLost},
}};

constexpr char SelectRow[] =
    "SELECT rounds_played, player_wins, computer_wins, draws, longest_run, current_run, matches_won,"
    " matches_lost FROM records WHERE id = 1";
constexpr char WriteRow[] =
    "INSERT OR REPLACE INTO records (id, rounds_played, player_wins, computer_wins, draws, longest_run,"
    " current_run, matches_won, matches_lost) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)";

// Every file SQLite opens is opened without waiting and must be a regular
// file (its folder, opened to sync it, aside): a named pipe put at the
// database's or its journal's path cannot block the game, and a device is
// never read.
int openWithoutWaiting(const char* path, int flags, int mode)
{
    // Without O_NONBLOCK, opening a named pipe for reading would wait until some program opens it
    // for writing; without O_NOCTTY, a terminal at the path could become the game's controlling
    // one.
    const int fd = ::open(path, flags | O_NONBLOCK | O_NOCTTY, static_cast<mode_t>(mode));
    if (fd < 0)
        return fd;
    struct stat status {};
    const bool fine = ::fstat(fd, &status) == 0 &&
                      (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) ||
                       (S_ISCHR(status.st_mode) && qstrcmp(path, "/dev/urandom") == 0));
    if (!fine) {
        ::close(fd);
        // Set after close, which may change errno. Database::failure looks for this very value to
        // tell that something other than a file stood at the path.
        errno = ENXIO;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void prepareSqlite()
{
    // Run once for the whole program and before the first connection: the default VFS is shared,
    // so the replaced "open" serves every later connection that uses it. xSetSystemCall exists
    // only from version 3 of the VFS structure, hence the check before it.
    static const bool prepared = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        return vfs && vfs->iVersion >= 3 &&
               vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openWithoutWaiting)) ==
                   SQLITE_OK;
    }();
    Q_ASSERT(prepared);
}

// Waits for another connection's lock until the deadline `data` points to.
int waitUntil(void* data, int)
{
    // SQLite calls this again and again while the lock is held: 1 means try once more, 0 makes the
    // step fail with SQLITE_BUSY. With 1 ms left it sleeps 1 ms and not 2; with a deadline already
    // past it gives up at once.
    const Clock::time_point deadline = *static_cast<const Clock::time_point*>(data);
    const Clock::time_point now = Clock::now();
    if (now >= deadline)
        return 0;
    std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(2), deadline - now));
    return 1;
}

// Finalizes on every way out; for a null statement, as after a failed prepare, that does nothing.
// Declared after its Database, a statement goes before the connection closes.
struct Statement {
    sqlite3_stmt* statement = nullptr;
    ~Statement() { sqlite3_finalize(statement); }
};

// How one transaction on the database went.
struct Attempt {
    // Missing comes only from a read, since a write makes the database. tryWrite leaves the
    // changes for a later try after Busy, Failed and Damaged, and stops writing after Newer,
    // NotAFile and Unreadable.
    enum class Outcome { Done, Missing, Busy, Failed, Damaged, Newer, NotAFile, Unreadable };
    Attempt() = default;
    Attempt(Outcome outcome_, QString why_) : outcome(outcome_), why(std::move(why_)) {}

    Outcome outcome = Outcome::Done;
    QString why;            // all but Done and Missing: why, in words
    game::Records row;      // Done: what the database holds now; Newer: when it could be read
    bool rowRead = false;
    QString carriedOver;    // Done, when the old records could not be carried over: why
    QString setAsideAs;     // Done, when a damaged database was set aside: where
};

QString damagedWords()
{
    return RecordsStore::tr("SQLite finds it damaged, or it is not a database.");
}

// The database a connection works on, with what it needs to say why a step
// failed.
class Database {
public:
    Database(QString path, Clock::time_point deadline) : path_(std::move(path)), deadline_(deadline) {}
    // Closing rolls back an open transaction, so a return from transact before its COMMIT leaves
    // the database as it was. A null handle is accepted.
    ~Database() { sqlite3_close_v2(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int open(int flags)
    {
        prepareSqlite();
        const int result = sqlite3_open_v2(encoded(path_).constData(), &db_, flags, nullptr);
        if (result != SQLITE_OK)
            return result;
        sqlite3_extended_result_codes(db_, 1);
        // SQLite keeps the pointer to deadline_ as long as the connection lives, so a Database
        // must stay where it was made; it can be neither copied nor moved.
        sqlite3_busy_handler(db_, &waitUntil, &deadline_);
        // A file from anywhere: no schema trusted to run functions, no
        // writing into the database's own structure.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        return SQLITE_OK;
    }
    sqlite3* handle() const { return db_; }
    int execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    int prepare(const char* sql, Statement* statement)
    {
        return sqlite3_prepare_v2(db_, sql, -1, &statement->statement, nullptr);
    }
    // A single integer that `sql` gives.
    int integer(const char* sql, sqlite3_int64* value)
    {
        Statement statement;
        int result = prepare(sql, &statement);
        // SQLITE_ROW is turned into SQLITE_OK, so callers compare with one value. A query that
        // gives no row ends in SQLITE_DONE, which they take as a failure, and `value` is left
        // alone.
        if (result == SQLITE_OK && (result = sqlite3_step(statement.statement)) == SQLITE_ROW) {
            *value = sqlite3_column_int64(statement.statement, 0);
            result = SQLITE_OK;
        }
        return result;
    }

    // What a failed step means for the records.
    Attempt failure(int result, bool existed) const
    {
        using Outcome = Attempt::Outcome;
        const int error = db_ ? sqlite3_system_errno(db_) : 0;
        const QString folder = QFileInfo(targetOf(path_)).absolutePath();
        // The low byte is the primary code: SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff is
        // 8, SQLITE_READONLY.
        switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: {
            struct stat status {};
            const bool found = ::stat(encoded(path_).constData(), &status) == 0;
            return {Outcome::Busy, found ? lockHolder(status.st_dev, status.st_ino) : StoredFileWords::tr("another program")};
        }
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {Outcome::Damaged, damagedWords()};
        case SQLITE_FULL: return {Outcome::Failed, StoredFileWords::systemError(ENOSPC)};
        case SQLITE_CANTOPEN:
            if (error == ENXIO) {
                // Something other than a file at the database's path, or at
                // its journal's (which SQLite opens beside it).
                if (const QString what = notAFile(path_); !what.isEmpty())
                    return {Outcome::NotAFile, what};
                const QString journal = targetOf(path_) + QStringLiteral("-journal");
                if (const QString what = notAFile(journal); !what.isEmpty())
                    return {Outcome::Failed,
                            RecordsStore::tr("in place of its journal “%1” there is %2").arg(native(journal), what)};
                return {Outcome::NotAFile, StoredFileWords::tr("something other than a file")};
            }
            // A database that could not be made, or a journal beside one
            // being written: the folder is at fault.
            if (!existed || (db_ && !sqlite3_get_autocommit(db_)))
                return {Outcome::Failed, error == EACCES || error == EPERM ? StoredFileWords::noPermissionToWriteIn(folder)
                                                                          : StoredFileWords::systemError(error)};
            // The file was there and no transaction was open, so the database itself could not be
            // opened. Unreadable makes tryWrite stop writing, where Failed would have it try
            // again.
            return {Outcome::Unreadable, error == EACCES ? StoredFileWords::noPermissionToRead()
                                                         : StoredFileWords::systemError(error)};
        case SQLITE_READONLY:
            // A read-only connection may not play back a journal left by an interrupted write; a
            // writing one does so when it next reads the file.
            if (result == SQLITE_READONLY_ROLLBACK)
                return {Outcome::Unreadable,
                        RecordsStore::tr("a change left unfinished must be undone first, which the game does the next "
                                         "time it keeps the records")};
            // Asked before access(), which also fails on a read-only file system and would lead to
            // the words about missing permission.
            if (error == EROFS)
                return {Outcome::Failed, StoredFileWords::systemError(EROFS)};
            // The file itself can be written, so what is refused is the journal SQLite must make
            // in its folder.
            if (result == SQLITE_READONLY_DIRECTORY || ::access(encoded(targetOf(path_)).constData(), W_OK) == 0)
                return {Outcome::Failed, StoredFileWords::noPermissionToWriteIn(folder)};
            return {Outcome::Failed, RecordsStore::tr("there is no permission to write it")};
        case SQLITE_PERM:
        case SQLITE_AUTH: return {Outcome::Failed, StoredFileWords::systemError(EPERM)};
        case SQLITE_IOERR:
            if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS)
                return {Outcome::Failed, StoredFileWords::systemError(error)};
            if (error == EACCES || error == EPERM)
                return {Outcome::Failed, StoredFileWords::noPermissionToWriteIn(folder)};
            return {Outcome::Failed, StoredFileWords::systemError(error ? error : EIO)};
        case SQLITE_NOMEM: return {Outcome::Failed, StoredFileWords::systemError(ENOMEM)};
        default: break;
        }
        return {Outcome::Failed, StoredFileWords::tr("the system reported “%1”").arg(QString::fromUtf8(sqlite3_errstr(result)))};
    }

    // Reads the row of counts; Damaged when it cannot be true.
    Attempt readRow(bool newer)
    {
        // With `newer` nothing counts as damage: a newer schema may differ, so whatever cannot be
        // read gives an Attempt with rowRead false and no complaint.
        Attempt attempt;
        Statement statement;
        int result = prepare(SelectRow, &statement);
        // SQLite reports a missing table or column as SQLITE_ERROR when the statement is prepared.
        // transact has by then seen user_version 1, so the table ought to be there and its absence
        // is damage.
        if (result != SQLITE_OK && !newer && (result & 0xff) == SQLITE_ERROR)
            return {Attempt::Outcome::Damaged, RecordsStore::tr("Its table of records is missing or incomplete.")};
        if (result != SQLITE_OK)
            return newer ? attempt : failure(result, true);
        result = sqlite3_step(statement.statement);
        if (result == SQLITE_DONE) {
            attempt.rowRead = true;
            return attempt;  // no row: no records
        }
        if (result != SQLITE_ROW)
            return newer ? Attempt{} : failure(result, true);
        for (int column = 0; column < static_cast<int>(Columns.size()); ++column) {
            const auto& [name, count] = Columns.at(static_cast<std::size_t>(column));
            const sqlite3_int64 value = sqlite3_column_int64(statement.statement, column);
            // The schema's CHECKs are not relied on, as the file may come from anywhere. The type
            // is tested too, because sqlite3_column_int64 turns the text "abc" into 0; 2147483648
            // is one past INT_MAX and is refused before the cast.
            if (sqlite3_column_type(statement.statement, column) != SQLITE_INTEGER || value < 0 || value > INT_MAX) {
                if (newer)
                    return {};
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.statement, column));
                return {Attempt::Outcome::Damaged,
                        RecordsStore::tr("The value “%2” of “%1” is not a whole number from 0 to %3.")
                            .arg(QLatin1String(name), StoredFileWords::shortened(text ? QString::fromUtf8(text)
                                                                                      : QStringLiteral("NULL")),
                                 QString::number(game::MaxCount))};
            }
            attempt.row.*count = static_cast<int>(value);
        }
        if (const QString why = OldRecordsFile::problem(attempt.row); !why.isEmpty())
            return newer ? Attempt{} : Attempt{Attempt::Outcome::Damaged, why};
        attempt.rowRead = true;
        return attempt;
    }

    int writeRow(const game::Records& row)
    {
        Statement statement;
        int result = prepare(WriteRow, &statement);
        for (int column = 0; result == SQLITE_OK && column < static_cast<int>(Columns.size()); ++column)
            result = sqlite3_bind_int(statement.statement, column + 1, row.*Columns.at(static_cast<std::size_t>(column)).second);
        if (result == SQLITE_OK)
            result = sqlite3_step(statement.statement);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

private:
    QString path_;
    Clock::time_point deadline_;
    sqlite3* db_ = nullptr;
};

// What the records of 0.8 at `oldPath` hold: none where there is no file,
// and none with why (in `why`) where they cannot be carried over.
game::Records oldRecords(const QString& oldPath, QString* why)
{
    // `why` is written only when the old records cannot be carried over, so callers take an empty
    // `why` as nothing to report.
    if (oldPath.isEmpty())
        return {};
    const Found found = readKept(oldPath, OldRecordsFile::Limit);
    switch (found.kind) {
    case Found::Kind::Nothing: return {};
    case Found::Kind::NotAFile: *why = RecordsStore::tr("In its place there is %1.").arg(found.why); return {};
    case Found::Kind::Unreadable: *why = RecordsStore::tr("It cannot be read: %1.").arg(found.why); return {};
    case Found::Kind::TooLarge: *why = StoredFileWords::tooLarge(OldRecordsFile::Limit); return {};
    case Found::Kind::File: break;
    }
    const RecordsReading reading = OldRecordsFile::read(found.bytes);
    switch (reading.verdict) {
    case Verdict::Good: return reading.records;
    case Verdict::Newer: *why = RecordsStore::tr("It was written by a newer version of the game."); return {};
    case Verdict::Damaged: *why = reading.why; return {};
    }
    return {};
}

// Whether the file at `path` is empty or starts as every SQLite database
// does; opened without waiting, and only its first bytes read.
bool startsAsADatabase(const QString& path)
{
    static constexpr char Header[] = "SQLite format 3";  // and its ending zero
    // This descriptor must be closed before the game's own connection locks the file: under POSIX,
    // closing any descriptor of a file drops all fcntl locks the process holds on it, and those
    // are the ones SQLite takes.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return true;  // SQLite says why
    struct stat status {};
    char start[sizeof Header] = {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const ssize_t got = regular ? ::read(fd, start, sizeof start) : 0;
    ::close(fd);
    // An empty file is a valid new database, and anything not regular is left for
    // openWithoutWaiting to judge. A file of 5 bytes gives got = 5 and not 16, so it is no
    // database.
    return !regular || got == 0 || (got == sizeof start && std::equal(start, start + sizeof start, Header));
}

using Change = std::function<void(game::Records&)>;

// One transaction on the database at `path`: with `write`, it is made where
// there is none (carrying over the records at `oldPath`), and `change`, when
// given, is added to its row; otherwise it is only read, never made nor
// written.
Attempt transact(const QString& path, bool write, Clock::time_point deadline, const Change& change,
                 const QString& oldPath)
{
    using Outcome = Attempt::Outcome;
    if (const QString what = notAFile(path); !what.isEmpty())
        return {Outcome::NotAFile, what};
    struct stat status {};
    const bool existed = ::stat(encoded(path).constData(), &status) == 0;
    // Without the right to search the folder it is unknown whether a database is there, so it must
    // not pass for a missing one.
    if (!existed && errno == EACCES)
        return {Outcome::Unreadable, StoredFileWords::noPermissionToOpenFolder(QFileInfo(path).absolutePath())};
    if (!existed && !write)
        return {Outcome::Missing, {}};
    if (!existed) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return {Outcome::Failed, StoredFileWords::folderCannotBeMade(folder)};
    } else if (!startsAsADatabase(path)) {
        // Judged before SQLite opens it: SQLite would drop a journal beside
        // it that it cannot play back, and the journal goes aside with it.
        return {Outcome::Damaged, damagedWords()};
    }

    Database db(path, deadline);
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (const int result = db.open(flags); result != SQLITE_OK)
        return db.failure(result, existed);
    // BEGIN IMMEDIATE takes the write lock before the row is read. If two copies both read 10
    // rounds and then each wrote 11, one round would be lost; this way the second waits and reads
    // 11.
    if (const int result = db.execute(write ? "BEGIN IMMEDIATE" : "BEGIN"); result != SQLITE_OK)
        return db.failure(result, true);

    // At open: SQLite's own quick check of the whole file.
    Statement check;
    // Run inside the transaction, whose lock keeps other writers from committing changes between
    // this check and the reads below. A first row saying "ok" means no fault was found; otherwise
    // it already names a problem, and the rest are not read.
    int result = db.prepare("PRAGMA quick_check", &check);
    if (result == SQLITE_OK && (result = sqlite3_step(check.statement)) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.statement, 0));
        if (qstrcmp(verdict, "ok") != 0)
            return {Outcome::Damaged, RecordsStore::tr("It fails SQLite's check of its pages.")};
        result = SQLITE_OK;
    }
    if (result != SQLITE_OK)
        return db.failure(result, true);

    sqlite3_int64 version = 0;
    if ((result = db.integer("PRAGMA user_version", &version)) != SQLITE_OK)
        return db.failure(result, true);
    Attempt attempt;
    if (version < 0)
        return {Outcome::Damaged, RecordsStore::tr("It is not a records database.")};
    if (version > SchemaVersion) {
        attempt = db.readRow(true);
        attempt.outcome = Outcome::Newer;
        return attempt;
    }
    // 0 is what a database has whose user_version was never set: one just made, or another
    // program's. The count of schema entries tells them apart, so a foreign file with 3 tables is
    // not written into.
    if (version == 0) {
        sqlite3_int64 objects = 0;
        if ((result = db.integer("SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK)
            return db.failure(result, true);
        if (objects > 0)
            return {Outcome::Damaged, RecordsStore::tr("It is not a records database.")};
        if (!write) {
            attempt.rowRead = true;
            return attempt;  // an empty file: no records yet
        }
        // Made now: with the records of 0.8, once.
        attempt.row = oldRecords(oldPath, &attempt.carriedOver);
        // Version, table and carried-over row are committed together. If a step fails, the version
        // is still 0 and the next try reads the old file again; once it has succeeded, this branch
        // is not entered any more.
        if ((result = db.execute(CreateSchema)) != SQLITE_OK || (result = db.writeRow(attempt.row)) != SQLITE_OK)
            return db.failure(result, true);
    } else {
        attempt = db.readRow(false);
        if (attempt.outcome != Outcome::Done)
            return attempt;
    }
    if (write && change) {
        change(attempt.row);
        if ((result = db.writeRow(attempt.row)) != SQLITE_OK)
            return db.failure(result, true);
    }
    // Can still fail, on a full disk or while a reader holds the file past the deadline. The
    // caller then keeps its changes pending, and closing the connection undoes the row.
    if ((result = db.execute("COMMIT")) != SQLITE_OK)
        return db.failure(result, true);
    attempt.rowRead = true;
    return attempt;
}

// The bytes of a new database holding `row`, made in memory.
QByteArray freshDatabase(const game::Records& row)
{
    Database db(QStringLiteral(":memory:"), Clock::now());
    if (db.open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY) != SQLITE_OK ||
        db.execute(CreateSchema) != SQLITE_OK || db.writeRow(row) != SQLITE_OK)
        return {};
    sqlite3_int64 size = 0;
    // With flag 0 SQLite hands over a copy that belongs to the caller and must go back through
    // sqlite3_free.
    unsigned char* bytes = sqlite3_serialize(db.handle(), "main", &size, 0);
    QByteArray image(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    return image;
}

// Sets the damaged database at `path` aside and puts a new one holding
// `known` with `change` in its place, under a lock (flock) on the damaged
// file itself: of copies that found it damaged at once, one replaces it, and
// the others then find the new one.
Attempt replaceDamaged(const QString& path, const QString& why, Clock::time_point deadline,
                       const game::Records& known, const Change& change)
{
    using Outcome = Attempt::Outcome;
    const QString target = targetOf(path);
    const bool throughLink = target != path;
    const int fd = ::open(encoded(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {Outcome::Failed, StoredFileWords::systemError(errno)};
    // Closing the descriptor also releases the flock, so the lock is held until the new database
    // is in place, or until an earlier return.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return {Outcome::NotAFile, notAFile(path)};
    // Tried every 2 ms, because a blocking flock has no time limit. On a local Linux file system
    // flock and the fcntl locks SQLite uses do not affect each other, so transact can work on the
    // file while this lock is held.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (Clock::now() >= deadline)
            return {Outcome::Busy, lockHolder(opened.st_dev, opened.st_ino)};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Judged again, the very file now locked: another copy may have put a
    // new database in its place meanwhile.
    struct stat there {};
    if (::stat(encoded(target).constData(), &there) != 0 || there.st_ino != opened.st_ino ||
        there.st_dev != opened.st_dev)
        return transact(path, true, deadline, change, {});
    // Judged without the change; only when the database proves sound is the change made, in a
    // transaction of its own, so it is applied once.
    if (const Attempt again = transact(path, true, deadline, nullptr, {}); again.outcome != Outcome::Damaged)
        return again.outcome == Outcome::Done ? transact(path, true, deadline, change, {}) : again;

    int error = 0;
    // With `stays` the damaged file keeps its place until replaceFile renames the new one over it.
    // There is thus no moment without a database, in which another copy would make an empty one.
    const QString aside = setAside(path, throughLink, true, &error);
    if (aside.isEmpty())
        return {Outcome::Failed, StoredFileWords::systemError(error)};
    // Its journal goes with it, under the name SQLite looks for beside it.
    const QByteArray journal = encoded(target + QStringLiteral("-journal"));
    // The journal must be gone before the new database arrives: SQLite would take one left beside
    // it for its own and could play old pages back into it.
    const QByteArray asideJournal = encoded(aside + QStringLiteral("-journal"));
    struct stat journalStatus {};
    if (::lstat(journal.constData(), &journalStatus) == 0 &&
        ::rename(journal.constData(), asideJournal.constData()) != 0) {
        // A rename fails across file systems, which can happen through a link: the journal lies
        // beside the target, the kept copy beside the link.
        QFile::copy(QFile::decodeName(journal), QFile::decodeName(asideJournal));
        ::unlink(journal.constData());
    }
    game::Records row = known;
    if (change)
        change(row);
    const QByteArray image = freshDatabase(row);
    if (image.isEmpty())
        return {Outcome::Failed, StoredFileWords::systemError(ENOMEM)};
    if (const int failure = replaceFile(path, image); failure != 0)
        return {Outcome::Failed, StoredFileWords::systemError(failure)};
    Attempt done;
    done.row = row;
    done.rowRead = true;
    done.setAsideAs = aside;
    done.why = why;
    return done;
}

}  // namespace

RecordsStore::RecordsStore(QString path, QString oldPath) : path_(std::move(path)), oldPath_(std::move(oldPath))
{
}

game::Records RecordsStore::records()
{
    // A write is tried even with nothing pending: this makes the database and carries the old
    // records over at the first look.
    const Clock::time_point deadline = Clock::now() + Patience;
    // Nothing pending: a failure to open it is no failed save, and not told.
    if (!tryWrite(deadline, hasPending()) && !keptOff_ && !path_.isEmpty()) {
        // Still what the database holds, where it can be read at all.
        const Reading reading = readOnly(path_, oldPath_, std::chrono::milliseconds(0));
        // The read was given no patience, as the try above may have used up all 250 ms. Where it
        // gives no records, known_ keeps its value.
        if (reading.records)
            known_ = *reading.records;
    }
    // Pending changes are not in known_ yet, so they are added to a copy for display. After a
    // successful write nothing is pending, and the copy equals known_.
    game::Records shown = resetPending_ ? game::Records{} : known_;
    for (const game::RecordsChange& change : pending_)
        game::apply(shown, change);
    return shown;
}

bool RecordsStore::add(const game::RecordsChange& change)
{
    // Kept in memory also where the database is never written: the records
    // box shows this game's rounds all the same.
    pending_.push_back(change);
    return tryWrite(Clock::now() + Patience, true);
}

bool RecordsStore::resetRecords()
{
    // Changes made before the reset are dropped, as it would wipe them; later ones queue behind
    // it, and tryWrite keeps that order.
    resetPending_ = true;
    pending_.clear();
    return tryWrite(Clock::now() + Patience, true);
}

bool RecordsStore::writePending(std::chrono::milliseconds patience)
{
    if (!hasPending() || keptOff_)
        return !hasPending();
    if (tryWrite(Clock::now() + patience, false))
        return true;
    problems_ << tr("The last rounds of this game could not be added to the records in “%1”: %2.")
                     .arg(native(path_), lastFailure_);
    return false;
}

bool RecordsStore::tryWrite(Clock::time_point deadline, bool tell)
{
    using Outcome = Attempt::Outcome;
    if (keptOff_)
        return false;
    if (path_.isEmpty()) {
        lastFailure_ = tr("there is no home folder to keep them in (HOME is not set to an absolute path)");
        return failed(tr("The records are not kept: %1.").arg(lastFailure_), tell);
    }
    const bool reset = resetPending_;
    const std::vector<game::RecordsChange> changes = pending_;
    // Works on whichever row it is handed: the database's own, or known_ when a damaged one is
    // replaced. A transaction that fails is rolled back, so running this again later does not
    // count a round twice.
    const Change change = [&](game::Records& row) {
        if (reset)
            row = {};
        for (const game::RecordsChange& one : changes)
            game::apply(row, one);
    };
    const bool changing = reset || !changes.empty();
    Attempt attempt = transact(path_, true, deadline, changing ? change : Change(), oldPath_);
    if (attempt.outcome == Outcome::Damaged) {
        const QString why = attempt.why;
        attempt = replaceDamaged(path_, why, deadline, known_, change);
        if (attempt.outcome == Outcome::Damaged)
            attempt.why = why;
    }
    const QString file = native(path_);
    switch (attempt.outcome) {
    case Outcome::Done:
    case Outcome::Missing:
        // The row now includes the pending changes, so they must be cleared along with it, or
        // records() would add them again. failureTold_ is cleared so that a later failure is told
        // anew.
        known_ = attempt.row;
        resetPending_ = false;
        pending_.clear();
        failureTold_ = false;
        if (!attempt.carriedOver.isEmpty())
            problems_ << tr("The records of the earlier version in “%1” could not be carried over. %2 The file "
                            "stays as it is; the records start anew.")
                             .arg(native(oldPath_), attempt.carriedOver);
        if (!attempt.setAsideAs.isEmpty())
            problems_ << tr("The records database “%1” is damaged. %2 It has been kept as “%3”; the records "
                            "this game knew take its place.")
                             .arg(file, attempt.why, native(attempt.setAsideAs));
        return true;
    case Outcome::Busy:
        lastFailure_ = tr("%1 kept the database locked").arg(attempt.why);
        return failed(tr("The records could not be saved to “%1” just now: %2 kept the database locked. The "
                         "game goes on and keeps its rounds; they are added at the next change or when the "
                         "game is closed.")
                          .arg(file, attempt.why),
                      tell);
    case Outcome::Failed:
        lastFailure_ = attempt.why;
        return failed(tr("The records could not be saved to “%1” just now: %2. The game goes on and keeps "
                         "its rounds; they are added as soon as that can be done, at the latest when the "
                         "game is closed.")
                          .arg(file, attempt.why),
                      tell);
    case Outcome::Damaged:
        lastFailure_ = attempt.why;
        return failed(tr("The records database “%1” is damaged. %2 It could not be set aside just now; the "
                         "game keeps its rounds and tries again at the next change.")
                          .arg(file, attempt.why),
                      tell);
    case Outcome::Newer:
        if (attempt.rowRead)
            known_ = attempt.row;
        refuse(tr("The records database “%1” was written by a newer version of the game. It is read but "
                  "never changed; the records of this game are not kept.")
                   .arg(file));
        return false;
    case Outcome::NotAFile:
        refuse(tr("In place of the records database “%1” there is %2. It stays as it is; the records of this "
                  "game are not kept.")
                   .arg(file, attempt.why));
        return false;
    case Outcome::Unreadable:
        refuse(tr("The records database “%1” cannot be read: %2. It stays as it is; the records of this game "
                  "are not kept.")
                   .arg(file, attempt.why));
        return false;
    }
    return false;
}

bool RecordsStore::failed(const QString& problem, bool tell)
{
    // The flag is set only when `tell` is true: a quiet failure does not use it up. The first
    // failure told is reported and the next ones are not, until a write succeeds.
    if (tell && !std::exchange(failureTold_, true))
        problems_ << problem;
    return false;
}

void RecordsStore::refuse(const QString& problem)
{
    // Nothing here clears this again: tryWrite returns at once from now on, so the message is
    // given once.
    keptOff_ = true;
    problems_ << problem;
}

RecordsStore::Reading RecordsStore::readOnly(const QString& path, const QString& oldPath,
                                         std::chrono::milliseconds patience)
{
    using Outcome = Attempt::Outcome;
    if (path.isEmpty())
        return {std::nullopt, tr("There is no home folder to keep the records in (HOME is not set to an "
                                 "absolute path).")};
    const Attempt attempt = transact(path, false, Clock::now() + patience, nullptr, {});
    const QString file = native(path);
    switch (attempt.outcome) {
    case Outcome::Done: return {attempt.row, {}};
    // The database is not made yet, so the old file's records are given, as they would be carried
    // over. When they cannot be read, the counts are empty and the reason goes with them.
    case Outcome::Missing: {
        QString why;
        const game::Records old = oldRecords(oldPath, &why);
        if (!why.isEmpty())
            return {old, tr("The records of the earlier version in “%1” cannot be read. %2").arg(native(oldPath), why)};
        return {old, {}};
    }
    case Outcome::Busy:
        return {std::nullopt, tr("The records database “%1” cannot be read just now: %2 keeps it locked.")
                                  .arg(file, attempt.why)};
    case Outcome::Failed:
    case Outcome::Unreadable:
        return {std::nullopt, tr("The records database “%1” cannot be read: %2.").arg(file, attempt.why)};
    case Outcome::Damaged:
        return {std::nullopt, tr("The records database “%1” is damaged. %2").arg(file, attempt.why)};
    case Outcome::Newer:
        return {std::nullopt, tr("The records database “%1” was written by a newer version of the game.").arg(file)};
    case Outcome::NotAFile:
        return {std::nullopt, tr("In place of the records database “%1” there is %2.").arg(file, attempt.why)};
    }
    return {};
}

}  // namespace store
