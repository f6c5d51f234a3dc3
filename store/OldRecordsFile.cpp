/*
 * Turns the bytes of an old JSON records file into a set of counts with a verdict, and puts into
 * words why counts cannot be true. A read goes from the general to the particular: empty input,
 * JSON syntax, format number, each count alone, then the counts together. The first check that
 * fails ends it, and counts are handed back only with a Good verdict. The check of the counts
 * together is shared with the records database, so both sources are held to the same rules.
 */
#include "OldRecordsFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <array>
#include <cmath>
#include <utility>

namespace store {
namespace {

constexpr int RecordsFormat = 1;

// Ties each JSON key to the member it fills; the reader walks this table, so a count left out here
// would be neither required nor read.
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
    // The shortest form that reads back as the same number: 3.0 is shown as 3, and 2.5 as 2.5.
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QStringLiteral("[…]");
    case QJsonValue::Object: return QStringLiteral("{…}");
    case QJsonValue::Undefined: break;
    }
    return {};
}

}  // namespace

QString OldRecordsFile::problem(const game::Records& records)
{
    switch (game::validate(records)) {
    case game::RecordsProblem::None: return {};
    case game::RecordsProblem::Negative:
        return OldRecordsFile::tr("The records hold negative numbers.");
    case game::RecordsProblem::Inconsistent:
        return OldRecordsFile::tr("The numbers in the records do not add up.");
    }
    return {};
}

RecordsReading OldRecordsFile::read(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {Verdict::Damaged, {}, StoredFileWords::empty()};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {Verdict::Damaged, {}, tr("The file cannot be read as a records file.")};
    const QJsonObject object = document.object();

    const QJsonValue format = object.value(QLatin1String("format"));
    if (format.isUndefined())
        return {Verdict::Damaged, {}, tr("The file names no format.")};
    // A format that is no number becomes 0 here; 0, 1.5 and the text "1" are Damaged, while 2 is a
    // whole number above RecordsFormat and so Newer.
    const double formatNumber = format.toDouble(0);
    if (!format.isDouble() || formatNumber < 1 || std::floor(formatNumber) != formatNumber)
        return {Verdict::Damaged, {}, StoredFileWords::unknownFormat(shown(format))};
    if (formatNumber > RecordsFormat)
        return {Verdict::Newer, {}, {}};

    game::Records records;
    for (const auto& [key, count] : Counts) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            return {Verdict::Damaged, {}, tr("The count “%1” is missing.").arg(QLatin1String(key))};
        // The range is checked before the cast to int, which is undefined for a double that does
        // not fit; 2.5 is turned away because std::floor makes it 2.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > game::MaxCount || std::floor(number) != number)
            return {Verdict::Damaged, {},
                    tr("The value “%2” of “%1” is not a whole number from 0 to %3.")
                        .arg(QLatin1String(key), shown(value), QString::number(game::MaxCount))};
        records.*count = static_cast<int>(number);
    }
    if (const QString why = problem(records); !why.isEmpty())
        return {Verdict::Damaged, {}, why};
    return {Verdict::Good, records, {}};
}

}  // namespace store
