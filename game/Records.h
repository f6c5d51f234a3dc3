// The player's records against the computer, kept between runs. Rounds
// between two people do not count.
#pragma once

#include <optional>

namespace game {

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

enum class RoundOutcome { PlayerWon, ComputerWon, Drawn };

void addRound(Records& records, RoundOutcome outcome);
// A match ended; `playerWon` is empty for a drawn match, which counts as neither.
void addMatch(Records& records, std::optional<bool> playerWon);

// Why stored records cannot be true.
enum class RecordsProblem {
    None,
    Negative,      // a count below zero
    Inconsistent,  // counts that do not add up
};
RecordsProblem validate(const Records& records);

}  // namespace game
