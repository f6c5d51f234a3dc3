/*
 * Gives the stores what they need around a file: a bounded read, a way to move a damaged file out
 * of the way, a lock, and words for what went wrong. Expected failures come back as a state, an
 * empty string or a null pointer with a phrase, which the store fits into its own sentence.
 * StoreProblems collects those sentences until take() fetches them, and holds the flag that stops
 * later saves.
 */
#include "StoredFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace ui {
namespace {

// A lock is held for one write, a few milliseconds. One older than this with
// no owner to be found (its writer was killed before it could sign it) is
// taken over; a live owner keeps it all the same, as Qt holds it with flock.
constexpr std::chrono::milliseconds StaleLockAge{1000};
// Longer than StaleLockAge, so that a lock left behind can reach its stale age while tryLock()
// still waits.
constexpr std::chrono::milliseconds LockPatience{3000};

// What stands at `info`, which is there, when it is not a regular file, in
// words; empty for a regular file or a link to one.
QString notAFile(const QFileInfo& info)
{
    // A link to nothing is neither file nor folder, so it is tested first; further down it would
    // end as "something other than a file".
    if (info.isSymLink() && !info.exists())
        return StoredFileWords::tr("a link to “%1”, which does not exist")
            .arg(native(info.symLinkTarget()));
    if (info.isFile())
        return {};
    if (info.isDir())
        return StoredFileWords::tr("a folder");
    // With an error code, status() does not throw; a failure gives a type that falls to the
    // default case.
    std::error_code error;
    switch (std::filesystem::status(QFile::encodeName(info.filePath()).toStdString(), error).type()) {
    case std::filesystem::file_type::fifo: return StoredFileWords::tr("a named pipe");
    case std::filesystem::file_type::socket: return StoredFileWords::tr("a socket");
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return StoredFileWords::tr("a device");
    default: return StoredFileWords::tr("something other than a file");
    }
}

QString fileErrorWords(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError: return StoredFileWords::tr("the system could not read it");
    case QFileDevice::WriteError: return StoredFileWords::tr("the system could not write it");
    case QFileDevice::ResourceError:
        return StoredFileWords::tr("the disk is full or the system is out of resources");
    case QFileDevice::OpenError: return StoredFileWords::tr("it could not be opened");
    case QFileDevice::PermissionsError: return StoredFileWords::tr("there is no permission for it");
    default: return StoredFileWords::tr("the system reported an error");
    }
}

// Whether anything stands there, a link to nothing included.
bool somethingAt(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

}  // namespace

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Reads at most `limit` bytes. The kind of thing at the path is settled before open(), since
// opening a named pipe could block. An empty file still comes back as Bytes; the caller decides
// what that means.
StoredFile readStoredFile(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (!somethingAt(info))
        return {};
    if (QString what = notAFile(info); !what.isEmpty())
        return {StoredFile::State::NotAFile, {}, what};
    if (info.size() > limit)
        return {StoredFile::State::TooLarge, {}, {}};
    if (!info.isReadable())
        return {StoredFile::State::Unreadable, {},
                StoredFileWords::tr("there is no permission to read it")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {StoredFile::State::Unreadable, {}, fileErrorWords(file.error())};
    // A file that grew since, or one that tells no size, is still cut short.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {StoredFile::State::Unreadable, {}, fileErrorWords(QFileDevice::ReadError)};
    // One byte beyond the limit was asked for: with a limit of 65536, getting 65537 proves the
    // file too large, while exactly 65536 is accepted.
    if (bytes.size() > limit)
        return {StoredFile::State::TooLarge, {}, {}};
    return {StoredFile::State::Bytes, std::move(bytes), {}};
}

// Renames the file within its folder and returns the new path, or an empty string when the rename
// fails and the file stays put.
QString setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path + ".damaged-" + stamp;
    // A second file set aside in the same second gets "-2", the next "-3". QFile::rename() does
    // not overwrite, so an earlier copy survives even if the name is taken after this test.
    for (int n = 2; somethingAt(QFileInfo(aside)); ++n)
        aside = path + ".damaged-" + stamp + "-" + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

// Returns the held lock, which is released when the pointer is destroyed, or null with the reason
// in `why`. `why` must not be null, and is left untouched on success.
std::unique_ptr<QLockFile> lockBeside(const QString& path, QString* why)
{
    const QString lockPath = path + ".lock";
    // QLockFile reads a lock it finds: a pipe there would block it.
    if (const QFileInfo found(lockPath); somethingAt(found) && !found.isFile()) {
        *why = StoredFileWords::tr("in place of its lock file “%1” there is %2")
                   .arg(native(lockPath), notAFile(found));
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(StaleLockAge);
    if (lock->tryLock(LockPatience))
        return lock;
    const QString folder = QFileInfo(path).absolutePath();
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        *why = StoredFileWords::tr("another copy of the game kept it locked");
        break;
    case QLockFile::PermissionError:
        *why = StoredFileWords::tr("there is no permission to write in the folder “%1”").arg(native(folder));
        break;
    default:
        *why = StoredFileWords::tr("its lock file “%1” could not be made").arg(native(lockPath));
        break;
    }
    return nullptr;
}

// Looks for a cause in the folder first, as it says more than `error`, which may be general:
// SettingsStore passes WriteError whatever happened.
QString writeFailure(const QString& path, QFileDevice::FileError error)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return StoredFileWords::tr("the folder “%1” cannot be made").arg(native(folder.filePath()));
    if (!folder.isWritable())
        return StoredFileWords::tr("there is no permission to write in the folder “%1”")
            .arg(native(folder.filePath()));
    return fileErrorWords(error);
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

// A value of 40 characters stays whole; one of 41 becomes its first 40 and an ellipsis. This keeps
// a damaged file's contents from flooding a message.
QString StoredFileWords::shortened(const QString& value)
{
    constexpr qsizetype Longest = 40;
    return value.size() <= Longest ? value : value.left(Longest) + QStringLiteral("…");
}

// Empties the list as it hands it over, so no problem is shown twice.
QStringList StoreProblems::take()
{
    return std::exchange(problems_, {});
}

// Beyond reporting, this sets the flag on which SettingsStore::save() gives up before touching the
// file.
void StoreProblems::refuse(const QString& problem)
{
    keepOff_ = true;
    report(problem);
}

// Reports only if the flag was still unset, so repeated failures do not repeat the message. The
// result is false either way, letting a save end with `return writeFailed(...)`.
bool StoreProblems::writeFailed(const QString& problem)
{
    if (!std::exchange(writeFailureReported_, true))
        report(problem);
    return false;
}

}  // namespace ui
