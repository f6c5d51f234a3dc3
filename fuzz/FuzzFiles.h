// What both fuzz targets share: a folder of their own for every input (so
// that QSettings' cache of what it read never mixes two inputs), what an
// input puts where the lock is, checks that abort on a breach, and the
// file's bytes.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace fuzzing {

inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Silences Qt's notes (QSettings reading odd values warns), and signs the
// lock files as the game does.
inline void setUp()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication::setApplicationName("veltiro-fuzz");
}

// A fresh, empty folder for one input, in memory where the machine has it.
class InputFolder {
public:
    InputFolder()
    {
        static QTemporaryDir root(QFileInfo("/dev/shm").isWritable() ? "/dev/shm/veltiro-fuzz-XXXXXX"
                                                                     : QDir::tempPath() + "/veltiro-fuzz-XXXXXX");
        static long long count = 0;
        check(root.isValid(), "no temporary folder");
        path_ = root.filePath(QString::number(count++));
        check(QDir().mkpath(path_), "no folder for the input");
    }
    ~InputFolder() { QDir(path_).removeRecursively(); }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;

    QString filePath(const QString& name) const { return path_ + '/' + name; }
    // The files set aside there.
    QStringList setAside() const
    {
        return QDir(path_).entryList({"*.damaged-*"}, QDir::Files | QDir::Hidden | QDir::System);
    }

private:
    QString path_;
};

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "could not write the input");
}

// What stands where the lock beside the file is taken: a lock a copy on
// another machine left long ago, which the store takes over, or something
// that must never be opened or read whole there or at Qt's ".rmlock".
enum class AtLock { Nothing, StaleLock, PipeAtLock, FolderAtLock, LargeLock, PipeAtRmlock, LargeRmlock, Kinds };

// An input whose first byte is below the number of kinds chooses what stands
// at the lock, and the rest is the file; any other input is the file alone.
struct Input {
    QByteArray bytes;
    AtLock atLock = AtLock::Nothing;
};

inline Input split(const std::uint8_t* data, std::size_t size)
{
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (all.isEmpty() || static_cast<unsigned char>(all.front()) >= static_cast<unsigned>(AtLock::Kinds))
        return {all, AtLock::Nothing};
    return {all.mid(1), static_cast<AtLock>(all.front())};
}

// Whether a save must give up because of what stands at the lock.
inline bool blocksWrites(AtLock atLock)
{
    return atLock != AtLock::Nothing && atLock != AtLock::StaleLock;
}

inline void placeAtLock(AtLock atLock, const QString& path)
{
    const QString lock = path + ".lock";
    const auto large = [](const QString& at) {
        QFile file(at);
        check(file.open(QIODevice::WriteOnly) && file.resize(1LL << 30), "no large file at the lock");
    };
    const auto pipe = [](const QString& at) {
        check(mkfifo(QFile::encodeName(at).constData(), 0600) == 0, "no pipe at the lock");
    };
    if (atLock == AtLock::StaleLock || atLock == AtLock::PipeAtRmlock || atLock == AtLock::LargeRmlock) {
        write(lock, "2147483000\nveltiro-fuzz\nelsewhere\n");
        QFile file(lock);
        check(file.open(QIODevice::ReadWrite) &&
                  file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime),
              "no stale lock");
    }
    switch (atLock) {
    case AtLock::PipeAtLock: pipe(lock); break;
    case AtLock::FolderAtLock: check(QDir().mkpath(lock), "no folder at the lock"); break;
    case AtLock::LargeLock: large(lock); break;
    case AtLock::PipeAtRmlock: pipe(lock + ".rmlock"); break;
    case AtLock::LargeRmlock: large(lock + ".rmlock"); break;
    default: break;
    }
}

// A save that did not happen: the file as it was, told once.
template <typename Store>
void checkNotSaved(Store& store, const QString& path, const QByteArray& bytes)
{
    check(contents(path) == bytes, "a file not saved changed");
    check(store.take().size() == 1, "a save that failed was not told once");
}

// What a store must do with bytes it refused (`told` once): play with the
// defaults, and keep the bytes whole, either where they were and never
// written, or set aside with a fresh file written for `later`.
template <typename Store, typename Value>
void checkRefused(Store& store, const InputFolder& folder, const QString& path, const QByteArray& bytes,
                  const QStringList& told, const Value& loaded, const Value& later, AtLock atLock)
{
    check(loaded == Value{}, "a refused file gave something other than the defaults");
    check(told.size() == 1, "more than one message");
    const QStringList aside = folder.setAside();
    if (aside.isEmpty()) {
        check(contents(path) == bytes, "a file left where it was changed");
        check(!store.save(later), "a file left where it was was written");
        check(contents(path) == bytes, "a file left where it was changed on saving");
    } else {
        check(aside.size() == 1 && contents(folder.filePath(aside.first())) == bytes,
              "the file set aside is not the file");
        check(!QFileInfo::exists(path), "a damaged file was set aside and stayed");
        if (blocksWrites(atLock)) {
            check(!store.save(later), "saved past what stands at the lock");
            check(store.take().size() == 1, "a save that failed was not told once");
            return;
        }
        check(store.save(later), "no fresh file after a damaged one");
        check(Store(path).load() == later, "the fresh file does not hold what was saved");
    }
    check(store.take().isEmpty(), "told again on saving");
}

}  // namespace fuzzing
