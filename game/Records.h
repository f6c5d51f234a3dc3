// The player's records against the computer, kept between runs. Rounds
// between two people do not count.
#pragma once

#include <climits>
#include <optional>

namespace game {

// No count goes past this: a round played once the rounds have reached it is
// not counted at all, so that the counts still add up; matches stop there.
inline constexpr int MaxCount = INT_MAX;

struct Records {
    int roundsPlayed = 0;
    int playerWins = 0;
    int computerWins = 0;
    int draws = 0;
    int longestRun = 0;  // most rounds the player won one after another
    int currentRun = 0;  // rounds the player has won since the last one not won
    int matchesWon = 0;
    int matchesLost = 0;

    friend bool operator==(const Records&, const Records&) = default;
};

// How a round or a match against the computer ended.
enum class Outcome { PlayerWon, ComputerWon, Drawn };

void addRound(Records& records, Outcome outcome);
// A round left out of the records (played with an undo or a hint): it is
// not counted, but it ends the run of wins.
void leaveOutRound(Records& records);
// A match ended; a drawn match counts as neither won nor lost.
void addMatch(Records& records, Outcome outcome);

// What one round against the computer changes in the records: its outcome,
// or none when it is left out (played with an undo or a hint), and the
// outcome of the match it ended, if it ended one. Kept as one step.
struct RecordsChange {
    std::optional<Outcome> round;
    std::optional<Outcome> match;

    friend bool operator==(const RecordsChange&, const RecordsChange&) = default;
};
// Adds `change` to `records`: the round (or its leaving out), then the match.
void apply(Records& records, const RecordsChange& change);

// Why stored records cannot be true.
enum class RecordsProblem {
    None,
    Negative,      // a count below zero
    Inconsistent,  // counts that do not add up
};
RecordsProblem validate(const Records& records);

}  // namespace game
