// The small files the game keeps, read without trusting what stands in
// their place: only a regular file (or a link to one) is ever opened, so a
// pipe cannot block the game, and never more than a few kilobytes of it are
// read. Also what the stores share: setting a damaged file aside, the lock
// that lets copies of the game take turns, and problems told to the player.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace ui {

// What stands where a kept file should be, and its bytes when it is one.
struct StoredFile {
    enum class State {
        Missing,     // nothing there
        Bytes,       // a regular file, or a link to one, read whole
        TooLarge,    // a regular file far larger than the game ever writes
        NotAFile,    // a folder, a pipe, a device, a socket, a link to nothing
        Unreadable,  // a file that cannot be opened or read
    };
    State state = State::Missing;
    QByteArray bytes;
    QString why;  // NotAFile: what stands there; Unreadable: why, in words
};

// `path` as the player's system writes it, for messages.
QString native(const QString& path);

// Reads the file at `path`, refusing it as TooLarge past `limit` bytes.
StoredFile readStoredFile(const QString& path, qint64 limit);

// Renames a damaged file beside itself ("<name>.damaged-<date>-<time>");
// returns the new path, or an empty string when it could not be moved (then
// it must not be written over).
QString setAside(const QString& path);

// Takes the lock beside `path` ("<path>.lock"), which QSettings uses too, so
// that copies of the game write one after another. Gives up after a few
// seconds, or at once when the lock cannot be made; then returns nothing and
// says why in `why`.
std::unique_ptr<QLockFile> lockBeside(const QString& path, QString* why);

// Why a file could not be written at `path`, in words: the folder, or else
// `error` as the file reported it.
QString writeFailure(const QString& path, QFileDevice::FileError error);

// Words shared by both stores.
class StoredFileWords {
    Q_DECLARE_TR_FUNCTIONS(StoredFileWords)

public:
    static QString empty();
    static QString tooLarge(qint64 limit);
    static QString unknownFormat(const QString& format);
    // A stored value as the player would type it, cut short when long.
    static QString shortened(const QString& value);
};

// Problems to tell the player about, as sentences.
class StoreProblems {
public:
    QStringList take();

protected:
    void report(const QString& problem) { problems_ << problem; }
    // Reports and stops writing this file for the rest of the run.
    void refuse(const QString& problem);
    // Reports a failed write, once a run; returns false.
    bool writeFailed(const QString& problem);

    bool keepOff_ = false;  // the file is left as it is: never written

private:
    QStringList problems_;
    bool writeFailureReported_ = false;
};

}  // namespace ui
