/*
 * Checks a set of options and turns the typed number of rounds into a value or a reason for
 * refusing it. Both hold the count to MinRounds..MaxRounds, and both report the first problem they
 * meet.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>

namespace game {

OptionsProblem validate(const Options& options)
{
    if (options.playerMark != Mark::Nought && options.playerMark != Mark::Cross)
        return OptionsProblem::UnknownSide;
    switch (options.opponent) {
    case Opponent::Computer:
    case Opponent::PerfectComputer:
    case Opponent::SecondPlayer:
        break;
    default:
        return OptionsProblem::UnknownOpponent;
    }
    switch (options.rule) {
    case MatchRule::Endless:
        // An endless match carries no count, so anything but 0 is reported as an unknown rule, not
        // as a range problem.
        return options.rounds == 0 ? OptionsProblem::None : OptionsProblem::UnknownRule;
    case MatchRule::TotalRounds:
    case MatchRule::Lead:
    case MatchRule::FirstTo:
        if (options.rounds < MinRounds || options.rounds > MaxRounds)
            return OptionsProblem::RoundsOutOfRange;
        return OptionsProblem::None;
    }
    // Reached when rule holds a number that is none of the enumerators, as a cast can produce.
    return OptionsProblem::UnknownRule;
}

RoundsInput parseRounds(std::string_view typed)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (!typed.empty() && isSpace(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back()))
        typed.remove_suffix(1);

    if (typed.empty())
        return {std::nullopt, RoundsProblem::Missing};
    const bool digitsOnly = std::all_of(typed.begin(), typed.end(), isDigit);
    // "-5" is a number out of range, while a lone "-" or "-5a" falls through to NotANumber.
    const bool negative = typed.size() > 1 && typed.front() == '-' &&
                          std::all_of(typed.begin() + 1, typed.end(), isDigit);
    if (negative)
        return {std::nullopt, RoundsProblem::OutOfRange};
    if (!digitsOnly)
        return {std::nullopt, RoundsProblem::NotANumber};

    // Leading zeros and very long numbers both end up here; anything with
    // more than two significant digits is out of range.
    const auto firstSignificant = typed.find_first_not_of('0');
    // "007" leaves one digit and goes on as 7; "000" has no significant digit and "100" has three,
    // so both stop here. At most two digits reach from_chars, which therefore cannot overflow.
    if (firstSignificant == std::string_view::npos || typed.size() - firstSignificant > 2)
        return {std::nullopt, RoundsProblem::OutOfRange};
    int value = 0;
    std::from_chars(typed.data() + firstSignificant, typed.data() + typed.size(), value);
    if (value < MinRounds || value > MaxRounds)
        return {std::nullopt, RoundsProblem::OutOfRange};
    return {value, RoundsProblem::None};
}

}  // namespace game
