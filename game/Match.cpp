#include "Match.h"

#include <cstdlib>

namespace game {

bool matchOver(MatchRule rule, int rounds, const MatchScore& score)
{
    switch (rule) {
    case MatchRule::Endless:
        return false;
    case MatchRule::TotalRounds:
        return score.rounds >= rounds;
    case MatchRule::Lead:
        return std::abs(score.left - score.right) >= rounds;
    case MatchRule::FirstTo:
        return score.left >= rounds || score.right >= rounds;
    }
    return false;
}

std::optional<ScoreSide> leader(const MatchScore& score)
{
    if (score.left == score.right)
        return std::nullopt;
    return score.left > score.right ? ScoreSide::Left : ScoreSide::Right;
}

}  // namespace game
