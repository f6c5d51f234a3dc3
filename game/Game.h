// One game of noughts and crosses: the state and the rules that change it.
// The game takes its inputs (a square chosen by a person, the reveal tick,
// a new match, new options, an undo, a hint), refuses those it does not
// expect, and tells its view what happened (GameView.h).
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

    const GameState& state() const { return s_; }
    const Options& options() const { return options_; }
    const Records& records() const { return records_; }
    // The score of the match in play and whose each number is.
    Score score() const;
    // Who placed, or plays, `mark` under the options in force.
    Side sideOf(Mark mark) const;
    // Whose move it is: the computer's while its mark is on its way,
    // otherwise the side of the mark a person's next choice puts down.
    Side sideToMove() const { return s_.revealPending ? Side::Computer : sideOf(markToMove()); }
    // Whether a person may choose a square now (not during a pending reveal
    // or an open message).
    bool takesSquares() const;
    // Whether undo() would take a move back: the round in play holds a mark
    // of a person (a computer's opening mark is no answer and stays), and no
    // message is open.
    bool canUndo() const;
    // Whether hint() would give a square: a person may choose a square and
    // the board has an empty one.
    bool canHint() const;

    // A person chose square (row, col), by mouse or key. Refused while the
    // board is locked, on an occupied square and outside the board.
    void chooseSquare(int row, int col);
    // The reveal delay ran out: show the computer's mark and give the board
    // back. Refused when no reveal is pending.
    void revealComputerMark();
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
    // Starts from stored records (refused when they do not validate).
    bool setRecords(const Records& records);
    void resetRecords();

    // The computer's turn: lock the board, end the round if the person's
    // mark completed a line or filled the board, then choose a square, put
    // the computer's mark there and start the reveal delay.
    void computerTurn();
    // The casual computer's test of its drawn empty square; puts the
    // computer's mark there when it is accepted.
    bool acceptDrawnSquare();
    // Ends the round when three equal marks form a line.
    void endRoundOnLine();

private:
    bool againstComputer() const { return options_.opponent != Opponent::SecondPlayer; }
    Mark computerMark() const { return otherMark(options_.playerMark); }
    // The mark a person's next choice puts down.
    Mark markToMove() const { return againstComputer() ? options_.playerMark : s_.nextMark; }
    // Takes the round's last move off the board; returns it.
    Move takeBackLastMove();
    Computer& computer();
    void placeComputerMark(Square square);
    void twoPlayerMove(Square square);
    void clearBoard();
    // A full board without a line is emptied and the round ends drawn.
    void endRoundIfFull();
    // A round ended with a line of `winner`'s marks, or drawn (Mark::None).
    void endRound(Mark winner);
    void endMatch();

    GameView& view_;
    GameState s_;
    Options options_;
    Records records_;
    CasualComputer casual_;
    PerfectComputer perfect_;
    // True while a message of the view may be open (a win, a match's end, or
    // the view telling that it could not keep the records): nothing else is
    // taken then.
    bool announcing_ = false;
};

}  // namespace game
