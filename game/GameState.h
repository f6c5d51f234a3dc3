// The whole state of one game, as a value.
#pragma once

#include "Board.h"
#include "Match.h"
#include "Records.h"

#include <vector>

namespace game {

// A mark put on the board in the round in play.
struct Move {
    Square square;
    Mark mark = Mark::None;

    friend constexpr bool operator==(Move, Move) = default;
};

// What the game waits for before play goes on. The game never waits inside
// a call: it stops in one of these and goes on at Game::seen().
enum class Awaiting {
    Nothing,
    RoundWonSeen,   // the player has seen that a round was won
    RecordsKept,    // the records changed: the view has kept them (and told what it could not do)
    MatchOverSeen,  // the player has seen how the match ended
};

// What the turn in play still does once its round's end has been seen, or
// at once when the round goes on.
enum class TurnEnd {
    PersonMoves,    // a person chooses next: nothing more to do
    ComputerMoves,  // after a person's mark the computer answers (or opens the next round)
};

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
    // With two players: the mark placed by the next choice.
    Mark nextMark = Mark::Nought;

    // The marks of the round in play in the order they were put down, the
    // computer's unrevealed one included: what an undo takes back. Marks of
    // a starting board are not in it and stay.
    std::vector<Move> moves;
    // A move was taken back or a hint given in the round in play: the round
    // is scored as usual but left out of the records.
    bool assisted = false;

    Awaiting awaiting = Awaiting::Nothing;
    // While the records are to be kept (RecordsKept): what the round ended
    // changes in them.
    RecordsChange recordsToKeep;
    // While the player sees a won round: whose line it was.
    Mark roundWinner = Mark::None;
    TurnEnd turnEnd = TurnEnd::PersonMoves;
};

}  // namespace game
