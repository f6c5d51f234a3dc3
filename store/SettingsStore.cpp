/*
 * Reads the game's options and the status line's choice from one text file and writes changes back
 * into it. load() judges the file and falls back to the defaults when it will not do; both kinds
 * of save record the choice as pending and go through write(), which reads the file afresh under
 * the lock and merges the choice into those bytes. A refused file sets keptOff_, after which
 * write() does nothing. Failures leave the choice pending for the next write() or for
 * writePending(). Sentences for the player gather in problems_ until take() empties them.
 */
#include "SettingsStore.h"

#include "SettingsText.h"

#include <QFileInfo>

#include <cerrno>

namespace store {
namespace {

// A settings file is a hundred bytes or so.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// Shared by load() and write(), so the same obstacle is told in the same words at either time: %1
// is the path, %2 the reason readKept() gave.
QString notAFileWords()
{
    return SettingsStore::tr("In place of the settings file “%1” there is %2. It stays as it is; the game "
                             "starts with the default settings and does not save them.");
}

QString unreadableWords()
{
    return SettingsStore::tr("The settings file “%1” cannot be read: %2. It stays as it is; the game starts "
                             "with the default settings and does not save them.");
}

// Why a file could not be written in place of `path`, in words.
QString writeFailure(const QString& path, int error)
{
    // A lack of permission is told with the folder of targetOf(path) rather than the file; other
    // error numbers get the general wording.
    if (error == EACCES || error == EPERM)
        return StoredFileWords::noPermissionToWriteIn(QFileInfo(targetOf(path)).absolutePath());
    return StoredFileWords::systemError(error);
}

}  // namespace

// Nothing is read here: until load() runs, the status line counts as shown.
SettingsStore::SettingsStore(QString path) : path_(std::move(path))
{
}

game::Options SettingsStore::load()
{
    if (path_.isEmpty())
        return {};
    // Anything over 65536 bytes is judged by its size alone and never parsed.
    const Found found = readKept(path_, MaxSettingsBytes);
    switch (found.kind) {
    case Found::Kind::Nothing: return {};
    case Found::Kind::NotAFile: refuse(notAFileWords().arg(native(path_), found.why)); return {};
    case Found::Kind::Unreadable: refuse(unreadableWords().arg(native(path_), found.why)); return {};
    case Found::Kind::TooLarge: setAsideDamaged(found, StoredFileWords::tooLarge(MaxSettingsBytes), true); return {};
    case Found::Kind::File: break;
    }
    const SettingsReading reading = SettingsText::read(found.bytes);
    switch (reading.verdict) {
    case Verdict::Good:
        // A missing key is an empty optional, which differs from any QByteArray, so it leaves the
        // line shown, as "shown" or an unknown value does.
        statusLineShown_ = reading.statusLine != QByteArray("hidden");
        if (reading.statusLine && *reading.statusLine != "shown" && *reading.statusLine != "hidden")
            problems_ << tr("In the settings file “%1”, the value “%2” of “%3” is not one the game knows, "
                            "so the status line is shown.")
                             .arg(native(path_),
                                  StoredFileWords::shortened(QString::fromUtf8(*reading.statusLine)),
                                  QStringLiteral("status-line"));
        return reading.options;
    case Verdict::Newer:
        refuse(tr("The settings file “%1” was written by a newer version of the game. It stays as it is "
                  "and will not be changed; the game starts with the default settings and does not save them.")
                   .arg(native(path_)));
        return {};
    case Verdict::Damaged: setAsideDamaged(found, reading.why, true); return {};
    }
    return {};
}

bool SettingsStore::setAsideDamaged(const Found& found, const QString& why, bool loading)
{
    // write() already holds the lock and has just read the file when it calls with `loading`
    // false, so only load() needs this step.
    if (loading) {
        // Only while no other copy writes a good file in its place, and only
        // the very file judged; without the lock it waits for the next save.
        const FileLock lock(path_ + QStringLiteral(".lock"), Clock::now() + Patience, false);
        // Read after the lock is asked for, so a good file that another copy put there meanwhile
        // is not moved away. The bytes are compared as well as inode and device, because a file
        // can be rewritten in place under the same inode.
        const Found again = readKept(path_, MaxSettingsBytes);
        if (lock.state() != FileLock::State::Held || again.kind != found.kind || again.inode != found.inode ||
            again.device != found.device || again.bytes != found.bytes)
            return false;
    }
    const QString said = tr("The settings file “%1” is damaged.").arg(native(path_)) + QLatin1Char(' ') + why +
                         QLatin1Char(' ');
    int error = 0;
    const QString aside = setAside(path_, found.throughLink, false, &error);
    // Reached through a link, the file the link names is emptied: the link
    // stays, and an empty file holds no settings.
    if (!aside.isEmpty() && found.throughLink && loading)
        error = replaceFile(path_, {});
    // `error` now stands for either step: a file kept aside but not emptied behind its link is
    // refused too.
    if (aside.isEmpty() || error != 0) {
        refuse(said + tr("It could not be set aside, so it stays as it is and the settings are not saved."));
        return false;
    }
    problems_ << said +
                     (loading ? tr("It has been kept as “%1”; the game starts with the default settings.")
                              : tr("It has been kept as “%1”; the settings chosen take its place."))
                         .arg(native(aside));
    return true;
}

bool SettingsStore::save(const game::Options& options)
{
    // Set before the attempt, so a failed write leaves it waiting; a later choice replaces an
    // earlier one still pending.
    pending_ = options;
    return write(Clock::now() + Patience);
}

bool SettingsStore::saveStatusLine(bool shown)
{
    // Takes effect for this run even when the write below fails.
    statusLineShown_ = shown;
    pendingStatusLine_ = shown;
    return write(Clock::now() + Patience);
}

bool SettingsStore::writePending(std::chrono::milliseconds patience)
{
    // A file kept off counts as done, though a save() since refuse() may have filled pending_
    // again.
    if ((!pending_ && !pendingStatusLine_) || keptOff_)
        return true;
    // Makes failed() stay silent during the write below, while lastFailure_ is still filled in for
    // the sentence after it.
    failureTold_ = true;  // told below, in words for the end
    if (write(Clock::now() + patience))
        return true;
    problems_ << tr("The settings last chosen could not be saved to “%1”: %2.").arg(native(path_), lastFailure_);
    return false;
}

bool SettingsStore::write(Clock::time_point deadline)
{
    if (keptOff_)
        return false;
    if (path_.isEmpty()) {
        // lastFailure_ is set before failed() on these paths, since writePending() quotes it
        // later.
        lastFailure_ = tr("there is no home folder to keep them in (HOME is not set to an absolute path)");
        return failed(tr("The settings are not kept: %1.").arg(lastFailure_));
    }
    const auto notWritten = [&](const QString& why) {
        lastFailure_ = why;
        return failed(tr("The settings could not be saved to “%1”: %2. The game goes on with them; it tries "
                         "again at the next change and when it is closed.")
                          .arg(native(path_), why));
    };
    const FileLock lock(path_ + QStringLiteral(".lock"), deadline, true);
    if (lock.state() == FileLock::State::Busy) {
        lastFailure_ = tr("%1 kept the file locked").arg(lock.why());
        return failed(tr("The settings could not be saved to “%1” just now: %2 kept the file locked. The game "
                         "goes on; they are saved at the next change or when the game is closed.")
                          .arg(native(path_), lock.why()));
    }
    if (lock.state() == FileLock::State::Failed)
        return notWritten(lock.why());

    // Read again under the lock: another copy may have changed it.
    const Found found = readKept(path_, MaxSettingsBytes);
    // Stays empty when there is no file or a damaged one was set aside, so nothing of a damaged
    // file reaches the new one.
    QByteArray base;
    switch (found.kind) {
    case Found::Kind::Nothing: break;
    case Found::Kind::NotAFile: refuse(notAFileWords().arg(native(path_), found.why)); return false;
    case Found::Kind::Unreadable: refuse(unreadableWords().arg(native(path_), found.why)); return false;
    case Found::Kind::TooLarge:
        if (!setAsideDamaged(found, StoredFileWords::tooLarge(MaxSettingsBytes), false))
            return false;
        break;
    case Found::Kind::File:
        const SettingsReading reading = SettingsText::read(found.bytes);
        if (reading.verdict == Verdict::Newer) {
            load();  // says so, and keeps the file off
            return false;
        }
        if (reading.verdict == Verdict::Damaged && !setAsideDamaged(found, reading.why, false))
            return false;
        if (reading.verdict == Verdict::Good)
            base = found.bytes;
        break;
    }
    // The settings last chosen, or those the file holds.
    const game::Options options = pending_ ? *pending_ : SettingsText::read(base).options;
    // With only the status line pending, the options' lines are left alone. From an empty base,
    // hiding it gives "[General]" and "status-line=hidden", and the options still read as the
    // defaults.
    QByteArray bytes = pending_ ? SettingsText::withOptions(base, options) : base;
    if (pendingStatusLine_)
        bytes = SettingsText::withStatusLine(bytes, *pendingStatusLine_);
    // Only what reads back as chosen, and as much as the game reads, is written.
    const SettingsReading back = SettingsText::read(bytes);
    // Without a choice pending, whatever the file says of the status line is accepted, even an
    // unknown value.
    const bool statusLineMeant =
        !pendingStatusLine_ || back.statusLine == QByteArray(*pendingStatusLine_ ? "shown" : "hidden");
    if (back.verdict != Verdict::Good || back.options != options || !statusLineMeant)
        return notWritten(tr("the file holds lines the game cannot keep unchanged, so it stays as it was"));
    // Exactly 65536 bytes still pass, matching the limit given to readKept(); one more would make
    // the next load() take the game's own file for a damaged one.
    if (bytes.size() > MaxSettingsBytes)
        return notWritten(tr("the file would grow larger than %1 KiB, more than the game reads back, so it "
                             "stays as it was")
                              .arg(MaxSettingsBytes / 1024));
    if (const int error = replaceFile(path_, bytes); error != 0)
        return notWritten(writeFailure(path_, error));
    // Cleared only once the file is replaced; the returns through failed() above keep both choices
    // pending. Resetting failureTold_ lets a later failure be told again.
    pending_.reset();
    pendingStatusLine_.reset();
    failureTold_ = false;
    return true;
}

void SettingsStore::refuse(const QString& problem)
{
    // Nothing here sets this back, so the file stays unwritten for as long as this store lives;
    // the choices pending are dropped with it.
    keptOff_ = true;
    pending_.reset();
    pendingStatusLine_.reset();
    problems_ << problem;
}

bool SettingsStore::failed(const QString& problem)
{
    // The exchange returns the old flag: the first failure adds its sentence, the following ones
    // find it true and add none.
    if (!std::exchange(failureTold_, true))
        problems_ << problem;
    return false;
}

}  // namespace store
