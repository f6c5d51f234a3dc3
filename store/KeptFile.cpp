#include "KeptFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace store {
namespace {

// A lock is held for one write, a few milliseconds. One older than this with
// no owner to be found (its writer was killed before it could sign it) is
// taken over; a live owner keeps it all the same, as Qt holds it with flock.
constexpr std::chrono::milliseconds StaleLockAge{1000};
constexpr std::chrono::milliseconds LockPatience{3000};
// A lock file holds a process id, a program's and a machine's name: a few
// dozen bytes. QLockFile reads a lock it finds whole, so a larger file there
// is refused rather than read.
constexpr qint64 MaxLockBytes = 4096;

// Whether anything stands there, a link to nothing included.
bool somethingAt(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// What stands at `info`, which is there, when it is not a regular file, in
// words; empty for a regular file or a link to one.
QString notAFile(const QFileInfo& info)
{
    if (info.isSymLink() && !info.exists())
        return StoredFileWords::tr("a link to “%1”, which does not exist")
            .arg(native(info.symLinkTarget()));
    if (info.isFile())
        return {};
    if (info.isDir())
        return StoredFileWords::tr("a folder");
    std::error_code error;
    switch (std::filesystem::status(QFile::encodeName(info.filePath()).toStdString(), error).type()) {
    case std::filesystem::file_type::fifo: return StoredFileWords::tr("a named pipe");
    case std::filesystem::file_type::socket: return StoredFileWords::tr("a socket");
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return StoredFileWords::tr("a device");
    default: return StoredFileWords::tr("something other than a file");
    }
}

// Why a file could not be written at `path`, in words: the folder, or else
// `error` as the file reported it.
QString writeFailure(const QString& path, QFileDevice::FileError error)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return StoredFileWords::tr("the folder “%1” cannot be made").arg(native(folder.filePath()));
    if (!folder.isWritable())
        return StoredFileWords::tr("there is no permission to write in the folder “%1”")
            .arg(native(folder.filePath()));
    return StoredFileWords::fileError(error);
}

// Why the lock file at `lockPath` must not be handed to QLockFile, in
// words; empty when it may: nothing there, or a small regular file.
QString unsafeLock(const QString& lockPath)
{
    const QFileInfo found(lockPath);
    if (!somethingAt(found))
        return {};
    QString what = notAFile(found);
    if (what.isEmpty() && found.size() > MaxLockBytes)
        what = StoredFileWords::tr("a file far larger than a lock file");
    if (what.isEmpty())
        return {};
    return StoredFileWords::tr("in place of its lock file “%1” there is %2").arg(native(lockPath), what);
}

// Renames a damaged file beside itself ("<name>.damaged-<date>-<time>");
// returns the new path, or an empty string when it could not be moved (then
// it must not be written over).
QString setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path + ".damaged-" + stamp;
    for (int n = 2; somethingAt(QFileInfo(aside)); ++n)
        aside = path + ".damaged-" + stamp + "-" + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

}  // namespace

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString StoredFileWords::fileError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError: return tr("the system could not read it");
    case QFileDevice::WriteError: return tr("the system could not write it");
    case QFileDevice::ResourceError:
        return tr("the disk is full or the system is out of resources");
    case QFileDevice::OpenError: return tr("it could not be opened");
    case QFileDevice::PermissionsError: return tr("there is no permission for it");
    default: return tr("the system reported an error");
    }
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
    return value.size() <= Longest ? value : value.left(Longest) + QStringLiteral("…");
}

KeptFile::KeptFile(QString path, qint64 limit, FileWords (*words)())
    : path_(std::move(path)), limit_(limit), words_(words)
{
}

KeptFile::Found KeptFile::readWithin(When when, QByteArray* bytes)
{
    const QFileInfo info(path_);
    if (!somethingAt(info)) {
        // A folder that cannot be opened hides the file: said now rather
        // than at the first save.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable()) {
            refuse(words_().unreadable.arg(
                native(path_),
                StoredFileWords::tr("there is no permission to open the folder “%1”").arg(native(folder.filePath()))));
            return Found::Refused;
        }
        return Found::Nothing;
    }
    if (const QString what = notAFile(info); !what.isEmpty()) {
        refuse(words_().notAFile.arg(native(path_), what));
        return Found::Refused;
    }
    if (info.size() > limit_)
        return damaged(StoredFileWords::tooLarge(limit_), when);
    const auto unreadable = [&](const QString& why) {
        refuse(words_().unreadable.arg(native(path_), why));
        return Found::Refused;
    };
    if (!info.isReadable())
        return unreadable(StoredFileWords::tr("there is no permission to read it"));
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(StoredFileWords::fileError(file.error()));
    // A file that grew since, or one that tells no size, is still cut short.
    *bytes = file.read(limit_ + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(StoredFileWords::fileError(QFileDevice::ReadError));
    if (bytes->size() > limit_)
        return damaged(StoredFileWords::tooLarge(limit_), when);
    if (bytes->isEmpty())
        return damaged(StoredFileWords::empty(), when);
    return Found::Good;
}

KeptFile::Found KeptFile::judge(Verdict verdict, const QString& why, When when)
{
    switch (verdict) {
    case Verdict::Good: return Found::Good;
    case Verdict::Newer: refuse(words_().newer.arg(native(path_))); return Found::Refused;
    case Verdict::Unreadable: refuse(words_().unreadable.arg(native(path_), why)); return Found::Refused;
    case Verdict::Damaged: break;
    }
    return damaged(why, when);
}

KeptFile::Found KeptFile::damaged(const QString& why, When when)
{
    const FileWords words = words_();
    const QString said = words.damaged.arg(native(path_)) + ' ' + why + ' ';
    const QString aside = setAside(path_);
    if (aside.isEmpty()) {
        refuse(said + words.notSetAside);
        return Found::Refused;
    }
    problems_ << said + (when == When::Loading ? words.setAsideLoading : words.setAsideSaving).arg(native(aside));
    return Found::Nothing;
}

void KeptFile::refuse(const QString& problem)
{
    keepOff_ = true;
    problems_ << problem;
}

std::unique_ptr<QLockFile> KeptFile::lock(QString* why, bool makeFolder, bool* busy) const
{
    if (makeFolder && !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        *why = writeFailure(path_, QFileDevice::OpenError);
        return nullptr;
    }
    const QString lockPath = path_ + ".lock";
    // QLockFile reads a lock it finds, and the ".rmlock" it takes to remove
    // a stale one: a pipe there would block it, a huge file fill memory.
    for (const QString& at : {lockPath, lockPath + ".rmlock"}) {
        if (*why = unsafeLock(at); !why->isEmpty())
            return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(StaleLockAge);
    if (lock->tryLock(LockPatience))
        return lock;
    const QString folder = QFileInfo(path_).absolutePath();
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        *why = StoredFileWords::tr("another copy of the game kept it locked");
        if (busy)
            *busy = true;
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

bool KeptFile::write(const QByteArray& bytes, bool accepted)
{
    if (bytes.size() > limit_)
        return writeFailed(StoredFileWords::tr("the file would grow larger than %1 KiB, more than the game "
                                               "reads back, so it stays as it was")
                               .arg(limit_ / 1024));
    if (!accepted)
        return writeFailed(
            StoredFileWords::tr("the file holds lines the game cannot keep unchanged, so it stays as it was"));
    QSaveFile file(path_);
    // Flushed first: Qt 6.4's commit() puts the file in place even when
    // writing out its buffer failed (a full disk), leaving it empty.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written)
        return writeFailed(writeFailure(path_, file.error()));
    return true;
}

bool KeptFile::lockBusy()
{
    if (!std::exchange(lockBusyReported_, true))
        problems_ << words_().busy.arg(native(path_));
    return false;
}

bool KeptFile::writeFailed(const QString& why)
{
    if (!std::exchange(writeFailureReported_, true))
        problems_ << words_().writeFailed.arg(native(path_), why);
    return false;
}

}  // namespace store
