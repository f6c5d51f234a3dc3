#include "Records.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace game {
namespace {

int plusOne(int count)
{
    return count < MaxCount ? count + 1 : count;
}

// The counts that only grow, apart from a reset.
constexpr int Records::*Growing[] = {
    &Records::roundsPlayed, &Records::playerWins, &Records::computerWins, &Records::draws,
    &Records::longestRun,   &Records::matchesWon, &Records::matchesLost,
};

bool anyBelow(const Records& records, const Records& base)
{
    return std::any_of(std::begin(Growing), std::end(Growing),
                       [&](int Records::*count) { return records.*count < base.*count; });
}

// `kept` + (`played` - `base`) for one count, never past MaxCount.
int addedUp(int kept, int base, int played)
{
    const long long sum = static_cast<long long>(kept) + played - base;
    return static_cast<int>(std::clamp<long long>(sum, 0, MaxCount));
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

Records merge(const Records& kept, const Records& base, const Records& played)
{
    if (kept == base)
        return played;  // nobody else wrote
    // Counts only grow between writes; fewer than this copy last kept were
    // not played here, and adding them would take from the others' rounds.
    if (anyBelow(played, base))
        return kept;
    const bool othersReset = anyBelow(kept, base);

    Records merged = kept;
    merged.matchesWon = addedUp(kept.matchesWon, base.matchesWon, played.matchesWon);
    merged.matchesLost = addedUp(kept.matchesLost, base.matchesLost, played.matchesLost);
    const int rounds = played.roundsPlayed - base.roundsPlayed;
    if (rounds == 0) {
        // A round left out of the records (an undo or a hint) ended this
        // copy's run, and it is the latest round played.
        if (played.currentRun < base.currentRun)
            merged.currentRun = 0;
        return merged;
    }
    // Rounds that would take the count past the maximum are not counted, as
    // in addRound.
    if (static_cast<long long>(kept.roundsPlayed) + rounds > MaxCount)
        return merged;
    const int wins = played.playerWins - base.playerWins;
    merged.roundsPlayed = kept.roundsPlayed + rounds;
    merged.playerWins = kept.playerWins + wins;
    merged.computerWins = kept.computerWins + played.computerWins - base.computerWins;
    merged.draws = kept.draws + played.draws - base.draws;

    // This copy's rounds are the latest. When it won them all, they carry on
    // the run the file holds; otherwise its own run since its last round not
    // won is the run.
    merged.currentRun = played.currentRun >= rounds ? kept.currentRun + rounds : played.currentRun;
    // A longer run this copy made counts, but after another copy's reset only
    // as far as it lies within the rounds played since.
    int ownLongest = played.longestRun;
    if (othersReset)
        ownLongest = played.longestRun > base.longestRun ? std::min(played.longestRun, wins) : 0;
    merged.longestRun = std::max({kept.longestRun, ownLongest, merged.currentRun});
    return merged;
}

}  // namespace game
