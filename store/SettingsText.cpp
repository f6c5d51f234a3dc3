#include "SettingsText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace store {
namespace {

constexpr int SettingsFormat = 1;
// Some editors begin a UTF-8 file with it.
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
// The game's own keys, in the order a fresh file lists them, then the
// window's choice of the status line, which is written only when chosen.
constexpr std::array<const char*, 6> OwnKeys{"format", "match", "opponent", "rounds", "side", "status-line"};
constexpr std::size_t NotOwn = OwnKeys.size();
// What each key is set to in a save; none leaves a key as it is, and away
// where the file lacks it.
using NewValues = std::array<std::optional<QByteArray>, OwnKeys.size()>;

template <typename T, std::size_t N>
std::optional<T> valueNamed(const std::array<std::pair<const char*, T>, N>& names, const QByteArray& name)
{
    for (const auto& [stored, value] : names)
        if (name == stored)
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One line of the file, a line and those its backslashes continue it into,
// as positions in the text.
struct Line {
    enum class Kind { Blank, Comment, Section, Key, Unreadable };
    Kind kind = Kind::Blank;
    qsizetype start = 0;       // its first byte that is not a blank
    qsizetype contentEnd = 0;  // where a comment at its end starts, or its end
    qsizetype end = 0;         // before its line end
    qsizetype next = 0;        // where the next line starts
    qsizetype equals = -1;     // Key: the '=' that ends the key
    bool general = false;      // Section: the general section; Key: in it
    std::size_t own = NotOwn;  // Key: which of OwnKeys it is
};

// A key as QSettings reads it: "%XX" a byte, "%UXXXX" a character.
QByteArray unescapedKey(const QByteArray& key)
{
    QString name;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key.at(i) == '%' && i + 2 < key.size() && hexDigit(key.at(i + 1)) >= 0 &&
            hexDigit(key.at(i + 2)) >= 0) {
            name += QChar(static_cast<char16_t>(hexDigit(key.at(i + 1)) * 16 + hexDigit(key.at(i + 2))));
            i += 2;
        } else if (key.at(i) == '%' && i + 5 < key.size() && key.at(i + 1) == 'U' &&
                   std::all_of(key.begin() + i + 2, key.begin() + i + 6, [](char c) { return hexDigit(c) >= 0; })) {
            int code = 0;
            for (qsizetype j = i + 2; j < i + 6; ++j)
                code = code * 16 + hexDigit(key.at(j));
            name += QChar(static_cast<char16_t>(code));
            i += 5;
        } else {
            name += QChar::fromLatin1(key.at(i));
        }
    }
    return name.toLatin1();
}

// The lines of `text`, from `from` on.
std::vector<Line> linesOf(const QByteArray& text, qsizetype from)
{
    std::vector<Line> lines;
    bool general = true;  // lines before any section are general ones
    qsizetype i = from;
    while (i < text.size()) {
        Line line;
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
        line.start = i;
        const char first = i < text.size() ? text.at(i) : '\n';
        bool inQuotes = false;
        line.contentEnd = -1;
        if (first == ';' || first == '#') {
            line.kind = Line::Kind::Comment;
            line.contentEnd = i;
        }
        while (i < text.size() && !isLineEnd(text.at(i))) {
            const char c = text.at(i);
            if (line.contentEnd >= 0) {
                ++i;  // in a comment: to the end of the line, backslashes too
            } else if (c == '\\' && i + 1 < text.size()) {
                // The next character as it is; a line end there continues the line.
                i += (text.at(i + 1) == '\r' && i + 2 < text.size() && text.at(i + 2) == '\n') ? 3 : 2;
            } else if (c == '"') {
                inQuotes = !inQuotes;
                ++i;
            } else if (c == ';' && !inQuotes) {
                line.contentEnd = i++;
            } else {
                if (c == '=' && !inQuotes && line.equals < 0)
                    line.equals = i;
                ++i;
            }
        }
        line.end = i;
        if (line.contentEnd < 0)
            line.contentEnd = i;
        if (i < text.size())
            i += (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') ? 2 : 1;
        line.next = i;

        if (line.kind == Line::Kind::Comment) {
        } else if (line.start == line.contentEnd) {
            line.kind = line.start == line.end ? Line::Kind::Blank : Line::Kind::Comment;
        } else if (first == '[') {
            const qsizetype close = text.indexOf(']', line.start);
            if (close < 0 || close >= line.contentEnd) {
                line.kind = Line::Kind::Unreadable;
            } else {
                line.kind = Line::Kind::Section;
                general = text.mid(line.start + 1, close - line.start - 1).trimmed().toLower() == "general";
                line.general = general;
            }
        } else if (line.equals < 0) {
            line.kind = Line::Kind::Unreadable;
        } else {
            line.kind = Line::Kind::Key;
            line.general = general;
            qsizetype keyEnd = line.equals;
            while (keyEnd > line.start && isBlank(text.at(keyEnd - 1)))
                --keyEnd;
            const QByteArray key = unescapedKey(text.mid(line.start, keyEnd - line.start));
            for (std::size_t k = 0; k < OwnKeys.size() && general; ++k)
                if (key == OwnKeys.at(k))
                    line.own = k;
        }
        lines.push_back(line);
    }
    return lines;
}

// Where a key's value stands in its line: after the '=' and the blanks that
// follow it, up to a comment, without the blanks before the comment.
std::pair<qsizetype, qsizetype> valueSpan(const QByteArray& text, const Line& line)
{
    qsizetype start = line.equals + 1;
    while (start < line.contentEnd && isBlank(text.at(start)))
        ++start;
    qsizetype end = line.contentEnd;
    while (end > start && isBlank(text.at(end - 1)) && !(end - 2 >= start && text.at(end - 2) == '\\'))
        --end;
    return {start, end};
}

// A value as it reads: quotes taken away, a backslash taking the next
// character as it is (a line end there, with the blanks after it, is only
// the line going on).
QByteArray valueOf(const QByteArray& text, const Line& line)
{
    const auto [start, end] = valueSpan(text, line);
    QByteArray value;
    for (qsizetype i = start; i < end; ++i) {
        const char c = text.at(i);
        if (c == '"')
            continue;
        if (c == '\\' && i + 1 < end) {
            const char next = text.at(++i);
            if (isLineEnd(next)) {
                if (next == '\r' && i + 1 < end && text.at(i + 1) == '\n')
                    ++i;
                while (i + 1 < end && isBlank(text.at(i + 1)))
                    ++i;
                continue;
            }
            value += next;
            continue;
        }
        value += c;
    }
    return value;
}

qsizetype textStart(const QByteArray& bytes)
{
    return bytes.startsWith(ByteOrderMark) ? 3 : 0;
}

}  // namespace

SettingsReading SettingsText::read(const QByteArray& bytes)
{
    const std::vector<Line> lines = linesOf(bytes, textStart(bytes));
    std::array<std::optional<QByteArray>, OwnKeys.size()> values;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Unreadable)
            return {Verdict::Damaged, {}, tr("The file cannot be read as a settings file."), {}};
        if (line.kind == Line::Kind::Key && line.own != NotOwn)
            values.at(line.own) = valueOf(bytes, line);  // the last one wins
    }
    const auto value = [&](const char* key) -> const std::optional<QByteArray>& {
        return values.at(static_cast<std::size_t>(std::find_if(OwnKeys.begin(), OwnKeys.end(), [&](const char* own) {
                                                       return qstrcmp(own, key) == 0;
                                                   }) -
                                                   OwnKeys.begin()));
    };
    // A value that will not do, named with its key; `sentence` has both as %1
    // and %2, and more to say as %3 ...
    const auto badValue = [&](const char* key, const QString& sentence, const auto&... more) {
        return SettingsReading{
            Verdict::Damaged, {},
            sentence.arg(QLatin1String(key), StoredFileWords::shortened(QString::fromUtf8(*value(key))), more...),
            {}};
    };

    if (const auto& format = value("format")) {
        bool isNumber = false;
        const qlonglong number = format->toLongLong(&isNumber);
        // A number too large to read is a format from far in the future.
        const bool past = !isNumber && !format->isEmpty() &&
                          std::all_of(format->begin(), format->end(), [](char c) { return c >= '0' && c <= '9'; });
        if (past || (isNumber && number > SettingsFormat))
            return {Verdict::Newer, {}, {}, {}};
        if (!isNumber || number < 1)
            return {Verdict::Damaged, {}, StoredFileWords::unknownFormat(QString::fromUtf8(*format)), {}};
    }

    // A missing key keeps its default.
    const QString unknown = tr("The value “%2” of “%1” is not one the game knows.");
    SettingsReading reading{Verdict::Good, {}, {}, {}};
    game::Options& options = reading.options;
    if (const auto& side = value("side")) {
        const auto mark = valueNamed(SideNames, *side);
        if (!mark)
            return badValue("side", unknown);
        options.playerMark = *mark;
    }
    if (const auto& opponent = value("opponent")) {
        const auto named = valueNamed(OpponentNames, *opponent);
        if (!named)
            return badValue("opponent", unknown);
        options.opponent = *named;
    }
    // The kind of match and its number of rounds go together: without
    // either, rounds go on without end, the default.
    if (value("match") && value("rounds")) {
        const auto rule = valueNamed(RuleNames, *value("match"));
        if (!rule)
            return badValue("match", unknown);
        bool isNumber = false;
        const int rounds = value("rounds")->toInt(&isNumber);
        if (!isNumber)
            return badValue("rounds", tr("The value “%2” of “%1” is not a whole number."));
        options.rule = *rule;
        options.rounds = rounds;
        switch (game::validate(options)) {
        case game::OptionsProblem::None: break;
        // Side and opponent were read from their names: only the rule's
        // rounds can be wrong here.
        case game::OptionsProblem::UnknownSide:
        case game::OptionsProblem::UnknownOpponent:
        case game::OptionsProblem::UnknownRule:
            return badValue("rounds", tr("The value “%2” of “%1” does not go with rounds without end."));
        case game::OptionsProblem::RoundsOutOfRange:
            return badValue("rounds", tr("The value “%2” of “%1” is not a whole number from %3 to %4."),
                            QString::number(game::MinRounds), QString::number(game::MaxRounds));
        }
    }
    reading.statusLine = value("status-line");
    return reading;
}

namespace {

// `bytes` with the game's keys set to `values`; the keys it lacks go after
// its first general section's header, or, `atTop`, at its top under a
// header of their own.
QByteArray withValues(const QByteArray& bytes, const NewValues& values, bool atTop)
{
    const qsizetype from = textStart(bytes);
    const std::vector<Line> lines = linesOf(bytes, from);

    std::array<bool, OwnKeys.size()> found{};
    const Line* header = nullptr;  // the first general section's
    QByteArray lineEnd = "\n";     // the file's own, from its first line
    for (const Line& line : lines) {
        if (line.next > line.end) {
            lineEnd = bytes.mid(line.end, line.next - line.end);
            break;
        }
    }
    QByteArray out = bytes.left(from);
    qsizetype copied = from;
    const auto addMissing = [&](QByteArray* into) {
        for (std::size_t k = 0; k < OwnKeys.size(); ++k)
            if (!found.at(k) && values.at(k))
                *into += OwnKeys.at(k) + QByteArray("=") + *values.at(k) + lineEnd;
    };
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Section && line.general && !header && !atTop)
            header = &line;
        if (line.kind != Line::Kind::Key || line.own == NotOwn || !values.at(line.own))
            continue;
        found.at(line.own) = true;
        auto [start, end] = valueSpan(bytes, line);
        // Quotes around the value stay.
        if (end - start >= 2 && bytes.at(start) == '"' && bytes.at(end - 1) == '"') {
            ++start;
            --end;
        }
        out += bytes.mid(copied, start - copied) + *values.at(line.own);
        copied = end;
    }
    out += bytes.mid(copied);
    bool allFound = true;
    for (std::size_t k = 0; k < OwnKeys.size(); ++k)
        allFound = allFound && (found.at(k) || !values.at(k));
    if (allFound)
        return out;

    // Keys the file lacks: after its first general section's header, or at
    // its top under a header of their own. Positions in `out` before the
    // header are those in `bytes` shifted by the changes made before it.
    QByteArray added;
    if (!header) {
        added = "[General]" + lineEnd;
        addMissing(&added);
        const bool fresh = std::all_of(lines.begin(), lines.end(), [](const Line& l) {
            return l.kind == Line::Kind::Blank;
        }) && bytes.size() == from;
        return out.left(from) + added + (fresh ? QByteArray() : out.mid(from));
    }
    qsizetype shift = 0;
    for (const Line& line : lines) {
        if (&line == header)
            break;
        if (line.kind == Line::Kind::Key && line.own != NotOwn && values.at(line.own)) {
            auto [start, end] = valueSpan(bytes, line);
            if (end - start >= 2 && bytes.at(start) == '"' && bytes.at(end - 1) == '"') {
                ++start;
                --end;
            }
            shift += values.at(line.own)->size() - (end - start);
        }
    }
    qsizetype at = header->next + shift;
    if (header->next == header->end)  // the header ends the file, without a line end
        added = lineEnd;
    addMissing(&added);
    if (header->next == header->end && !added.isEmpty())
        added.chop(lineEnd.size());
    return out.left(at) + added + out.mid(at);
}

}  // namespace

QByteArray SettingsText::withOptions(const QByteArray& bytes, const game::Options& options)
{
    // In the order of OwnKeys; the status line's key stays as it is.
    const NewValues values{
        QByteArray::number(SettingsFormat), nameOf(RuleNames, options.rule),
        nameOf(OpponentNames, options.opponent), QByteArray::number(options.rounds),
        nameOf(SideNames, options.playerMark), std::nullopt};
    const QByteArray changed = withValues(bytes, values, false);
    // Keys added after a header that goes on into the next line (it ends in
    // a backslash) would join it: they go at the top instead.
    const SettingsReading back = read(changed);
    if (back.verdict == Verdict::Good && back.options == options)
        return changed;
    return withValues(bytes, values, true);
}

QByteArray SettingsText::withStatusLine(const QByteArray& bytes, bool shown)
{
    NewValues values;
    values.back() = shown ? QByteArray("shown") : QByteArray("hidden");
    const QByteArray changed = withValues(bytes, values, false);
    const SettingsReading back = read(changed);
    if (back.verdict == Verdict::Good && back.statusLine == values.back())
        return changed;
    return withValues(bytes, values, true);
}

}  // namespace store
