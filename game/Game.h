// The game of noughts and crosses against the computer: its state, the
// operations on it, and the two contracts the game is given from outside,
// its window and its source of random numbers.
#pragma once

#include "Board.h"
#include "Computer.h"

#include <cstdint>
#include <string>

namespace game {

// Font colour of a mark: normal, or red while a completed line is announced.
enum class MarkColour { WindowText, Red };

// The whole state of one game. A value-initialised state is a fresh game.
struct GameState {
    BoardGrid Board;
    bool FreeCellFound = false;
    std::int32_t MoveRow = 0;        // cell last drawn by the computer
    std::int32_t MoveCol = 0;
    std::int32_t RetryCount = 0;     // drawn empty cells turned down this turn
    std::int32_t PlayerScore = 0;
    std::int32_t ComputerScore = 0;
};

// What the game does to its window. Text is UTF-8.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void setCellCaption(int row, int col, const std::string& caption) = 0;
    virtual void setCellColour(int row, int col, MarkColour colour) = 0;
    virtual void setScoreLine(const std::string& line) = 0;
    // A locked board takes no clicks and looks the same as an unlocked one.
    virtual void setBoardLocked(bool locked) = 0;
    // Starts or stops the one-second delay whose end calls Game::Timer1Timer.
    virtual void setRevealDelay(bool running) = 0;
    // Shows a modal message with a single OK button; returns once it is dismissed.
    virtual void showMessage(const std::string& text) = 0;
};

// One game: the player's noughts against the computer's crosses, the rounds
// following one another for as long as the object lives.
class Game {
public:
    Game(WindowOps& window, RandomSource& random, const GameState& start = {});

    const GameState& state() const { return s_; }

    // The player clicked cell (row, col).
    void cellClick(int row, int col);
    // The reveal delay ran out: show the computer's cross and give the board back.
    void Timer1Timer();

    // The computer's turn: lock the board, end the round if the player's
    // nought completed a line or filled the board, then draw cells until
    // one is accepted, record the cross there and start the reveal delay.
    void randomX();
    // Accepts or turns down the drawn empty cell (MoveRow, MoveCol);
    // returns whether it was accepted.
    bool strat();
    // Announces and ends the round when three equal marks form a line.
    void Check();
    void ClearMas();
    void ClearLabel();
    // Sets FreeCellFound to whether any cell is empty.
    void scanFreeCells();

private:
    void drawMove();
    void emptyBoard();

    WindowOps& window_;
    RandomSource& random_;
    GameState s_;
};

// Whether the computer takes the empty cell (row, col): always after ten
// rejected cells, otherwise when the cell completes its row or its column
// (two equal marks of either side), or, on a diagonal, when its two diagonal
// partners are equal, both empty included.
bool strategyAccepts(const BoardGrid& board, int row, int col, int retryCount);

// "Вы 3 : 1 Компьютер"
std::string scoreLine(int playerScore, int computerScore);

}  // namespace game
