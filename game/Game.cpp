#include "Game.h"

#include "Texts.h"

#include <array>


namespace game {
namespace {

// The two other indices of a row or column, for index 1..3.
std::array<int, 2> partners(int index)
{
    return {index % BoardSize + 1, (index + 1) % BoardSize + 1};
}

// After this many turned-down cells in one turn the computer takes any empty cell.
constexpr int PatienceLimit = 10;

bool occupiedAndEqual(std::int32_t a, std::int32_t b)
{
    return a > CellEmpty && a == b;
}

}  // namespace

bool strategyAccepts(const BoardGrid& board, int row, int col, int retryCount)
{
    if (retryCount >= PatienceLimit)
        return true;

    const auto [c1, c2] = partners(col);
    if (occupiedAndEqual(board(row, c1), board(row, c2)))
        return true;

    const auto [r1, r2] = partners(row);
    if (occupiedAndEqual(board(r1, col), board(r2, col)))
        return true;

    // On a diagonal the partners are the diagonal's cells in the other two
    // rows. They are compared without asking for a mark, so a cell whose
    // diagonal is otherwise empty is taken too.
    constexpr int Mirror = BoardSize + 1;
    if (row == col && board(r1, r1) == board(r2, r2))
        return true;
    if (row + col == Mirror && board(r1, Mirror - r1) == board(r2, Mirror - r2))
        return true;
    return false;
}

std::string scoreLine(int playerScore, int computerScore)
{
    std::string line{texts::ScorePrefix};
    line += std::to_string(playerScore);
    line += texts::ScoreSeparator;
    line += std::to_string(computerScore);
    line += texts::ScoreSuffix;
    return line;
}

Game::Game(WindowOps& window, RandomSource& random, const GameState& start)
    : window_(window), random_(random), s_(start)
{
}

void Game::cellClick(int row, int col)
{
    if (s_.Board(row, col) != CellEmpty)
        return;
    s_.Board(row, col) = CellPlayer;
    window_.setCellCaption(row, col, std::string{texts::PlayerMark});
    randomX();
}

void Game::Timer1Timer()
{
    if (BoardGrid::contains(s_.MoveRow, s_.MoveCol))
        window_.setCellCaption(s_.MoveRow, s_.MoveCol, std::string{texts::ComputerMark});
    window_.setRevealDelay(false);
    Check();
    scanFreeCells();
    if (!s_.FreeCellFound)
        emptyBoard();
    s_.RetryCount = 0;
    window_.setBoardLocked(false);
}

void Game::randomX()
{
    window_.setBoardLocked(true);
    Check();
    scanFreeCells();
    if (!s_.FreeCellFound)
        emptyBoard();  // the player filled the board: the computer opens the next round

    for (;;) {
        drawMove();
        if (s_.Board(s_.MoveRow, s_.MoveCol) == CellEmpty && strat())
            return;
    }
}

void Game::drawMove()
{
    random_.reseed();
    s_.MoveRow = random_.below(BoardSize) + 1;
    random_.reseed();
    s_.MoveCol = random_.below(BoardSize) + 1;
}

bool Game::strat()
{
    if (!strategyAccepts(s_.Board, s_.MoveRow, s_.MoveCol, s_.RetryCount)) {
        ++s_.RetryCount;
        return false;
    }
    s_.Board(s_.MoveRow, s_.MoveCol) = CellComputer;
    window_.setRevealDelay(true);
    return true;
}

void Game::Check()
{
    if (const auto line = findLine(s_.Board)) {
        for (const auto& [row, col] : *line)
            window_.setCellColour(row, col, MarkColour::Red);

        const bool playerWon = s_.Board[line->front()] == CellPlayer;
        ++(playerWon ? s_.PlayerScore : s_.ComputerScore);
        window_.setScoreLine(scoreLine(s_.PlayerScore, s_.ComputerScore));

        std::string message{texts::WinPrefix};
        message += playerWon ? texts::PlayerSide : texts::ComputerSide;
        window_.showMessage(message);

        emptyBoard();
        return;  // the emptied board holds no further line
    }
}

void Game::ClearMas()
{
    s_.Board = BoardGrid{};
}

void Game::ClearLabel()
{
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col)
            window_.setCellCaption(row, col, {});
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col)
            window_.setCellColour(row, col, MarkColour::WindowText);
}

void Game::emptyBoard()
{
    ClearMas();
    ClearLabel();
}

void Game::scanFreeCells()
{
    s_.FreeCellFound = false;
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col)
            if (s_.Board(row, col) == CellEmpty)
                s_.FreeCellFound = true;
}

}  // namespace game
