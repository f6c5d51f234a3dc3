/*
 * Keeps the counts of rounds and matches consistent as results come in. One change goes through
 * apply, which counts the round or leaves it out and then counts the match it ended, if there was
 * one. validate tests stored counts against the relations these updates keep: the three outcomes
 * sum to the rounds played, and currentRun <= longestRun <= playerWins.
 */
#include "Records.h"

#include <algorithm>
#include <initializer_list>

namespace game {
namespace {

int plusOne(int count)
{
    return count < MaxCount ? count + 1 : count;
}

}  // namespace

void addRound(Records& records, Outcome outcome)
{
    // Every outcome count is at most roundsPlayed: none can pass the maximum
    // either, and the counts keep adding up.
    if (records.roundsPlayed == MaxCount)
        return;
    ++records.roundsPlayed;
    switch (outcome) {
    // Returns at once, skipping the reset of the run that a loss or a draw goes on to. From
    // currentRun 2 and longestRun 2, a win makes both 3; a draw after it leaves 3 in longestRun
    // and 0 in currentRun.
    case Outcome::PlayerWon:
        ++records.playerWins;
        ++records.currentRun;
        records.longestRun = std::max(records.longestRun, records.currentRun);
        return;
    case Outcome::ComputerWon:
        ++records.computerWins;
        break;
    case Outcome::Drawn:
        ++records.draws;
        break;
    }
    records.currentRun = 0;
}

void addMatch(Records& records, Outcome outcome)
{
    if (outcome == Outcome::Drawn)
        return;
    int& count = outcome == Outcome::PlayerWon ? records.matchesWon : records.matchesLost;
    count = plusOne(count);
}

void leaveOutRound(Records& records)
{
    records.currentRun = 0;
}

void apply(Records& records, const RecordsChange& change)
{
    if (change.round)
        addRound(records, *change.round);
    else
        leaveOutRound(records);
    if (change.match)
        addMatch(records, *change.match);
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
