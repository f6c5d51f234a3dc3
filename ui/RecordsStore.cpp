/*
 * Keeps the game's records in a JSON file that several running copies may share. load() and save()
 * both go through examine(), which reads the file, has parse() judge it and settles what becomes
 * of a file that cannot be used: a damaged one is set aside, a newer version's or an unreadable
 * one is left alone. Saving reads the file again under a lock, merges it with this copy's records
 * and replaces it whole. kept_ carries the records last loaded or saved from one call to the next,
 * as the base of that merge.
 */
#include "RecordsStore.h"

#include "Wording.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <utility>

namespace ui {
namespace {

constexpr int RecordsFormat = 1;
// A records file is a few hundred bytes; room enough for a newer version's
// additions.
constexpr qint64 MaxRecordsBytes = 64 * 1024;

// Drives both reading and writing. Each key is required by parse(), so one added here makes every
// file without it count as damaged unless the format number is dealt with too.
constexpr std::array<std::pair<const char*, int game::Records::*>, 8> Counts{{
    {"roundsPlayed", &game::Records::roundsPlayed},
    {"playerWins", &game::Records::playerWins},
    {"computerWins", &game::Records::computerWins},
    {"draws", &game::Records::draws},
    {"longestRun", &game::Records::longestRun},
    {"currentRun", &game::Records::currentRun},
    {"matchesWon", &game::Records::matchesWon},
    {"matchesLost", &game::Records::matchesLost},
}};

// A JSON value as it stands in the file: numbers whole where they are.
QString shown(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return StoredFileWords::shortened(value.toString());
    case QJsonValue::Double:
        // The shortest form that reads back the same: 3 gives “3”, 2.5 gives “2.5”.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QStringLiteral("[…]");
    case QJsonValue::Object: return QStringLiteral("{…}");
    case QJsonValue::Undefined: break;
    }
    return {};
}

// What a records file holds: records, a newer version's file, or damage.
struct Parsed {
    enum class Outcome { Good, Newer, Damaged } outcome = Outcome::Damaged;
    game::Records records;
    // Filled only for Good: the whole object as read, so that write() can put back keys this
    // version does not know.
    QJsonObject object;
    QString why;  // Damaged: a sentence
};

Parsed parse(const QByteArray& bytes)
{
    using Outcome = Parsed::Outcome;
    if (bytes.isEmpty())
        return {Outcome::Damaged, {}, {}, StoredFileWords::empty()};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {Outcome::Damaged, {}, {}, RecordsStore::tr("The file cannot be read as a records file.")};
    const QJsonObject object = document.object();

    const QJsonValue format = object.value("format");
    if (format.isUndefined())
        return {Outcome::Damaged, {}, {}, RecordsStore::tr("The file names no format.")};
    // Anything but a number becomes 0 and fails the test below. So does 1.5, and 2.5 as well: it
    // counts as damage, not as a newer version, because wholeness is tested first.
    const double formatNumber = format.toDouble(0);
    if (!format.isDouble() || formatNumber < 1 || std::floor(formatNumber) != formatNumber)
        return {Outcome::Damaged, {}, {}, StoredFileWords::unknownFormat(shown(format))};
    // Decided before the counts are looked at, since another format need not hold them in this
    // shape.
    if (formatNumber > RecordsFormat)
        return {Outcome::Newer, {}, {}, {}};

    game::Records records;
    for (const auto& [key, count] : Counts) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return {Outcome::Damaged, {}, {},
                    RecordsStore::tr("The count “%1” is missing.").arg(QLatin1String(key))};
        // A key that is present but null or a string gets -1 and is refused with its value shown.
        // The range is tested before the cast below, because converting a double that does not fit
        // an int is undefined.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > game::MaxCount || std::floor(number) != number)
            return {Outcome::Damaged, {}, {},
                    RecordsStore::tr("The value “%2” of “%1” is not a whole number from 0 to %3.")
                        .arg(QLatin1String(key), shown(value), QString::number(game::MaxCount))};
        records.*count = static_cast<int>(number);
    }
    if (const auto problem = game::validate(records); problem != game::RecordsProblem::None)
        return {Outcome::Damaged, {}, {}, Wording::recordsProblem(problem)};
    return {Outcome::Good, records, object, {}};
}

}  // namespace

RecordsStore::RecordsStore(QString path) : path_(std::move(path))
{
}

QString RecordsStore::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/records.json";
}

// Does more than read: a damaged file is moved away here. Nothing means the caller may go on as if
// there were no file, Refused that the file must not be written over.
RecordsStore::Found RecordsStore::examine(When when)
{
    const StoredFile file = readStoredFile(path_, MaxRecordsBytes);
    switch (file.state) {
    case StoredFile::State::Missing:
        return {Found::Kind::Nothing, {}, {}};
    case StoredFile::State::NotAFile:
        refuse(tr("In place of the records file “%1” there is %2. It stays as it is; the records "
                  "of this game are not kept.")
                   .arg(native(path_), file.why));
        return {Found::Kind::Refused, {}, {}};
    case StoredFile::State::Unreadable:
        refuse(tr("The records file “%1” cannot be read: %2. It stays as it is; the records of "
                  "this game are not kept.")
                   .arg(native(path_), file.why));
        return {Found::Kind::Refused, {}, {}};
    case StoredFile::State::TooLarge:
        // Set aside like any damaged file, without being parsed.
        return damaged(StoredFileWords::tooLarge(MaxRecordsBytes), when);
    case StoredFile::State::Bytes:
        break;
    }
    Parsed parsed = parse(file.bytes);
    switch (parsed.outcome) {
    case Parsed::Outcome::Good:
        return {Found::Kind::Records, parsed.records, std::move(parsed.object)};
    case Parsed::Outcome::Newer:
        refuse(tr("The records file “%1” was written by a newer version of the game. It stays "
                  "as it is and will not be changed; the records of this game are not kept.")
                   .arg(native(path_)));
        return {Found::Kind::Refused, {}, {}};
    case Parsed::Outcome::Damaged:
        break;
    }
    return damaged(parsed.why, when);
}

// The outcome hangs on setAside(): once the file is out of the way its place is free and Nothing
// is returned; if it could not be moved, Refused keeps write() from replacing it.
RecordsStore::Found RecordsStore::damaged(const QString& why, When when)
{
    const QString said = tr("The records file “%1” is damaged.").arg(native(path_)) + ' ' + why + ' ';
    const QString aside = setAside(path_);
    if (aside.isEmpty()) {
        refuse(said + tr("It could not be set aside, so it stays as it is and the records are "
                         "not kept."));
        return {Found::Kind::Refused, {}, {}};
    }
    // arg() applies to the translated sentence alone, not to `said`, so a “%1” within the path or
    // the reason is left as it is.
    report(said + (when == When::Loading
                       ? tr("It has been kept as “%1”; the records start anew.")
                       : tr("It has been kept as “%1”; the records of this game take its place."))
                      .arg(native(aside)));
    return {Found::Kind::Nothing, {}, {}};
}

game::Records RecordsStore::load()
{
    // Stays at the defaults unless good records are found, so a missing, damaged or refused file
    // gives fresh records.
    kept_ = {};
    // Under the lock, when it can be had: a damaged file is set aside only
    // while no other copy is writing a good one in its place.
    QString unused;
    const auto lock = lockBeside(path_, &unused);
    const Found found = examine(When::Loading);
    if (found.kind == Found::Kind::Records)
        kept_ = found.records;
    return kept_;
}

bool RecordsStore::save(const game::Records& played)
{
    return write(&played);
}

bool RecordsStore::reset()
{
    // Null stands for blank records, written without a merge; a refused file still stops it.
    return write(nullptr);
}

// Saves `played` merged with the file, or blank records when it is null. Returns true only once
// the new file is in place.
bool RecordsStore::write(const game::Records* played)
{
    if (keepOff_)
        return false;
    const QString failed = tr("The records could not be saved to “%1”: %2. The game goes on, "
                              "but the records are not kept.");
    // QSaveFile does not create missing directories. mkpath() tells only that it failed, so
    // OpenError is passed as the kind of failure.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return writeFailed(failed.arg(native(path_), writeFailure(path_, QFileDevice::OpenError)));
    QString why;
    // Held until the function returns, over reading, merging and replacing; otherwise two copies
    // could start from the same file and the later one would wipe out the other's rounds.
    const auto lock = lockBeside(path_, &why);
    if (!lock)
        return writeFailed(failed.arg(native(path_), why));

    // Read anew rather than taken from kept_, as another copy may have saved since. On Refused the
    // player has been told by examine(), so no second message follows.
    Found found = examine(When::Saving);
    if (found.kind == Found::Kind::Refused)
        return false;
    // A file gone or damaged since is replaced by this copy's records whole.
    const game::Records merged = !played                             ? game::Records{}
                                 : found.kind == Found::Kind::Records ? game::merge(found.records, kept_, *played)
                                                                      : *played;
    // Empty when there was no usable file; otherwise the known keys are overwritten and unknown
    // ones survive.
    QJsonObject object = std::move(found.object);
    object.insert("format", RecordsFormat);
    for (const auto& [key, count] : Counts)
        object.insert(QLatin1String(key), merged.*count);

    // Writes to a temporary file that takes the real name on commit(). If an earlier step fails,
    // commit() is not reached and the old file stays whole.
    QSaveFile file(path_);
    const QByteArray bytes = QJsonDocument(object).toJson();
    // Flushed first: Qt 6.4's commit() puts the file in place even when
    // writing out its buffer failed (a full disk), leaving it empty.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written)
        return writeFailed(failed.arg(native(path_), writeFailure(path_, file.error())));
    // Moved on only after success, so after a failed save the next merge still starts from the
    // records last known to be in the file.
    kept_ = merged;
    return true;
}

}  // namespace ui
