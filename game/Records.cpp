#include "Records.h"

#include <algorithm>
#include <initializer_list>

namespace game {

void addRound(Records& records, RoundOutcome outcome)
{
    ++records.roundsPlayed;
    switch (outcome) {
    case RoundOutcome::PlayerWon:
        ++records.playerWins;
        ++records.currentRun;
        records.longestRun = std::max(records.longestRun, records.currentRun);
        return;
    case RoundOutcome::ComputerWon:
        ++records.computerWins;
        break;
    case RoundOutcome::Drawn:
        ++records.draws;
        break;
    }
    records.currentRun = 0;
}

void addMatch(Records& records, std::optional<bool> playerWon)
{
    if (!playerWon)
        return;
    ++(*playerWon ? records.matchesWon : records.matchesLost);
}

RecordsProblem validate(const Records& r)
{
    for (const int count : {r.roundsPlayed, r.playerWins, r.computerWins, r.draws, r.longestRun,
                            r.currentRun, r.matchesWon, r.matchesLost})
        if (count < 0)
            return RecordsProblem::Negative;
    // Sums in 64 bits, so that huge stored counts cannot overflow.
    const long long outcomes = static_cast<long long>(r.playerWins) + r.computerWins + r.draws;
    if (outcomes != r.roundsPlayed || r.currentRun > r.longestRun ||
        r.longestRun > r.playerWins)
        return RecordsProblem::Inconsistent;
    return RecordsProblem::None;
}

}  // namespace game
