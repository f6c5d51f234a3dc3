#include "Options.h"

#include "Texts.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

std::string rangeSentence()
{
    return std::string{texts::RoundsRange};
}

}  // namespace

std::string validate(const Options& options)
{
    if (options.playerMark != Mark::Nought && options.playerMark != Mark::Cross)
        return std::string{texts::BadSide};
    switch (options.opponent) {
    case Opponent::Computer:
    case Opponent::PerfectComputer:
    case Opponent::SecondPlayer:
        break;
    default:
        return std::string{texts::BadOpponent};
    }
    switch (options.rule) {
    case MatchRule::Endless:
        return options.rounds == 0 ? std::string{} : std::string{texts::BadRule};
    case MatchRule::TotalRounds:
    case MatchRule::Lead:
    case MatchRule::FirstTo:
        if (options.rounds < MinRounds || options.rounds > MaxRounds)
            return rangeSentence();
        return {};
    }
    return std::string{texts::BadRule};
}

RoundsInput parseRounds(std::string_view typed)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && isSpace(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back()))
        typed.remove_suffix(1);

    if (typed.empty())
        return {std::nullopt, std::string{texts::RoundsMissing} + rangeSentence()};
    const bool digitsOnly = std::all_of(typed.begin(), typed.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    const bool negative = typed.size() > 1 && typed.front() == '-' &&
                          std::all_of(typed.begin() + 1, typed.end(), [](char c) {
                              return c >= '0' && c <= '9';
                          });
    if (negative)
        return {std::nullopt, std::string{texts::RoundsOutOfRange} + rangeSentence()};
    if (!digitsOnly)
        return {std::nullopt, std::string{texts::RoundsNotANumber} + rangeSentence()};

    // Leading zeros and very long numbers both end up here; anything with
    // more than two significant digits is out of range.
    const auto firstSignificant = typed.find_first_not_of('0');
    if (firstSignificant == std::string_view::npos ||
        typed.size() - firstSignificant > 2)
        return {std::nullopt, std::string{texts::RoundsOutOfRange} + rangeSentence()};
    int value = 0;
    std::from_chars(typed.data() + firstSignificant, typed.data() + typed.size(), value);
    if (value < MinRounds || value > MaxRounds)
        return {std::nullopt, std::string{texts::RoundsOutOfRange} + rangeSentence()};
    return {value, {}};
}

}  // namespace game
