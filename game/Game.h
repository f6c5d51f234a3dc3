// The game of noughts and crosses against the computer: its state, the
// operations on it, and the two contracts the game is given from outside,
// its window and its source of random numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

// Value of a cell.
enum Cell : std::int32_t { CellEmpty = 0, CellPlayer = 1, CellComputer = 2 };

// Font colour of a mark: normal, or red while a completed line is announced.
enum class MarkColour { WindowText, Red };

inline constexpr int BoardSize = 3;

// Cell values addressed by (row, column), each 1..3; row 1 is the top row,
// column 1 the left column.
class BoardGrid {
public:
    std::int32_t operator()(int row, int col) const { return cells_[index(row, col)]; }
    std::int32_t& operator()(int row, int col) { return cells_[index(row, col)]; }

    static bool contains(int row, int col)
    {
        return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize;
    }

    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

private:
    static std::size_t index(int row, int col);

    std::array<std::int32_t, BoardSize * BoardSize> cells_{};
};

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

// Where the computer's draws come from.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Called before every draw.
    virtual void reseed() = 0;
    // A uniformly distributed integer in 0 .. bound - 1.
    virtual int below(int bound) = 0;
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
