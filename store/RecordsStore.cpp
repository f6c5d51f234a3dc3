#include "RecordsStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <utility>

namespace store {
namespace {

constexpr int RecordsFormat = 1;
// A records file is a few hundred bytes; room enough for a newer version's
// additions.
constexpr qint64 MaxRecordsBytes = 64 * 1024;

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
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QStringLiteral("[…]");
    case QJsonValue::Object: return QStringLiteral("{…}");
    case QJsonValue::Undefined: break;
    }
    return {};
}

QString problemWords(game::RecordsProblem problem)
{
    switch (problem) {
    case game::RecordsProblem::None: return {};
    case game::RecordsProblem::Negative:
        return RecordsStore::tr("The records hold negative numbers.");
    case game::RecordsProblem::Inconsistent:
        return RecordsStore::tr("The numbers in the records do not add up.");
    }
    return {};
}

// What a records file holds: the records and the whole file, other keys
// included.
struct Kept {
    game::Records records;
    QJsonObject object;
};
using Parsed = store::Parsed<Kept>;

Parsed parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {Verdict::Damaged, {}, RecordsStore::tr("The file cannot be read as a records file.")};
    const QJsonObject object = document.object();

    const QJsonValue format = object.value("format");
    if (format.isUndefined())
        return {Verdict::Damaged, {}, RecordsStore::tr("The file names no format.")};
    const double formatNumber = format.toDouble(0);
    if (!format.isDouble() || formatNumber < 1 || std::floor(formatNumber) != formatNumber)
        return {Verdict::Damaged, {}, StoredFileWords::unknownFormat(shown(format))};
    if (formatNumber > RecordsFormat)
        return {Verdict::Newer, {}, {}};

    game::Records records;
    for (const auto& [key, count] : Counts) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return {Verdict::Damaged, {}, RecordsStore::tr("The count “%1” is missing.").arg(QLatin1String(key))};
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > game::MaxCount || std::floor(number) != number)
            return {Verdict::Damaged, {},
                    RecordsStore::tr("The value “%2” of “%1” is not a whole number from 0 to %3.")
                        .arg(QLatin1String(key), shown(value), QString::number(game::MaxCount))};
        records.*count = static_cast<int>(number);
    }
    if (const auto problem = game::validate(records); problem != game::RecordsProblem::None)
        return {Verdict::Damaged, {}, problemWords(problem)};
    return {Verdict::Good, {records, object}, {}};
}

FileWords recordsWords()
{
    return {
        RecordsStore::tr("In place of the records file “%1” there is %2. It stays as it is; the records "
                         "of this game are not kept."),
        RecordsStore::tr("The records file “%1” cannot be read: %2. It stays as it is; the records of "
                         "this game are not kept."),
        RecordsStore::tr("The records file “%1” was written by a newer version of the game. It stays "
                         "as it is and will not be changed; the records of this game are not kept."),
        RecordsStore::tr("The records file “%1” is damaged."),
        RecordsStore::tr("It could not be set aside, so it stays as it is and the records are "
                         "not kept."),
        RecordsStore::tr("It has been kept as “%1”; the records start anew."),
        RecordsStore::tr("It has been kept as “%1”; the records of this game take its place."),
        RecordsStore::tr("The records could not be saved to “%1”: %2. The game goes on, "
                         "but the records are not kept."),
        RecordsStore::tr("The records could not be saved to “%1” just now: another copy of the game "
                         "kept the file locked. The game goes on; its rounds are added at the next save."),
    };
}

}  // namespace

RecordsStore::RecordsStore(QString path) : file_(std::move(path), MaxRecordsBytes, &recordsWords)
{
}

QString RecordsStore::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/records.json";
}

game::Records RecordsStore::load()
{
    // Under the lock, when it can be had: a damaged file is set aside only
    // while no other copy is writing a good one in its place.
    QString unused;
    const auto lock = file_.lock(&unused);
    kept_ = file_.examine(KeptFile::When::Loading, parse).value.records;
    return kept_;
}

game::Records RecordsStore::refresh(const game::Records& played)
{
    if (file_.keptOff())
        return played;
    QString unused;
    const auto lock = file_.lock(&unused);
    // Play goes on: a damaged file found now gives way to this game's records.
    const auto found = file_.examine(KeptFile::When::Saving, parse);
    if (found.found != KeptFile::Found::Good)
        return played;
    const game::Records merged = game::merge(found.value.records, kept_, played);
    kept_ = found.value.records;
    return merged;
}

bool RecordsStore::save(const game::Records& played)
{
    return write(&played);
}

bool RecordsStore::reset()
{
    return write(nullptr);
}

bool RecordsStore::write(const game::Records* played)
{
    game::Records merged;
    const bool written = file_.update(
        parse,
        [&](const KeptFile::Examined<Kept>& found) {
            // A file gone or damaged since is replaced by this copy's records whole.
            merged = !played                                     ? game::Records{}
                     : found.found == KeptFile::Found::Good ? game::merge(found.value.records, kept_, *played)
                                                            : *played;
            QJsonObject object = found.value.object;
            object.insert("format", RecordsFormat);
            for (const auto& [key, count] : Counts)
                object.insert(QLatin1String(key), merged.*count);
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        },
        [&](const Kept& back) { return back.records == merged; });
    if (written)
        kept_ = merged;
    return written;
}

}  // namespace store
