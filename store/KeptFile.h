// The files the game keeps, on the system's own calls: every file and lock
// is opened once, without waiting (a named pipe there never blocks the game),
// and judged by what was opened (fstat), so nothing can change between a
// check and its use. A file is read within a size limit, written whole in
// one step (a new file beside it, synced, renamed over it; through a
// symbolic link, over the link's target, so the link stays), and set aside
// under a new name only when it is damaged. Locks are kernel locks (flock)
// on an opened lock file: they die with the program that holds them, so no
// stale lock can stay behind.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <chrono>

#include <sys/types.h>

namespace store {

using Clock = std::chrono::steady_clock;

// What a reader makes of a kept file's bytes.
enum class Verdict {
    Good,
    Newer,    // a newer version's file: left as it is, never written
    Damaged,  // set aside; a sentence says why
};

// The longest the game waits for a lock another program holds before it
// gives up for now. A copy of the game holds one for a few milliseconds
// (one small write and its sync); longer means a stopped or stuck program,
// and the window must not freeze on it.
inline constexpr std::chrono::milliseconds Patience{250};
// At quit nothing freezes any more: what is pending gets longer.
inline constexpr std::chrono::milliseconds PatienceAtQuit{1000};

// `path` as the player's system writes it, for messages.
QString native(const QString& path);
// `path` as the system's calls take it.
QByteArray encoded(const QString& path);

// Words shared by both stores.
class StoredFileWords {
    Q_DECLARE_TR_FUNCTIONS(StoredFileWords)

public:
    static QString empty();
    // What the system said when a file could not be written, read or
    // opened (an errno), in words.
    static QString systemError(int error);
    static QString readError();
    static QString noPermissionToRead();
    static QString noPermissionToOpenFolder(const QString& folder);
    static QString noPermissionToWriteIn(const QString& folder);
    static QString folderCannotBeMade(const QString& folder);
    static QString tooLarge(qint64 limit);
    static QString unknownFormat(const QString& format);
    // A stored value as the player would type it, cut short when long.
    static QString shortened(const QString& value);
};

// What was found at a kept file's path.
struct Found {
    enum class Kind {
        Nothing,     // no file there
        File,        // a regular file, or a link to one, read whole
        NotAFile,    // `why` says what stands there
        Unreadable,  // `why` says why
        TooLarge,    // past the limit
    };
    Kind kind = Kind::Nothing;
    QByteArray bytes;
    QString why;
    bool throughLink = false;  // reached through a symbolic link
    dev_t device = 0;          // File and TooLarge: which file it was
    ino_t inode = 0;
};

// Reads the file at `path`, at most `limit` bytes of it. Anything but a
// regular file is named and never read.
Found readKept(const QString& path, qint64 limit);

// What stands at `path`, in words, when it is not a regular file (nor a link
// to one); empty otherwise, and when nothing is there.
QString notAFile(const QString& path);

// The file that `path` names: the target of a symbolic link, followed to
// its end, or `path` itself.
QString targetOf(const QString& path);

// Writes `bytes` in place of the file at `path` (of its target, when `path`
// is a link) in one step, keeping its permissions. Returns 0, or the errno
// of the step that failed; the file is then as it was.
int replaceFile(const QString& path, const QByteArray& bytes);

// Keeps the damaged file at `path` beside it, byte for byte, as
// "<path>.damaged-<date>-<time>". A file of its own is renamed, unless
// `stays` (then linked, or copied): the caller replaces it. A file reached
// through a link is copied: the link and its target stay, and the caller
// writes through the link. Returns where it was kept, or an empty string and
// the errno in `error`.
QString setAside(const QString& path, bool throughLink, bool stays, int* error);

// Who holds a lock on the file (`device`, `inode`), as the system lists its
// locks: "another copy of the game (process 123)", "the program “sqlite3”
// (process 123)", or "another program" when it does not say.
QString lockHolder(dev_t device, ino_t inode);

// A kernel lock (flock) on the lock file `lockPath`, taken when made and
// released when destroyed or when the program ends. It waits for another
// holder until `deadline` at most. The lock file is never removed: a
// program that removes it (the game 0.8 did) is noticed, and the lock taken
// again on the file that is there now.
class FileLock {
public:
    enum class State { Held, Busy, Failed };

    FileLock(const QString& lockPath, Clock::time_point deadline, bool makeFolder);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    // Busy: who holds it; Failed: why it could not be taken.
    const QString& why() const { return why_; }

private:
    State state_ = State::Failed;
    QString why_;
    int fd_ = -1;
};

}  // namespace store
