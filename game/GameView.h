// What the game tells whoever shows it: facts, as plain values. The view
// words them, draws them and speaks them; it never decides a rule, and never
// calls the game back from inside a fact. What must be seen before play goes
// on (a won round, a match's end, records to keep) leaves the game waiting
// (Game::awaiting) once the input has returned.
#pragma once

#include "Board.h"
#include "GameState.h"

#include <vector>

namespace game {

// Why a person's choice of a square did not count.
enum class Refusal {
    Occupied,        // a mark stands on the square
    ComputerMoving,  // the computer's mark is on its way
};

// A mark an undo took off the board.
struct TakenBack {
    Square square;
    Mark mark;
    Side by;

    friend bool operator==(const TakenBack&, const TakenBack&) = default;
};

class GameView {
public:
    virtual ~GameView() = default;

    // A mark appeared on the board: a person's as it is placed, the
    // computer's as it is revealed.
    virtual void markPlaced(Square square, Mark mark, Side by) = 0;
    // A person chose a square the game does not take now, and nothing
    // changed. A choice while the game waits (a message is open) is not
    // reported.
    virtual void squareRefused(Square square, Refusal why) = 0;
    // Three equal marks in a line end the round. The view shows the line
    // and the new score; the game then waits until the player has seen it.
    virtual void roundWon(const RoundWon& won) = 0;
    // The board filled up without a line.
    virtual void roundDrawn(const Score& score) = 0;
    // The board was emptied for the next round or a new match.
    virtual void boardCleared() = 0;
    // A match ended by its rule; the game then waits until the player has
    // seen the result.
    virtual void matchOver(const MatchOver& over) = 0;
    // A new match began: after "Новая", new options or a match's end.
    virtual void matchStarted(const Score& score) = 0;
    // Starts or stops the one-second delay whose end calls
    // Game::revealComputerMark.
    virtual void setRevealDelay(bool running) = 0;
    // An undo took marks off the board, the latest first: those the view
    // was shown (a computer's mark still waiting for its reveal leaves
    // unseen; the delay is stopped first).
    virtual void marksTakenBack(const std::vector<TakenBack>& marks) = 0;
    // A hint: `square` is a best square for `mark`, the mark to move.
    // Nothing is placed; the player still chooses.
    virtual void hintGiven(Square square, Mark mark) = 0;
};

}  // namespace game
