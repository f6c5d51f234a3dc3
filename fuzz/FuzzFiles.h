// What both fuzz targets share: a folder of their own for every input (so
// that QSettings' cache of what it read never mixes two inputs), checks that
// abort on a breach, and the file's bytes.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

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

// What a store must do with bytes it refused (`told` once): play with the
// defaults, and keep the bytes whole, either where they were and never
// written, or set aside with a fresh file written for `later`.
template <typename Store, typename Value>
void checkRefused(Store& store, const InputFolder& folder, const QString& path, const QByteArray& bytes,
                  const QStringList& told, const Value& loaded, const Value& later)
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
        check(store.save(later), "no fresh file after a damaged one");
        check(Store(path).load() == later, "the fresh file does not hold what was saved");
    }
    check(store.take().isEmpty(), "told again on saving");
}

}  // namespace fuzzing
