// One small file the game keeps between runs, read and written without
// trusting what stands in its place: only a regular file (or a link to one)
// is ever opened, so a pipe cannot block the game, and never more than the
// format's limit of it is read. A format plugs in as a parser of the bytes;
// the file is set aside only when it is damaged (empty, past the limit, or
// so judged by the parser), and written whole, under a lock that copies of
// the game take in turn, only with bytes its parser reads back as meant.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace store {

// What a parser makes of a file's bytes.
enum class Verdict {
    Good,
    Newer,       // a newer version's file: left as it is
    Damaged,     // set aside; `why` says why, in a sentence
    Unreadable,  // could not be looked at: left as it is; `why` in words
};

template <typename Value>
struct Parsed {
    Verdict verdict = Verdict::Damaged;
    Value value{};
    QString why;
};

// `path` as the player's system writes it, for messages.
QString native(const QString& path);

// Words shared by both stores.
class StoredFileWords {
    Q_DECLARE_TR_FUNCTIONS(StoredFileWords)

public:
    static QString empty();
    // A file's error, in words.
    static QString fileError(QFileDevice::FileError error);
    static QString tooLarge(qint64 limit);
    static QString unknownFormat(const QString& format);
    // A stored value as the player would type it, cut short when long.
    static QString shortened(const QString& value);
};

// What a store says about its file. Each sentence is whole and holds the
// file's path as %1.
struct FileWords {
    QString notAFile;         // %2: what stands there
    QString unreadable;       // %2: why
    QString newer;
    QString damaged;          // followed by why and one of the three below
    QString notSetAside;
    QString setAsideLoading;  // %1 here: where it was set aside
    QString setAsideSaving;   // likewise
    QString writeFailed;      // %2: why
    QString busy;             // another copy held the lock: saved later
};

class KeptFile {
public:
    enum class When { Loading, Saving };
    enum class Found {
        Nothing,  // no file, or a damaged one now set aside
        Good,
        Refused,  // left as it is and never written
    };
    template <typename Value>
    struct Examined {
        Found found = Found::Nothing;
        Value value{};
        QByteArray bytes;  // Good: the file's bytes
    };

    // `words` is asked when there is something to say, so that it speaks
    // the language installed by then.
    KeptFile(QString path, qint64 limit, FileWords (*words)());

    const QString& path() const { return path_; }
    bool keptOff() const { return keepOff_; }

    // Reads the file and has `parse` judge its bytes. A damaged file is set
    // aside; anything else refused is reported and never written.
    template <typename Parse>
    auto examine(When when, const Parse& parse)
    {
        using Value = decltype(parse(QByteArray()).value);
        Examined<Value> examined;
        QByteArray bytes;
        examined.found = readWithin(when, &bytes);
        if (examined.found != Found::Good)
            return examined;
        auto parsed = parse(bytes);
        examined.found = judge(parsed.verdict, parsed.why, when);
        if (examined.found == Found::Good) {
            examined.value = std::move(parsed.value);
            examined.bytes = std::move(bytes);
        }
        return examined;
    }

    // Under the lock, reads the file again and writes `next(examined)`,
    // the bytes of what is to be kept, in its place in one step. They are
    // written only when `parse` reads them back as a value `meant` accepts
    // and they are within the limit; otherwise the file stays as it was.
    // A refused file is never written. Failures are told once a run.
    template <typename Parse, typename Next, typename Meant>
    bool update(const Parse& parse, Next next, Meant meant)
    {
        if (keepOff_)
            return false;
        QString why;
        bool busy = false;
        const auto held = lock(&why, true, &busy);
        if (busy)
            return lockBusy();
        if (!held)
            return writeFailed(why);
        const auto examined = examine(When::Saving, parse);
        if (examined.found == Found::Refused)
            return false;
        const QByteArray bytes = next(examined);
        const auto back = parse(bytes);
        // Bytes the parser could not look at are not written blind.
        if (back.verdict == Verdict::Unreadable)
            return writeFailed(back.why);
        return write(bytes, back.verdict == Verdict::Good && meant(back.value));
    }

    // Takes the lock beside the file ("<path>.lock"), which QSettings uses
    // too, so that copies of the game write one after another; makes the
    // folder first when asked to. Gives up after a few seconds, or at once
    // when the lock cannot be made or something other than a small regular
    // file stands where the lock or Qt's own ".rmlock" would be; then
    // returns nothing and says why, and whether another copy held it.
    std::unique_ptr<QLockFile> lock(QString* why, bool makeFolder = false, bool* busy = nullptr) const;

    // Problems to tell the player about, as sentences.
    QStringList take() { return std::exchange(problems_, {}); }

private:
    bool write(const QByteArray& bytes, bool accepted);
    bool writeFailed(const QString& why);
    // Reports, once a run, that another copy held the lock; returns false.
    bool lockBusy();
    Found readWithin(When when, QByteArray* bytes);
    Found judge(Verdict verdict, const QString& why, When when);
    Found damaged(const QString& why, When when);
    void refuse(const QString& problem);

    QString path_;
    qint64 limit_;
    FileWords (*words_)();
    QStringList problems_;
    bool keepOff_ = false;  // the file is left as it is: never written
    bool writeFailureReported_ = false;
    bool lockBusyReported_ = false;
};

}  // namespace store
