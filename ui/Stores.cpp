/*
 * Keeps the game's options in a QSettings file and its records in a JSON file, and turns unusable
 * content into defaults plus a sentence for the player. Each load() gets a value paired with a
 * reason from readSettings() or readRecords(); an empty reason means the value is good. Otherwise
 * the file is moved aside, or, if that fails, keepOff_ bars save() from touching it, so load() has
 * to run before the first save(). Sentences gather in problems_ until take() hands them over.
 */
#include "Stores.h"

#include "Wording.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace ui {
namespace {

// A file with another number is treated as damaged and set aside, so raising this without also
// reading the old format sends players back to the defaults.
constexpr int SettingsFormat = 1;
constexpr int RecordsFormat = 1;

// These strings are what stands in the settings file: renaming one makes files that hold the old
// word count as damaged. Each enum value that can be saved needs an entry, since nameOf() finds
// nothing for the others.
constexpr std::array<std::pair<const char*, game::Mark>, 2> SideNames{{
    {"O", game::Mark::Nought},
    {"X", game::Mark::Cross},
}};
constexpr std::array<std::pair<const char*, game::Opponent>, 3> OpponentNames{{
    {"computer", game::Opponent::Computer},
    {"perfect", game::Opponent::PerfectComputer},
    {"two-players", game::Opponent::SecondPlayer},
}};
constexpr std::array<std::pair<const char*, game::MatchRule>, 4> RuleNames{{
    {"endless", game::MatchRule::Endless},
    {"total", game::MatchRule::TotalRounds},
    {"lead", game::MatchRule::Lead},
    {"first-to", game::MatchRule::FirstTo},
}};

// The match is exact and case-sensitive, so "x" is not "X". An absent key arrives as an empty
// string, matches no entry and gives nullopt.
template <typename T, std::size_t N>
std::optional<T> valueNamed(const std::array<std::pair<const char*, T>, N>& names,
                            const QString& name)
{
    for (const auto& [stored, value] : names)
        if (name == QLatin1String(stored))
            return value;
    return std::nullopt;
}

// The reverse of valueNamed(). A value without an entry gives an empty string, which
// readSettings() would refuse at the next load.
template <typename T, std::size_t N>
QString nameOf(const std::array<std::pair<const char*, T>, N>& names, T value)
{
    for (const auto& [stored, named] : names)
        if (named == value)
            return QLatin1String(stored);
    return {};
}

QString badValue(const QString& key, const QString& value)
{
    // The value fills %1 and the key %2, the reverse of the parameters. One arg() call fills both,
    // so a "%2" inside the value is not replaced in turn.
    return QStringLiteral("недопустимое значение «%1» у «%2»").arg(value, key);
}

QString shown(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return QString::number(value.toDouble());
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    // QJsonObject::value() gives Undefined for an absent key, so this is what the player sees for
    // a missing field.
    case QJsonValue::Undefined: return QStringLiteral("(нет)");
    // Arrays and objects end here, which keeps a long nested value out of the message.
    default: return QStringLiteral("…");
    }
}

// The options in a settings file, or why they cannot be read.
std::pair<game::Options, QString> readSettings(QSettings& stored)
{
    game::Options options;
    // Checked before the keys, because a file that failed to parse may also show none and would
    // then be called empty.
    if (stored.status() != QSettings::NoError)
        return {options, QStringLiteral("файл не читается как файл настроек")};
    if (stored.allKeys().isEmpty())
        return {options, QStringLiteral("файл пуст")};
    // Compared as text because an INI file gives its values back as strings. A missing key gives
    // an empty string and is refused too.
    if (stored.value("format").toString() != QString::number(SettingsFormat))
        return {options, QStringLiteral("неизвестный формат файла")};

    const auto text = [&](const char* key) { return stored.value(key).toString(); };
    const auto side = valueNamed(SideNames, text("side"));
    if (!side)
        return {options, badValue("side", text("side"))};
    const auto opponent = valueNamed(OpponentNames, text("opponent"));
    if (!opponent)
        return {options, badValue("opponent", text("opponent"))};
    const auto rule = valueNamed(RuleNames, text("match"));
    if (!rule)
        return {options, badValue("match", text("match"))};
    // toInt() clears the flag for empty text, for "12x" and for numbers beyond int. A negative
    // number passes here and is left to game::validate().
    bool isNumber = false;
    const int rounds = text("rounds").toInt(&isNumber);
    if (!isNumber)
        return {options, badValue("rounds", text("rounds"))};

    // Values that are each readable may still not be allowed together, so the whole set is
    // validated before it replaces the defaults.
    const game::Options read{*side, *opponent, *rule, rounds};
    if (const auto problem = game::validate(read); problem != game::OptionsProblem::None)
        return {options, Wording::optionsProblem(problem)};
    return {read, {}};
}

// The records in a JSON file, or why they cannot be read.
std::pair<game::Records, QString> readRecords(const QByteArray& bytes)
{
    // Empty bytes would fail as JSON as well; testing them first gives the player the more exact
    // reason.
    if (bytes.trimmed().isEmpty())
        return {{}, QStringLiteral("файл пуст")};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {{}, QStringLiteral("файл не читается как файл рекордов")};
    const QJsonObject object = document.object();
    // The type counts as well as the value: a string "1" or a missing key is not equal to the
    // number.
    if (object.value("format") != QJsonValue(RecordsFormat))
        return {{}, QStringLiteral("неизвестный формат файла")};

    game::Records records;
    // The pointers lead into the local records above, so one loop can check and fill the fields.
    // The keys must match those written by RecordsStore::save().
    const std::array<std::pair<const char*, int*>, 8> fields{{
        {"roundsPlayed", &records.roundsPlayed},
        {"playerWins", &records.playerWins},
        {"computerWins", &records.computerWins},
        {"draws", &records.draws},
        {"longestRun", &records.longestRun},
        {"currentRun", &records.currentRun},
        {"matchesWon", &records.matchesWon},
        {"matchesLost", &records.matchesLost},
    }};
    for (const auto& [key, field] : fields) {
        const QJsonValue value = object.value(key);
        const double number = value.toDouble(-1);
        // The range is tested before the cast, as converting a double that int cannot hold is
        // undefined. So 12 is taken, while -1, 2.5 (its floor is 2) and 3000000000 are refused, as
        // is a missing key.
        if (!value.isDouble() || number < 0 || number > INT_MAX || std::floor(number) != number)
            return {{}, badValue(key, shown(value))};
        *field = static_cast<int>(number);
    }
    if (const auto problem = game::validate(records); problem != game::RecordsProblem::None)
        return {{}, Wording::recordsProblem(problem)};
    return {records, {}};
}

// What a damaged file was, why, where it went and what the game does now.
struct Damage {
    const char* file;         // "настроек"
    QString reason;
    const char* startedAnew;  // "игра начата с настройками по умолчанию"
    const char* notKept;      // "настройки"
};

// An empty asidePath means the rename failed, which selects the sentence saying that nothing more
// will be saved.
QString damagedMessage(const Damage& damage, const QString& path, const QString& asidePath)
{
    const QString file = QString::fromUtf8(damage.file);
    if (asidePath.isEmpty())
        return QStringLiteral("Файл %1 «%2» повреждён: %3. Отложить его в сторону не удалось, "
                              "поэтому он останется как есть, а %4 не будут сохраняться.")
            .arg(file, QDir::toNativeSeparators(path), damage.reason,
                 QString::fromUtf8(damage.notKept));
    return QStringLiteral("Файл %1 «%2» повреждён: %3. Он сохранён как «%4»; %5.")
        .arg(file, QDir::toNativeSeparators(path), damage.reason,
             QDir::toNativeSeparators(asidePath), QString::fromUtf8(damage.startedAnew));
}

}  // namespace

QStringList StoreProblems::take()
{
    // The list is emptied as it is handed over, so a problem is told once. writeFailureReported_
    // stays set, so a repeated write failure adds nothing new.
    return std::exchange(problems_, {});
}

QString StoreProblems::setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path + ".damaged-" + stamp;
    // The stamp is exact only to the second: a second file set aside within it ends in "-2", the
    // next in "-3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + QString::number(n);
    // QFile::rename() does not replace an existing file, so a name taken since the check gives a
    // failure, not a lost file.
    return QFile::rename(path, aside) ? aside : QString();
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path))
{
}

QString SettingsStore::standardPath()
{
    // The default QSettings builds its path from the organisation and application names, which
    // must be set before this call.
    return QSettings().fileName();
}

game::Options SettingsStore::load()
{
    // No file is the ordinary first run, not damage: defaults, and nothing to report.
    if (!QFileInfo::exists(path_))
        return {};
    std::pair<game::Options, QString> read;
    {
        // The inner block ends this object before setAside() renames the file it was reading.
        QSettings stored(path_, QSettings::NativeFormat);
        read = readSettings(stored);
    }
    if (read.second.isEmpty())
        return read.first;

    const QString aside = setAside(path_);
    // After a successful move the path is free and save() may write a new file there.
    keepOff_ = aside.isEmpty();
    report(damagedMessage({"настроек", read.second, "игра начата с настройками по умолчанию",
                           "настройки"},
                          path_, aside));
    return {};
}

bool SettingsStore::save(const game::Options& options)
{
    // Silent, because load() already reported that nothing will be saved.
    if (keepOff_)
        return false;
    QSettings stored(path_, QSettings::NativeFormat);
    stored.setValue("format", SettingsFormat);
    stored.setValue("side", nameOf(SideNames, options.playerMark));
    stored.setValue("opponent", nameOf(OpponentNames, options.opponent));
    stored.setValue("match", nameOf(RuleNames, options.rule));
    stored.setValue("rounds", options.rounds);
    stored.sync();  // written through a temporary file and renamed over the old one
    // The status covers the write only because sync() came first; setValue() alone may leave the
    // values in memory.
    if (stored.status() == QSettings::NoError)
        return true;
    // Only the message is limited to one: later saves still try to write.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report(QStringLiteral("Не удалось сохранить настройки в «%1». Игра продолжается, но "
                              "настройки не будут сохраняться.")
                   .arg(QDir::toNativeSeparators(path_)));
    }
    return false;
}

RecordsStore::RecordsStore(QString path) : path_(std::move(path))
{
}

QString RecordsStore::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/records.json";
}

game::Records RecordsStore::load()
{
    QFile file(path_);
    if (!file.exists())
        return {};
    std::pair<game::Records, QString> read;
    if (!file.open(QIODevice::ReadOnly))
        read.second = QStringLiteral("файл не открывается для чтения");
    else
        read = readRecords(file.readAll());
    // Closed before the rename, which some systems refuse for an open file. Closing a file that
    // never opened does no harm.
    file.close();
    if (read.second.isEmpty())
        return read.first;

    const QString aside = setAside(path_);
    keepOff_ = aside.isEmpty();
    report(damagedMessage({"рекордов", read.second, "рекорды начаты заново", "рекорды"}, path_,
                          aside));
    return {};
}

bool RecordsStore::save(const game::Records& r)
{
    if (keepOff_)
        return false;
    const QJsonObject object{
        {"format", RecordsFormat},
        {"roundsPlayed", r.roundsPlayed},
        {"playerWins", r.playerWins},
        {"computerWins", r.computerWins},
        {"draws", r.draws},
        {"longestRun", r.longestRun},
        {"currentRun", r.currentRun},
        {"matchesWon", r.matchesWon},
        {"matchesLost", r.matchesLost},
    };
    // The result is not tested, because a folder that could not be made shows up as a failed
    // open() just below.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one in commit(). If an earlier
    // step fails, commit() is skipped and the previous records stay.
    QSaveFile file(path_);
    const QByteArray bytes = QJsonDocument(object).toJson();
    // Flushed first: Qt 6.4's commit() puts the file in place even when
    // writing out its buffer failed (a full disk), leaving it empty.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (written)
        return true;
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report(QStringLiteral("Не удалось сохранить рекорды в «%1»: %2. Игра продолжается, но "
                              "рекорды не будут сохраняться.")
                   .arg(QDir::toNativeSeparators(path_), file.errorString()));
    }
    return false;
}

}  // namespace ui
