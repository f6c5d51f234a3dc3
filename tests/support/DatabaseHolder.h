// A child process that holds SQLite's write lock on a database, as a copy
// of the game stopped in the middle of a change would, until told to let go.
#pragma once

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

class DatabaseHolder {
public:
    explicit DatabaseHolder(const QString& path)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0)
            qFatal("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            char byte = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK
                            ? 'l'
                            : 'x';
            if (::write(ready[1], &byte, 1) != 1 || ::read(release_[0], &byte, 1) < 0)
                _exit(1);
            _exit(0);
        }
        char byte = 0;
        held_ = ::read(ready[0], &byte, 1) == 1 && byte == 'l';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~DatabaseHolder() { release(); }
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

}  // namespace testing_support
