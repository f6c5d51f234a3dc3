/*
 * Reads, replaces, sets aside and locks files through Linux system calls, and words failures for
 * the user. readKept looks at a path before opening it, then returns its bytes or the kind of
 * obstacle. replaceFile writes a temporary file beside the target and renames it over; setAside
 * renames, links or copies a file to a stamped name. FileLock holds a flock on its lock file from
 * constructor to destructor, and asks lockHolder who has it when the deadline passes. The helpers
 * that write or copy report an errno value, 0 meaning success, which StoredFileWords::systemError
 * can put into words.
 */
#include "KeptFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace store {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

namespace {

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, so the destructor closes nothing. replaceFile needs this to see the
    // result of close itself, and FileLock to keep the descriptor open beyond the scope.
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// What a file of this mode is, in words, when it is not a regular file.
QString kindOf(mode_t mode)
{
    // An empty string stands for a regular file; callers test isEmpty() to tell whether something
    // else is in the way.
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return StoredFileWords::tr("a folder");
    if (S_ISFIFO(mode))
        return StoredFileWords::tr("a named pipe");
    if (S_ISSOCK(mode))
        return StoredFileWords::tr("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return StoredFileWords::tr("a device");
    return StoredFileWords::tr("something other than a file");
}

QString linkToNothing(const QString& path)
{
    return StoredFileWords::tr("a link to “%1”, which does not exist").arg(native(QFileInfo(path).symLinkTarget()));
}

// Writes all of `bytes` to `fd`; returns 0 or the errno.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than it was offered. If 10 are offered and 4 taken, the next
        // turn starts at offset 4 with 6 left.
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return 0;
}

// Creates a file of its own beside `path` ("<folder>/.<name>.<n>"), for
// writing; returns its descriptor, or -1 with errno set.
int createBeside(const QString& path, QString* created)
{
    // The new file goes into the target's own folder because rename cannot cross file systems. For
    // “/d/save” in process 321 the first name tried is “/d/.save.321-1”; the counter runs on
    // across calls.
    const QFileInfo info(path);
    static unsigned counter = 0;
    for (int tries = 0; tries < 100; ++tries) {
        *created = info.absolutePath() + QStringLiteral("/.%1.%2-%3")
                                             .arg(info.fileName())
                                             .arg(::getpid())
                                             .arg(++counter);
        const int fd = ::open(encoded(*created).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        // O_EXCL makes open fail on a name already taken instead of reusing that file, so only
        // EEXIST is worth another name. Other errors would most likely recur and go straight to
        // the caller.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Syncs the folder `folder`, so that a rename in it lasts.
void syncFolder(const QString& folder)
{
    const Descriptor fd(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported: the callers have already put the file under its final name,
    // and their result stands.
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Copies the file at `from` (following links) to a new file `to`, synced;
// returns 0 or the errno.
int copyFile(const QString& from, const QString& to)
{
    // O_NONBLOCK keeps the open from waiting for a writer if a named pipe stands here; the fstat
    // check then turns away whatever is not a regular file.
    const Descriptor in(::open(encoded(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0)
        return errno;
    struct stat status {};
    if (::fstat(in.get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return EINVAL;
    // The copy must be a new file, and it takes the source's permission bits, less those the umask
    // removes.
    Descriptor out(::open(encoded(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                          status.st_mode & 07777));
    if (out.get() < 0)
        return errno;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        if ((error = writeAll(out.get(), buffer.left(got))) != 0)
            break;
    }
    if (error == 0 && ::fsync(out.get()) != 0)
        error = errno;
    // A partial copy must not remain under a name that looks complete. The cause is already held
    // in `error`, so unlink cannot overwrite it.
    if (error != 0)
        ::unlink(encoded(to).constData());
    return error;
}

// The name a process goes by (its "comm"), or empty.
QString processName(const QString& pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readLine(64).trimmed());
}

}  // namespace

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString StoredFileWords::systemError(int error)
{
    // Values without a case get strerror's text, among them the EINVAL that copyFile returns for a
    // source that is not a regular file.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return tr("the disk is full");
    case EFBIG: return tr("the file would be larger than this program may write (ulimit -f)");
    case EACCES:
    case EPERM: return tr("there is no permission for it");
    case EROFS: return tr("the disk is mounted read-only");
    case EIO: return tr("the disk reported an error");
    case ENOMEM:
    case EMFILE:
    case ENFILE: return tr("the system is out of resources");
    default: break;
    }
    return tr("the system reported “%1”").arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString StoredFileWords::readError()
{
    return tr("the system could not read it");
}

QString StoredFileWords::noPermissionToRead()
{
    return tr("there is no permission to read it");
}

QString StoredFileWords::noPermissionToOpenFolder(const QString& folder)
{
    return tr("there is no permission to open the folder “%1”").arg(native(folder));
}

QString StoredFileWords::noPermissionToWriteIn(const QString& folder)
{
    return tr("there is no permission to write in the folder “%1”").arg(native(folder));
}

QString StoredFileWords::folderCannotBeMade(const QString& folder)
{
    return tr("the folder “%1” cannot be made").arg(native(folder));
}

QString StoredFileWords::empty()
{
    return tr("The file is empty.");
}

QString StoredFileWords::tooLarge(qint64 limit)
{
    return tr("The file is larger than %1 KiB, far more than the game ever writes.").arg(limit / 1024);
}

QString StoredFileWords::unknownFormat(const QString& format)
{
    return tr("The format “%1” is unknown.").arg(shortened(format));
}

QString StoredFileWords::shortened(const QString& value)
{
    constexpr qsizetype Longest = 40;
    // Counted in UTF-16 units: a value of 40 is shown whole, while one of 41 becomes its first 40
    // and the ellipsis.
    return value.size() <= Longest ? value : value.left(Longest) + QStringLiteral("…");
}

QString notAFile(const QString& path)
{
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0)
        return {};
    // lstat described the link itself; stat now overwrites `status` with what it leads to, so a
    // link to a folder is reported as a folder. An empty result can also mean that the path could
    // not be examined, so callers still have to check what they open.
    if (S_ISLNK(status.st_mode) && ::stat(encoded(path).constData(), &status) != 0)
        return errno == ENOENT ? linkToNothing(path) : QString();
    return kindOf(status.st_mode);
}

Found readKept(const QString& path, qint64 limit)
{
    Found found;
    const QByteArray name = encoded(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        // From lstat, EACCES means that a folder on the way cannot be entered; the file's own read
        // permission plays no part yet.
        if (errno == EACCES) {
            found.kind = Found::Kind::Unreadable;
            found.why = StoredFileWords::noPermissionToOpenFolder(QFileInfo(path).absolutePath());
        }
        return found;  // nothing there, or a folder in the way: said when writing
    }
    found.throughLink = S_ISLNK(status.st_mode);
    // Named from what stands there, without opening it: a device is never
    // opened at all.
    if (const QString what = notAFile(path); !what.isEmpty()) {
        found.kind = Found::Kind::NotAFile;
        found.why = what;
        return found;
    }
    // Opened once, without waiting, and judged by what was opened: it may
    // have been replaced since.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // The file went away between lstat and open, which counts as finding nothing, just as if
        // it had been absent from the start.
        if (error == ENOENT)
            return found;
        found.kind = Found::Kind::Unreadable;
        found.why = error == EACCES ? StoredFileWords::noPermissionToRead() : StoredFileWords::systemError(error);
        return found;
    }
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        found.kind = Found::Kind::NotAFile;
        found.why = kindOf(status.st_mode);
        return found;
    }
    // Device and inode together identify the opened file, whatever its path comes to name later.
    found.device = status.st_dev;
    found.inode = status.st_ino;
    if (status.st_size > limit) {
        found.kind = Found::Kind::TooLarge;
        return found;
    }
    // A file that grew since, or one that tells no size, is still cut short.
    found.bytes.resize(limit + 1);
    qsizetype got = 0;
    while (got < found.bytes.size()) {
        const ssize_t read = ::read(fd.get(), found.bytes.data() + got, static_cast<size_t>(found.bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            found.kind = Found::Kind::Unreadable;
            found.why = StoredFileWords::readError();
            found.bytes.clear();
            return found;
        }
        if (read == 0)
            break;
        got += read;
    }
    found.bytes.truncate(got);
    // The buffer holds one byte more than the limit, so that a full file can be told from one that
    // is too long. With a limit of 100, reading 100 bytes gives File and reading 101 gives
    // TooLarge.
    found.kind = got > limit ? Found::Kind::TooLarge : Found::Kind::File;
    if (found.kind == Found::Kind::TooLarge)
        found.bytes.clear();
    return found;
}

QString targetOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    // canonicalFilePath() is empty for a link that leads nowhere. The link's own path is then
    // used, and replaceFile's rename puts a regular file in the link's place.
    return target.isEmpty() ? path : target;
}

int replaceFile(const QString& path, const QByteArray& bytes)
{
    // Renaming over a link would replace the link, so the file it leads to is replaced and the
    // link stays.
    const QString target = targetOf(path);
    struct stat status {};
    const bool existed = ::stat(encoded(target).constData(), &status) == 0;
    QString temporary;
    Descriptor fd(createBeside(target, &temporary));
    if (fd.get() < 0)
        return errno;
    int error = 0;
    // The old file's permission bits are set with fchmod because a mode given to open is reduced
    // by the umask. A file that did not exist keeps the mode createBeside gave it.
    if (existed && ::fchmod(fd.get(), status.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd.get(), bytes);
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on a file whose contents were never stored.
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    // Some file systems report a failed write only at close, so its result counts too. The
    // descriptor is released first, or the destructor would close the same number again.
    if (error == 0 && ::close(fd.release()) != 0)
        error = errno;
    // The rename is atomic: another process opening the target finds either the whole old file or
    // the whole new one. If an earlier step failed, the target has not been touched.
    if (error == 0 && ::rename(encoded(temporary).constData(), encoded(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(encoded(temporary).constData());
        return error;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return 0;
}

// `error` must not be null, as it is written on every path. Returns the new name, or an empty
// string with the errno in *error.
QString setAside(const QString& path, bool throughLink, bool stays, int* error)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    struct stat status {};
    // lstat also counts a dangling link as a taken name. A second file within the same second gets
    // the ending “-2”, the next one “-3”.
    for (int n = 2; ::lstat(encoded(aside).constData(), &status) == 0; ++n)
        aside = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    const QByteArray from = encoded(path);
    const QByteArray to = encoded(aside);
    // rename and link would act on the link and not on the file behind it, so the contents are
    // copied. The link and its target stay where they are, whatever `stays` says.
    if (throughLink) {
        *error = copyFile(path, aside);
    } else if (!stays) {
        *error = ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    } else {
        // Linked, the very file stays as it was; where links cannot be made
        // (some file systems), its bytes are copied.
        *error = ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
        // Without room for a mere directory entry there is none for a full copy either, so those
        // two errors are passed on as they are.
        if (*error != 0 && *error != ENOSPC && *error != EDQUOT)
            *error = copyFile(path, aside);
    }
    if (*error != 0)
        return {};
    syncFolder(QFileInfo(aside).absolutePath());
    return aside;
}

QString lockHolder(dev_t device, ino_t inode)
{
    // Lines such as "1: FLOCK  ADVISORY  WRITE 1234 08:02:5678 0 EOF"; the
    // device's numbers in hexadecimal; "->" marks one waiting for it.
    const QString file = QStringLiteral("%1:%2:%3")
                             .arg(major(device), 2, 16, QLatin1Char('0'))
                             .arg(minor(device), 2, 16, QLatin1Char('0'))
                             .arg(inode);
    QFile locks(QStringLiteral("/proc/locks"));
    QString pid;
    if (locks.open(QIODevice::ReadOnly)) {
        // /proc files tell no size (atEnd() is true at once): read line by
        // line until none comes.
        for (QByteArray line = locks.readLine(512); !line.isEmpty(); line = locks.readLine(512)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // After simplified() field 1 is the lock type, 4 the process and 5 the file. In a
            // waiting line “->” takes place 1 and shifts the rest along, so it has to be skipped.
            if (fields.size() >= 6 && fields.at(1) != "->" && QString::fromLatin1(fields.at(5)) == file) {
                pid = QString::fromLatin1(fields.at(4));
                break;
            }
        }
    }
    bool isNumber = false;
    // Catches an empty pid, when no line matched, as well as the -1 that the kernel lists for
    // locks not tied to one process.
    if (pid.toLongLong(&isNumber) <= 0 || !isNumber)
        return StoredFileWords::tr("another program");
    const QString name = processName(pid);
    // The names are compared, not the programs: a holder whose comm equals this process's own is
    // taken for another copy of the game.
    if (!name.isEmpty() && name == processName(QStringLiteral("self")))
        return StoredFileWords::tr("another copy of the game (process %1)").arg(pid);
    if (name.isEmpty())
        return StoredFileWords::tr("another program (process %1)").arg(pid);
    return StoredFileWords::tr("the program “%1” (process %2)").arg(name, pid);
}

// Ends in one of three ways: Held with the descriptor kept, Busy with the holder's description in
// why_, or with only why_ set when the lock file cannot be used.
FileLock::FileLock(const QString& lockPath, Clock::time_point deadline, bool makeFolder)
{
    const QString folder = QFileInfo(lockPath).absolutePath();
    if (makeFolder && !QDir().mkpath(folder)) {
        why_ = StoredFileWords::folderCannotBeMade(folder);
        return;
    }
    const QByteArray name = encoded(lockPath);
    if (const QString what = notAFile(lockPath); !what.isEmpty()) {
        why_ = StoredFileWords::tr("in place of its lock file “%1” there is %2").arg(native(lockPath), what);
        return;
    }
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        // A lock file another user made may not be writable; a lock is taken
        // on a file opened for reading all the same.
        Descriptor fd(::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
        if (fd.get() < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd.reset(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) {
            const int error = errno;
            // The errno does not tell whether the file or its folder refused. If stat finds the
            // file, its own permissions are to blame; otherwise it could not be created in the
            // folder.
            if (error == EACCES || error == EPERM) {
                struct stat status {};
                why_ = ::stat(name.constData(), &status) == 0
                           ? StoredFileWords::tr("there is no permission to open its lock file “%1”").arg(native(lockPath))
                           : StoredFileWords::noPermissionToWriteIn(folder);
            } else {
                why_ = StoredFileWords::tr("its lock file “%1” could not be made: %2")
                           .arg(native(lockPath), StoredFileWords::systemError(error));
            }
            return;
        }
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
            why_ = StoredFileWords::tr("in place of its lock file “%1” there is %2")
                       .arg(native(lockPath), kindOf(opened.st_mode));
            return;
        }
        // LOCK_NB makes flock return at once, which leaves the waiting to this loop; a blocking
        // call could outlast the deadline.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            // Still the file at the lock's path: one removed meanwhile locks nothing.
            struct stat there {};
            if (::stat(name.constData(), &there) == 0 && there.st_dev == opened.st_dev &&
                there.st_ino == opened.st_ino) {
                fd_ = fd.release();
                state_ = State::Held;
                return;
            }
            // The lock was won on a file no longer at the path, where another process could lock a
            // new one. Leaving this turn closes the descriptor, and the next opens or creates the
            // file now at the path.
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why_ = StoredFileWords::tr("its lock file “%1” could not be locked: %2")
                       .arg(native(lockPath), StoredFileWords::systemError(errno));
            return;
        }
        // Tested only after an attempt, so a deadline already past still allows one try at a free
        // lock.
        if (Clock::now() >= deadline) {
            state_ = State::Busy;
            why_ = lockHolder(opened.st_dev, opened.st_ino);
            return;
        }
        // Pauses grow 1, 2, 4, 8 and then stay at 8 ms, and the last is cut to the time left: with
        // 3 ms to go, a pause of 8 becomes 3.
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - Clock::now()));
        pause = std::min(pause * 2, std::chrono::milliseconds(8));
    }
}

FileLock::~FileLock()
{
    // The lock file itself is left on disk, where the next FileLock on this path opens it again.
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

}  // namespace store
