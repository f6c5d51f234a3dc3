// One game of noughts and crosses: the state and the rules that change it.
// The game takes its inputs (a square chosen by a person, the reveal tick,
// a new match, new options, an undo, a hint, an acknowledgement), refuses
// those it does not expect, and tells its view what happened (GameView.h).
// Each input runs to its end and returns; where something must be seen or
// kept before play goes on, the game stops holding it (awaiting()) until it
// is acknowledged.
#pragma once

#include "CasualComputer.h"
#include "Computer.h"
#include "GameState.h"
#include "GameView.h"
#include "Match.h"
#include "Options.h"
#include "PerfectComputer.h"
#include "Records.h"

namespace game {

class Game {
public:
    Game(GameView& view, RandomSource& random, const GameState& start = {},
         const Options& options = {});

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameState& state() const { return state_; }
    const Options& options() const { return options_; }
    // The score of the match in play and whose each number is.
    Score score() const;
    // Who placed, or plays, `mark` under the options in force.
    Side sideOf(Mark mark) const;
    // What the game waits for before play goes on, if anything.
    const std::optional<Awaited>& awaiting() const { return state_.awaiting; }
    // Whose move it is: the computer's while its mark is on its way,
    // otherwise the side of the mark a person's next choice puts down.
    Side sideToMove() const { return state_.revealPending ? Side::Computer : sideOf(state_.nextMark); }
    // Whether a person may choose a square now (not during a pending reveal,
    // nor while the game waits).
    bool takesSquares() const;
    // Whether undo() would take a move back: the round in play holds a mark
    // of a person (a computer's opening mark is no answer and stays), and the
    // game waits for nothing.
    bool canUndo() const;
    // Whether hint() would give a square: a person may choose a square and
    // the board has an empty one.
    bool canHint() const;
    // Whether the round in play will be left out of the records: against
    // the computer, once a move was taken back or a hint given in it.
    bool roundLeftOut() const;
    // Which commands the game takes now, in one place for the window.
    Commands commands() const { return {takesSquares(), canUndo(), canHint()}; }

    // A person chose `square`, by mouse or key. Refused while the
    // game takes no squares (takesSquares), on an occupied square and outside
    // the board; the view hears why (GameView::squareRefused), except while
    // the game waits and outside the board.
    void chooseSquare(Square square);
    // The reveal delay ran out: show the computer's mark and give the board
    // back. Refused when no reveal is pending.
    void revealComputerMark();
    // What the game waited for happened: the player saw the won round or
    // the match's end, or the view kept the records. Play goes on, up to
    // the next thing to wait for. Refused unless the game waits for exactly
    // `awaited`.
    void acknowledge(const Awaited& awaited);
    // "Новая": cancels a pending reveal, empties the board, zeroes the score;
    // the player opens.
    void newMatch();
    // The player accepted new options. Unchanged options change nothing;
    // changed ones start a new match. Returns false, changing nothing, for
    // options that do not validate.
    bool applyOptions(const Options& options);
    // "Отменить ход". Against a computer: takes back the player's last mark
    // with the computer's answer, shown or still pending (the reveal is
    // cancelled), and the player moves again. Two players: takes back the
    // last mark, and its side moves again. Only within the round in play;
    // refused when canUndo() is false.
    void undo();
    // "Подсказка": reports a best square for the mark to move (the player's;
    // with two players, whoever's turn it is), the first in row-by-row order
    // among equally good ones. Nothing is placed. Refused when canHint() is
    // false.
    void hint();

private:
    bool againstComputer() const { return options_.opponent != Opponent::SecondPlayer; }
    Mark computerMark() const { return otherMark(options_.playerMark); }
    // Puts `mark` on `square` in the round in play. Moves alternate, across
    // the end of a round too: the other mark moves next.
    void putMark(Square square, Mark mark);
    // Takes the round's last move off the board; returns it.
    Move takeBackLastMove();
    Computer& computer();
    void clearBoard();
    // After a mark: a line wins the round, a full board draws it; otherwise
    // play goes on.
    void endTurn();
    // A round ended with a line of `winner`'s marks, or drawn (Mark::None):
    // counted, what it changes in the records handed over to be kept, and
    // the match ended by its rule.
    void endRound(Mark winner);
    void tellMatchOver();
    // Once nothing is to be seen or kept: the computer moves when its mark
    // is next (its answer, or the opening of a round); a person otherwise.
    void playOn();

    GameView& view_;
    GameState state_;
    Options options_;
    CasualComputer casual_;
    PerfectComputer perfect_;
};

// Hands what `game` waits for to `answer`, one fact at a time, and
// acknowledges each that `answer` dealt with at once (returned true). Stops
// when the game plays on, or at a fact left for later (a message still
// open): whoever deals with it then acknowledges it and settles again.
template <typename Answer>
void settle(Game& game, Answer&& answer)
{
    while (game.awaiting()) {
        const Awaited awaited = *game.awaiting();
        if (!answer(awaited))
            return;
        game.acknowledge(awaited);
    }
}

}  // namespace game
