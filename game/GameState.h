// The whole state of one game, as a value.
#pragma once

#include "Board.h"
#include "Match.h"
#include "Records.h"

#include <optional>
#include <variant>
#include <vector>

namespace game {

// A mark put on the board in the round in play.
struct Move {
    Square square;
    Mark mark = Mark::None;

    friend constexpr bool operator==(Move, Move) = default;
};

// The facts that leave the game waiting until they are acknowledged
// (Game::acknowledge): the player must see a won round or a match's end, and
// the records must be kept before play goes on.
struct RoundWon {
    Line line;  // in the order its squares are painted
    Mark mark;
    Side winner;
    Score score;  // counting this round

    friend bool operator==(const RoundWon&, const RoundWon&) = default;
};

struct MatchOver {
    std::optional<Side> winner;  // none for a drawn match
    Score score;                 // the final score

    friend bool operator==(const MatchOver&, const MatchOver&) = default;
};

// A round against the computer ended: what it changes in the records.
struct RecordsToKeep {
    RecordsChange change;

    friend bool operator==(const RecordsToKeep&, const RecordsToKeep&) = default;
};

// What the game waits for before play goes on. The game never waits inside
// a call: it stops holding one of these and goes on once it is acknowledged.
using Awaited = std::variant<RoundWon, RecordsToKeep, MatchOver>;

// The commands the game takes now: a square, "Отменить ход", "Подсказка".
struct Commands {
    bool chooseSquare = false;
    bool undo = false;
    bool hint = false;

    friend bool operator==(const Commands&, const Commands&) = default;
};

// A value-initialised state is a fresh game: an empty board, the player to
// move, no score.
struct GameState {
    Board board;
    // Where the computer's last mark went: while revealPending, the mark
    // waiting to be shown.
    Square squareToReveal;
    // This match: rounds won by the player (with two players, the noughts),
    // by the computer (the crosses), and rounds played.
    MatchScore score;

    // The computer's mark is on the board at squareToReveal but not yet shown.
    bool revealPending = false;
    // The mark the next move puts down: the other mark than the last one
    // placed, across the end of a round too. Against the computer, the
    // computer's mark only while its move is still to be chosen.
    Mark nextMark = Mark::Nought;

    // The marks of the round in play in the order they were put down, the
    // computer's unrevealed one included: what an undo takes back. Marks of
    // a starting board are not in it and stay.
    std::vector<Move> moves;
    // A move was taken back or a hint given in the round in play: the round
    // is scored as usual but left out of the records.
    bool assisted = false;

    // What the game waits for, if anything.
    std::optional<Awaited> awaiting;
};

}  // namespace game
