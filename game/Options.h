// What the player chose in the settings: the side, the opponent and the
// rule that ends a match. A value-initialised Options is the game as it was
// first made: noughts against the casual computer, rounds without end.
#pragma once

#include "Board.h"

#include <optional>
#include <string_view>

namespace game {

enum class Opponent {
    Computer,         // draws at random and completes lines
    PerfectComputer,  // never makes a mistake
    SecondPlayer,     // two people at one board
};

enum class MatchRule {
    Endless,      // rounds go on until the program is closed
    TotalRounds,  // the match is N rounds long, draws included
    Lead,         // it ends when one side leads by N won rounds
    FirstTo,      // it ends when one side has won N rounds
};

inline constexpr int MinRounds = 1;
inline constexpr int MaxRounds = 99;

struct Options {
    Mark playerMark = Mark::Nought;  // the player's mark against the computer
    Opponent opponent = Opponent::Computer;
    MatchRule rule = MatchRule::Endless;
    int rounds = 0;  // N of the rule; 0 with Endless

    friend bool operator==(const Options&, const Options&) = default;
};

// Why options cannot be played.
enum class OptionsProblem {
    None,
    UnknownSide,      // the player's mark is neither noughts nor crosses
    UnknownOpponent,
    UnknownRule,      // no such rule, or a number of rounds with endless rounds
    RoundsOutOfRange, // N outside MinRounds .. MaxRounds
};
OptionsProblem validate(const Options& options);

// Why a typed number of rounds cannot be used.
enum class RoundsProblem {
    None,
    Missing,     // nothing but spaces
    NotANumber,  // not a whole number
    OutOfRange,  // a whole number outside MinRounds .. MaxRounds
};

// The number of rounds the player typed: a whole number from MinRounds to
// MaxRounds, spaces around it allowed. Holds either the number or why the
// text is not such a number.
struct RoundsInput {
    std::optional<int> rounds;
    RoundsProblem problem = RoundsProblem::None;
};
RoundsInput parseRounds(std::string_view typed);

}  // namespace game
