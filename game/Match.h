// The score of a match and the rule that ends it.
#pragma once

#include "Options.h"

namespace game {

// Who: who a mark, a win or a score belongs to. Against a computer the
// player or the computer, between two people the noughts or the crosses.
// (A Mark is what stands on a square, not who put it there.)
enum class Side { Player, Computer, Noughts, Crosses };

// The match in play: rounds won by the left side of the score line (the
// player; with two people the noughts), by the right side (the computer;
// the crosses), and rounds played, draws included.
struct MatchScore {
    int left = 0;
    int right = 0;
    int played = 0;

    friend bool operator==(const MatchScore&, const MatchScore&) = default;
};

// The score of the match in play, with whose each number is.
struct Score {
    Side left = Side::Player;
    Side right = Side::Computer;
    MatchScore match;

    friend bool operator==(const Score&, const Score&) = default;
};

// Whether a match with this score is over under the rule of N rounds.
bool matchOver(MatchRule rule, int rounds, const MatchScore& score);

// The side ahead, or none when level.
std::optional<Side> leader(const Score& score);

}  // namespace game
