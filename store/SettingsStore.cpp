#include "SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace store {
namespace {

constexpr int SettingsFormat = 1;
// A settings file is a hundred bytes or so.
constexpr qint64 MaxSettingsBytes = 64 * 1024;
// Some editors begin a UTF-8 file with it; QSettings would take it for part
// of the first line.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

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
// The game's own keys, in the order QSettings writes them.
const std::array<const char*, 5> OwnKeys{"format", "match", "opponent", "rounds", "side"};
// The status line's key, kept on its own (SettingsStore::saveStatusLine), and
// its values.
constexpr char StatusLineKey[] = "status-line";
constexpr std::array<std::pair<const char*, bool>, 2> StatusLineNames{{
    {"shown", true},
    {"hidden", false},
}};

template <typename T, std::size_t N>
std::optional<T> valueNamed(const std::array<std::pair<const char*, T>, N>& names,
                            const QString& name)
{
    for (const auto& [stored, value] : names)
        if (name == QLatin1String(stored))
            return value;
    return std::nullopt;
}

template <typename T, std::size_t N>
QByteArray nameOf(const std::array<std::pair<const char*, T>, N>& names, T value)
{
    for (const auto& [stored, named] : names)
        if (named == value)
            return stored;
    return {};
}

// What a settings file holds: the game's options and, to tell that a write
// kept them, the other keys as QSettings reads them.
struct Kept {
    game::Options options;
    QVariantMap others;
};
using Parsed = store::Parsed<Kept>;

Parsed parseSettings(const QSettings& stored)
{
    // QSettings parses each section when it is first asked for a key: all of
    // them first, so that the status covers the whole file.
    // A key with a part without a name (a section "[]" gives "/side", a key
    // "side/" or "a//b" likewise) is read by QSettings without its value and
    // changed when it writes: that is not a file it can keep.
    const QStringList keys = stored.allKeys();
    const bool unnamedPart = std::any_of(keys.begin(), keys.end(), [](const QString& key) {
        return key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')) ||
               key.contains(QLatin1String("//"));
    });
    if (stored.status() == QSettings::FormatError || unnamedPart)
        return {Verdict::Damaged, {}, SettingsStore::tr("The file cannot be read as a settings file.")};
    // A value as it stands in the file; QSettings reads "a, b" as a list.
    const auto text = [&](const char* key) {
        const QVariant value = stored.value(key);
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                        : value.toString();
    };
    // A value that will not do, named with its key; `sentence` has both as %1
    // and %2, and more to say as %3 ...
    const auto badValue = [&](const char* key, const QString& sentence, const auto&... more) {
        return Parsed{Verdict::Damaged, {},
                      sentence.arg(QLatin1String(key), StoredFileWords::shortened(text(key)), more...)};
    };

    if (stored.contains("format")) {
        const QString format = text("format");
        bool isNumber = false;
        const qlonglong number = format.toLongLong(&isNumber);
        // A number too large to read is a format from far in the future, as
        // for the records.
        const bool past = !isNumber && !format.isEmpty() &&
                          std::all_of(format.begin(), format.end(), [](QChar c) { return c.isDigit(); });
        if (past || (isNumber && number > SettingsFormat))
            return {Verdict::Newer, {}, {}};
        if (!isNumber || number < 1)
            return {Verdict::Damaged, {}, StoredFileWords::unknownFormat(format)};
    }

    // A missing key keeps its default.
    const QString unknown = SettingsStore::tr("The value “%2” of “%1” is not one the game knows.");
    Kept kept;
    game::Options& options = kept.options;
    if (stored.contains("side")) {
        const auto side = valueNamed(SideNames, text("side"));
        if (!side)
            return badValue("side", unknown);
        options.playerMark = *side;
    }
    if (stored.contains("opponent")) {
        const auto opponent = valueNamed(OpponentNames, text("opponent"));
        if (!opponent)
            return badValue("opponent", unknown);
        options.opponent = *opponent;
    }
    // The kind of match and its number of rounds go together: without
    // either, rounds go on without end, the default.
    if (stored.contains("match") && stored.contains("rounds")) {
        const auto rule = valueNamed(RuleNames, text("match"));
        if (!rule)
            return badValue("match", unknown);
        bool isNumber = false;
        const int rounds = text("rounds").toInt(&isNumber);
        if (!isNumber)
            return badValue("rounds", SettingsStore::tr("The value “%2” of “%1” is not a whole number."));
        options.rule = *rule;
        options.rounds = rounds;
        switch (game::validate(options)) {
        case game::OptionsProblem::None: break;
        // Side and opponent were read from their names: only the rule's
        // rounds can be wrong here.
        case game::OptionsProblem::UnknownSide:
        case game::OptionsProblem::UnknownOpponent:
        case game::OptionsProblem::UnknownRule:
            return badValue("rounds",
                            SettingsStore::tr("The value “%2” of “%1” does not go with rounds without end."));
        case game::OptionsProblem::RoundsOutOfRange:
            return badValue("rounds",
                            SettingsStore::tr("The value “%2” of “%1” is not a whole number from %3 to %4."),
                            QString::number(game::MinRounds), QString::number(game::MaxRounds));
        }
    }
    for (const QString& key : keys)
        if (std::none_of(OwnKeys.begin(), OwnKeys.end(), [&](const char* own) { return key == QLatin1String(own); }))
            kept.others.insert(key, stored.value(key));
    return {Verdict::Good, std::move(kept), {}};
}

// QSettings reads only files: the bytes are given it in a temporary file of
// their own. Where none can be written (a full disk), the kept file at
// `path` is read instead when it holds just these bytes.
Parsed parse(const QByteArray& bytes, const QString& path)
{
    const bool marked = bytes.startsWith(ByteOrderMark);
    const QByteArray content = marked ? bytes.mid(3) : bytes;
    QTemporaryFile copy;
    if (copy.open() && copy.write(content) == content.size() && copy.flush()) {
        copy.close();
        return parseSettings(QSettings(copy.fileName(), QSettings::IniFormat));
    }
    QFile kept(path);
    if (!marked && kept.open(QIODevice::ReadOnly) && kept.read(bytes.size() + 1) == bytes) {
        kept.close();
        return parseSettings(QSettings(path, QSettings::IniFormat));
    }
    return {Verdict::Unreadable, {}, StoredFileWords::fileError(copy.error())};
}

// `bytes` of a settings file with `keys` set to `values`, every other byte
// as it was: a key's value is replaced on its own line, and the keys the
// file lacks are added at the top of its "[General]" section.
template <std::size_t N>
QByteArray withValues(const QByteArray& bytes, const std::array<const char*, N>& keys,
                      const std::array<QByteArray, N>& values)
{
    const bool marked = bytes.startsWith(ByteOrderMark);
    QList<QByteArray> lines = (marked ? bytes.mid(3) : bytes).split('\n');
    const QByteArray cr = bytes.contains("\r\n") ? "\r" : "";
    std::array<bool, N> found{};
    qsizetype header = -1;
    bool general = true;  // keys before any section are general ones
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            general = trimmed == "[General]";
            if (general && header < 0)
                header = i;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!general || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        for (std::size_t k = 0; k < N; ++k) {
            if (key != keys.at(k))
                continue;
            qsizetype start = equals + 1;
            while (start < line.size() && (line.at(start) == ' ' || line.at(start) == '\t'))
                ++start;
            lines[i] = line.left(start) + values.at(k) + (line.endsWith('\r') ? "\r" : "");
            found.at(k) = true;
        }
    }
    QList<QByteArray> added;
    if (header < 0)
        added << "[General]" + cr;
    for (std::size_t k = 0; k < N; ++k)
        if (!found.at(k))
            added << QByteArray(keys.at(k)) + '=' + values.at(k) + cr;
    if (header < 0 && lines.size() == 1 && lines.first().isEmpty())
        lines = added << QByteArray();  // a fresh file, as QSettings writes one
    else if (added.size() > (header < 0 ? 1 : 0))
        for (qsizetype i = 0; i < added.size(); ++i)
            lines.insert(header + 1 + i, added.at(i));
    return (marked ? QByteArray(ByteOrderMark) : QByteArray()) + lines.join('\n');
}

FileWords settingsWords()
{
    return {
        SettingsStore::tr("In place of the settings file “%1” there is %2. It stays as it is; the game "
                          "starts with the default settings and does not save them."),
        SettingsStore::tr("The settings file “%1” cannot be read: %2. It stays as it is; the game starts "
                          "with the default settings and does not save them."),
        SettingsStore::tr("The settings file “%1” was written by a newer version of the game. It stays as "
                          "it is and will not be changed; the game starts with the default settings and "
                          "does not save them."),
        SettingsStore::tr("The settings file “%1” is damaged."),
        SettingsStore::tr("It could not be set aside, so it stays as it is and the settings are "
                          "not saved."),
        SettingsStore::tr("It has been kept as “%1”; the game starts with the default settings."),
        SettingsStore::tr("It has been kept as “%1”; the settings chosen take its place."),
        SettingsStore::tr("The settings could not be saved to “%1”: %2. The game goes on, but "
                          "the settings are not kept."),
        SettingsStore::tr("The settings could not be saved to “%1” just now: another copy of the game "
                          "kept the file locked. The game goes on; they are saved at the next change."),
    };
}

}  // namespace

SettingsStore::SettingsStore(QString path) : file_(std::move(path), MaxSettingsBytes, &settingsWords)
{
}

QString SettingsStore::standardPath()
{
    // Where QSettings keeps them, named without opening them: QSettings()
    // reads its files at once, and a pipe in their place would block it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
}

// Reads bytes of the file at path().
auto SettingsStore::parser() const
{
    return [this](const QByteArray& bytes) { return parse(bytes, path()); };
}

game::Options SettingsStore::load()
{
    // Under the lock, when it can be had: a damaged file is set aside only
    // while no other copy is writing a good one in its place.
    QString unused;
    const auto lock = file_.lock(&unused);
    const auto examined = file_.examine(KeptFile::When::Loading, parser());
    // QSettings reads "a, b" as a list.
    const QVariant stored = examined.value.others.value(StatusLineKey);
    const QString statusLine = stored.typeId() == QMetaType::QStringList
                                   ? stored.toStringList().join(", ")
                                   : stored.toString();
    const auto shown = valueNamed(StatusLineNames, statusLine);
    statusLineShown_ = shown.value_or(true);
    if (!shown && examined.value.others.contains(StatusLineKey))
        problems_ << tr("In the settings file “%1”, the value “%2” of “%3” is not one the game knows, "
                        "so the status line is shown.")
                         .arg(native(path()), StoredFileWords::shortened(statusLine),
                              QLatin1String(StatusLineKey));
    return examined.value.options;
}

bool SettingsStore::save(const game::Options& options)
{
    // In the order of OwnKeys.
    const std::array<QByteArray, OwnKeys.size()> values{
        QByteArray::number(SettingsFormat), nameOf(RuleNames, options.rule),
        nameOf(OpponentNames, options.opponent), QByteArray::number(options.rounds),
        nameOf(SideNames, options.playerMark)};
    QVariantMap others;
    return file_.update(
        parser(),
        [&](const KeptFile::Examined<Kept>& found) {
            others = found.value.others;
            return withValues(found.bytes, OwnKeys, values);
        },
        [&](const Kept& back) { return back.options == options && back.others == others; });
}

bool SettingsStore::saveStatusLine(bool shown)
{
    const QByteArray value = nameOf(StatusLineNames, shown);
    const std::array<const char*, 1> key{StatusLineKey};
    Kept meant;
    return file_.update(
        parser(),
        [&](const KeptFile::Examined<Kept>& found) {
            meant = found.value;
            meant.others.insert(StatusLineKey, QString::fromLatin1(value));
            return withValues(found.bytes, key, std::array<QByteArray, 1>{value});
        },
        [&](const Kept& back) { return back.options == meant.options && back.others == meant.others; });
}

}  // namespace store
