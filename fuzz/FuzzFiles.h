// What both fuzz targets share: a folder of their own for every input,
// checks that abort on a breach, and a file's bytes.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "could not write the input");
}

// Silences Qt's notes.
inline void setUp()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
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
    // The files there, hidden ones too.
    QStringList files() const { return QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
    QString path_;
};

}  // namespace fuzzing
