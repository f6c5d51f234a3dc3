// One game of noughts and crosses: the state, the rules that change it, and
// the contract with its window. The game takes its inputs (a square chosen
// by a person, the reveal tick, a new match, new options), refuses those it
// does not expect, and tells the window what to show.
#pragma once

#include "CasualComputer.h"
#include "Computer.h"
#include "GameState.h"
#include "Match.h"
#include "Options.h"
#include "PerfectComputer.h"
#include "Records.h"

#include <string>

namespace game {

// Font colour of a mark: normal, or red while a completed line is announced.
enum class MarkColour { WindowText, Red };

// What the game does to its window. Text is UTF-8.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void setCellCaption(int row, int col, const std::string& caption) = 0;
    virtual void setCellColour(int row, int col, MarkColour colour) = 0;
    virtual void setScoreLine(const std::string& line) = 0;
    // While locked the game takes no squares; the board looks the same.
    virtual void setBoardLocked(bool locked) = 0;
    // Starts or stops the one-second delay whose end calls Game::revealComputerMark.
    virtual void setRevealDelay(bool running) = 0;
    // Shows a modal message with a single OK button; returns once it is dismissed.
    virtual void showMessage(const std::string& text) = 0;
    // The records changed at the end of a round or a match: keep them.
    virtual void keepRecords(const Records& records) = 0;
};

class Game {
public:
    Game(WindowOps& window, RandomSource& random, const GameState& start = {},
         const Options& options = {});

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameState& state() const { return s_; }
    const Options& options() const { return options_; }
    const Records& records() const { return records_; }
    // The score line for the current score and opponent.
    std::string currentScoreLine() const;
    // Whether a person may choose a square now (not during a pending reveal
    // or an open message).
    bool takesSquares() const;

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
    // Announces and ends the round when three equal marks form a line.
    void endRoundOnLine();
    // Empties the board's squares.
    void clearBoard();
    // Empties the nine captions and gives them their normal colour.
    void clearCaptions();

private:
    bool againstComputer() const { return options_.opponent != Opponent::SecondPlayer; }
    Mark computerMark() const { return otherMark(options_.playerMark); }
    Computer& computer();
    void placeComputerMark(Square square);
    void twoPlayerMove(Square square);
    void emptyBoard();
    // A full board without a line is emptied silently and the round ends drawn.
    void endRoundIfFull();
    // A round ended with a line of `winner`'s marks, or drawn (Mark::None).
    void endRound(Mark winner);
    void endMatch();

    WindowOps& window_;
    GameState s_;
    Options options_;
    Records records_;
    CasualComputer casual_;
    PerfectComputer perfect_;
    // True while a message of the game is open, or may be (the window keeping
    // the records may tell of a failure): nothing else is taken then.
    bool announcing_ = false;
};

// "Вы 3 : 1 Компьютер"
std::string scoreLine(int playerScore, int computerScore);
// "Нолики 3 : 1 Крестики"
std::string twoPlayersScoreLine(int noughtsScore, int crossesScore);
// The mark's caption: "O", "X" or empty.
std::string markCaption(Mark mark);

}  // namespace game
