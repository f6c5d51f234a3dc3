#include "SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ui {
namespace {

constexpr int SettingsFormat = 1;
// A settings file is a hundred bytes or so.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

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
QString nameOf(const std::array<std::pair<const char*, T>, N>& names, T value)
{
    for (const auto& [stored, named] : names)
        if (named == value)
            return QLatin1String(stored);
    return {};
}

// What a settings file holds: options, a newer version's file, or damage.
struct Parsed {
    enum class Outcome { Good, Newer, Damaged } outcome = Outcome::Damaged;
    game::Options options;
    QString why;  // Damaged: a sentence
};

Parsed parse(const QSettings& stored)
{
    using Outcome = Parsed::Outcome;
    // QSettings parses each section when it is first asked for a key: all of
    // them first, so that the status covers the whole file. Only a format
    // error is damage: QSettings shares what it read among its objects in the
    // process, unsaved changes included, and tries to write those out again
    // whenever it reads, so an access error is about them.
    // A key with a part without a name (a section "[]" gives "/side", a key
    // "side/" or "a//b" likewise) is read by QSettings without its value and
    // changed when it writes: that is not a file it can keep.
    const QStringList keys = stored.allKeys();
    const bool unnamedPart = std::any_of(keys.begin(), keys.end(), [](const QString& key) {
        return key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')) ||
               key.contains(QLatin1String("//"));
    });
    if (stored.status() == QSettings::FormatError || unnamedPart)
        return {Outcome::Damaged, {}, SettingsStore::tr("The file cannot be read as a settings file.")};
    // A value as it stands in the file; QSettings reads "a, b" as a list.
    const auto text = [&](const char* key) {
        const QVariant value = stored.value(key);
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                        : value.toString();
    };
    // A value that will not do, named with its key; `sentence` has both as %1
    // and %2, and more to say as %3 ...
    const auto badValue = [&](const char* key, const QString& sentence, const auto&... more) {
        return Parsed{Outcome::Damaged, {},
                      sentence.arg(QLatin1String(key), StoredFileWords::shortened(text(key)), more...)};
    };

    if (stored.contains("format")) {
        bool isNumber = false;
        const int format = text("format").toInt(&isNumber);
        if (!isNumber || format < 1)
            return {Outcome::Damaged, {}, StoredFileWords::unknownFormat(text("format"))};
        if (format > SettingsFormat)
            return {Outcome::Newer, {}, {}};
    }

    // A missing key keeps its default.
    const QString unknown = SettingsStore::tr("The value “%2” of “%1” is not one the game knows.");
    game::Options options;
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
        if (*rule == game::MatchRule::Endless && rounds != 0)
            return badValue("rounds",
                            SettingsStore::tr("The value “%2” of “%1” does not go with rounds without end."));
        if (game::validate(options) != game::OptionsProblem::None)
            return badValue("rounds",
                            SettingsStore::tr("The value “%2” of “%1” is not a whole number from %3 to %4."),
                            QString::number(game::MinRounds), QString::number(game::MaxRounds));
    }
    return {Outcome::Good, options, {}};
}

}  // namespace

SettingsStore::SettingsStore(QString path) : path_(std::move(path))
{
}

QString SettingsStore::standardPath()
{
    // Where QSettings keeps them, named without opening them: QSettings()
    // reads its files at once, and a pipe in their place would block it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
}

SettingsStore::Found SettingsStore::examine(When when)
{
    const StoredFile file = readStoredFile(path_, MaxSettingsBytes);
    switch (file.state) {
    case StoredFile::State::Missing:
        return {};
    case StoredFile::State::NotAFile:
        refuse(tr("In place of the settings file “%1” there is %2. It stays as it is; the game "
                  "starts with the default settings and does not save them.")
                   .arg(native(path_), file.why));
        return {Found::Kind::Refused, {}};
    case StoredFile::State::Unreadable:
        refuse(tr("The settings file “%1” cannot be read: %2. It stays as it is; the game starts "
                  "with the default settings and does not save them.")
                   .arg(native(path_), file.why));
        return {Found::Kind::Refused, {}};
    case StoredFile::State::TooLarge:
        return damaged(StoredFileWords::tooLarge(MaxSettingsBytes), when);
    case StoredFile::State::Bytes:
        break;
    }
    if (file.bytes.isEmpty())
        return damaged(StoredFileWords::empty(), when);
    Parsed parsed;
    {
        const QSettings stored(path_, QSettings::NativeFormat);
        parsed = parse(stored);
    }
    switch (parsed.outcome) {
    case Parsed::Outcome::Good:
        return {Found::Kind::Options, parsed.options};
    case Parsed::Outcome::Newer:
        refuse(tr("The settings file “%1” was written by a newer version of the game. It stays as "
                  "it is and will not be changed; the game starts with the default settings and "
                  "does not save them.")
                   .arg(native(path_)));
        return {Found::Kind::Refused, {}};
    case Parsed::Outcome::Damaged:
        break;
    }
    return damaged(parsed.why, when);
}

SettingsStore::Found SettingsStore::damaged(const QString& why, When when)
{
    const QString said = tr("The settings file “%1” is damaged.").arg(native(path_)) + ' ' + why + ' ';
    const QString aside = setAside(path_);
    if (aside.isEmpty()) {
        refuse(said + tr("It could not be set aside, so it stays as it is and the settings are "
                         "not saved."));
        return {Found::Kind::Refused, {}};
    }
    report(said + (when == When::Loading
                       ? tr("It has been kept as “%1”; the game starts with the default settings.")
                       : tr("It has been kept as “%1”; the settings chosen take its place."))
                      .arg(native(aside)));
    return {};
}

game::Options SettingsStore::load()
{
    const Found found = examine(When::Loading);
    return found.kind == Found::Kind::Options ? found.options : game::Options{};
}

bool SettingsStore::save(const game::Options& options)
{
    if (keepOff_)
        return false;
    // A newer version's file, or something else, may have come in the
    // meantime: it is left alone all the same.
    if (examine(When::Saving).kind == Found::Kind::Refused)
        return false;
    QSettings stored(path_, QSettings::NativeFormat);
    stored.setValue("format", SettingsFormat);
    stored.setValue("side", nameOf(SideNames, options.playerMark));
    stored.setValue("opponent", nameOf(OpponentNames, options.opponent));
    stored.setValue("match", nameOf(RuleNames, options.rule));
    stored.setValue("rounds", options.rounds);
    stored.sync();  // written through a temporary file and renamed over the old one
    if (stored.status() == QSettings::NoError)
        return true;
    return writeFailed(tr("The settings could not be saved to “%1”: %2. The game goes on, but "
                          "the settings are not kept.")
                           .arg(native(path_), writeFailure(path_, QFileDevice::WriteError)));
}

}  // namespace ui
