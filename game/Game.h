// One game of noughts and crosses: the state and the rules that change it.
// The game takes its inputs (a square chosen by a person, the reveal tick,
// a new match, new options, an undo, a hint, "seen"), refuses those it does
// not expect, and tells its view what happened (GameView.h). Each input runs
// to its end and returns; where the player must see something before play
// goes on, the game stops in a state that waits for seen() (awaiting()).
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
    // What the game waits for before play goes on.
    Awaiting awaiting() const { return state_.awaiting; }
    // Whose move it is: the computer's while its mark is on its way,
    // otherwise the side of the mark a person's next choice puts down.
    Side sideToMove() const { return state_.revealPending ? Side::Computer : sideOf(markToMove()); }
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
    // Which commands the game takes now, in one place for the window.
    Commands commands() const { return {takesSquares(), canUndo(), canHint()}; }

    // A person chose `square`, by mouse or key. Refused while the
    // game takes no squares (takesSquares), on an occupied square and outside the board.
    void chooseSquare(Square square);
    // The reveal delay ran out: show the computer's mark and give the board
    // back. Refused when no reveal is pending.
    void revealComputerMark();
    // What the game waited for happened: the player saw the won round or
    // the match's end, or the view kept the records. Play goes on, up to
    // the next thing to wait for. Refused when the game waits for nothing.
    void seen();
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
    // The mark a person's next choice puts down.
    Mark markToMove() const { return againstComputer() ? options_.playerMark : state_.nextMark; }
    // Takes the round's last move off the board; returns it.
    Move takeBackLastMove();
    Computer& computer();
    // The computer's turn: end the round if the person's mark completed a
    // line or filled the board, then choose a square, put the computer's
    // mark there and start the reveal delay.
    void computerTurn();
    void placeComputerMark(Square square);
    void twoPlayerMove(Square square);
    void clearBoard();
    // After a mark: a line wins the round, a full board draws it; otherwise
    // the turn ends.
    void endTurn();
    // A round ended with a line of `winner`'s marks, or drawn (Mark::None):
    // counted, what it changes in the records handed over to be kept, and
    // the match ended by its rule.
    void endRound(Mark winner);
    void tellMatchOver();
    // What the turn does last (TurnEnd), once nothing is to be seen.
    void finishTurn();

    GameView& view_;
    GameState state_;
    Options options_;
    CasualComputer casual_;
    PerfectComputer perfect_;
};

}  // namespace game
