// Child processes that hold what the game would wait for, as a copy of the
// game stopped in the middle of a change would, until told to let go: the
// settings' lock, or SQLite's write lock on a database.
#pragma once

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// A child process that runs `take` (true when it took what it holds) and
// holds it until release() or the end of the object.
class HoldingProcess {
public:
    explicit HoldingProcess(const std::function<bool()>& take)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0)
            qFatal("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            char byte = take() ? 'l' : 'x';
            if (::write(ready[1], &byte, 1) != 1 || ::read(release_[0], &byte, 1) < 0)
                _exit(1);
            _exit(0);
        }
        char byte = 0;
        held_ = ::read(ready[0], &byte, 1) == 1 && byte == 'l';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~HoldingProcess() { release(); }
    HoldingProcess(const HoldingProcess&) = delete;
    HoldingProcess& operator=(const HoldingProcess&) = delete;

    bool held() const { return held_; }
    pid_t pid() const { return pid_; }
    void release()
    {
        if (pid_ <= 0)
            return;
        const char byte = 'r';
        [[maybe_unused]] const ssize_t written = ::write(release_[1], &byte, 1);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        ::close(release_[0]);
        ::close(release_[1]);
    }

private:
    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
    bool held_ = false;
};

// Holds the kernel lock on the lock file at `lockPath`.
class LockHolder final : public HoldingProcess {
public:
    explicit LockHolder(const QString& lockPath)
        : HoldingProcess([lockPath] {
              const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0644);
              return fd >= 0 && flock(fd, LOCK_EX) == 0;
          })
    {
    }
};

// Holds SQLite's write lock on the database at `path`, in a transaction.
class DatabaseHolder final : public HoldingProcess {
public:
    explicit DatabaseHolder(const QString& path)
        : HoldingProcess([path] {
              sqlite3* db = nullptr;
              return sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                     sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
          })
    {
    }
};

}  // namespace testing_support
