// The score of a match and the rule that ends it.
#pragma once

#include "Options.h"

namespace game {

// The two sides of the score line: the left one is the player (with two
// players, the noughts), the right one the computer (or the crosses).
enum class ScoreSide { Left, Right };

struct MatchScore {
    int left = 0;
    int right = 0;
    int rounds = 0;  // rounds played, draws included

    friend bool operator==(const MatchScore&, const MatchScore&) = default;
};

// Whether a match with this score is over under the rule of N rounds.
bool matchOver(MatchRule rule, int rounds, const MatchScore& score);

// The side ahead, or none when level.
std::optional<ScoreSide> leader(const MatchScore& score);

}  // namespace game
