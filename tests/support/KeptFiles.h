// Helpers for tests of the kept files: every file lives in a temporary
// folder. What stands at a path, a child process given a time limit, the
// user nobody for files even root cannot read, and a small disk of its own.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include <functional>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The files set aside beside `path`, their journals included.
inline QStringList setAsideBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden,
                                QDir::Name);
}

// What stands at `path`, to tell whether it was touched.
inline QString describe(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    if (info.isDir())
        return "folder";
    if (!info.exists())
        return "nothing";
    if (!info.isFile())
        return "something else";
    if (info.size() > 1024 * 1024)
        return QString("file of %1 bytes").arg(info.size());
    return QString("file, mode %1: ").arg(info.permissions().toInt(), 0, 8) + readFile(path);
}

// Files that cannot be read, even by root: as root, the store reads them
// with the effective user nobody.
class AsNobody {
public:
    // Real and effective user both, as access() checks the real one; root
    // stays the saved user, to come back to.
    explicit AsNobody(bool wanted) : active_(wanted && geteuid() == 0 && setresuid(65534, 65534, 0) == 0) {}
    ~AsNobody()
    {
        if (active_ && setresuid(0, 0, 0) != 0)
            qFatal("could not become root again");
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool active_;
};

// Puts `kind` where a kept file should be: a file with `contents`, one that
// cannot be read or gives a read error, a pipe, a folder, a link to nothing,
// a file in a folder that cannot be opened, or a 30 GB file (sparse).
inline void prepare(const QString& kind, const QString& path, const QByteArray& contents)
{
    if (kind == "file" || kind == "unreadable") {
        writeFile(path, contents);
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(path, {}));
    } else if (kind == "read error") {
        // Reading the start of a process's memory fails with EIO.
        QVERIFY(QFile::link("/proc/self/mem", path));
    } else if (kind == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to nothing") {
        QVERIFY(QFile::link(QFileInfo(path).dir().filePath("nowhere/file"), path));
    } else if (kind == "closed folder") {
        writeFile(path, contents);
        QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), {}));
    } else if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(30LL * 1024 * 1024 * 1024));
    } else {
        QFAIL(qPrintable("unknown kind " + kind));
    }
}

// Runs `body` in a child process, which exits with its result, and gives it
// ten seconds: a child blocked on what stands at a path fails the test
// instead of hanging it. Returns the child's exit status, or -1 when it had
// to be killed or died of a signal.
inline int inChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = -1;
    for (int tries = 0; tries < 100 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        QThread::msleep(100);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The status a child returns when it may not mount a disk of its own.
inline constexpr int CannotMount = 77;

// In a child process: a mount namespace of its own, with a tmpfs of `size`
// ("64k") mounted at `folder`. Returns false where that is not allowed.
inline bool mountSmallDisk(const QString& folder, const char* size)
{
    const bool root = geteuid() == 0;
    // The ids outside, read before the new user namespace, where they are
    // unmapped (65534) until the maps below are written.
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (!root) {
        // Unbuffered, so that the kernel's refusal of a map is seen here.
        const auto put = [](const char* file, const QByteArray& line) {
            QFile map(file);
            return map.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && map.write(line) == line.size();
        };
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + uid + " 1") ||
            !put("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    const QByteArray options = QByteArray("size=") + size;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Fills the disk that holds `folder` to the last byte with a file there;
// returns its path.
inline QString fillDisk(const QString& folder)
{
    const QString path = folder + "/filler";
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {};
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    return path;
}

}  // namespace testing_support
