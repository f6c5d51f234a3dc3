/*
 * Works out from a score whether a match has ended and who is ahead.
 */
#include "Match.h"

#include <cstdlib>

namespace game {

bool matchOver(MatchRule rule, int rounds, const MatchScore& score)
{
    switch (rule) {
    case MatchRule::Endless:
        return false;
    case MatchRule::TotalRounds:
        return score.played >= rounds;
    case MatchRule::Lead:
        // With rounds at 3, a score of 4 to 1 ends the match and 4 to 2 does not.
        return std::abs(score.left - score.right) >= rounds;
    case MatchRule::FirstTo:
        return score.left >= rounds || score.right >= rounds;
    }
    return false;
}

std::optional<Side> leader(const Score& score)
{
    if (score.match.left == score.match.right)
        return std::nullopt;
    return score.match.left > score.match.right ? score.left : score.right;
}

}  // namespace game
