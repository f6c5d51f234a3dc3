#include "CasualComputer.h"

#include <array>

namespace game {
namespace {

// The two other indices of a row or column, for index 1..3.
std::array<int, 2> partners(int index)
{
    return {index % BoardSize + 1, (index + 1) % BoardSize + 1};
}

// After this many turned-down squares in one turn the computer takes any empty square.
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

    // On a diagonal the partners are the diagonal's squares in the other two
    // rows. They are compared without asking for a mark, so a square whose
    // diagonal is otherwise empty is taken too.
    constexpr int Mirror = BoardSize + 1;
    if (row == col && board(r1, r1) == board(r2, r2))
        return true;
    if (row + col == Mirror && board(r1, Mirror - r1) == board(r2, Mirror - r2))
        return true;
    return false;
}

CasualComputer::CasualComputer(RandomSource& random, GameState& notes)
    : random_(random), notes_(notes)
{
}

// The tests compare marks whoever they belong to, so the own mark does not matter.
Square CasualComputer::choose(const BoardGrid& board, Cell /*own*/)
{
    for (;;) {
        drawMove();
        if (board(notes_.MoveRow, notes_.MoveCol) == CellEmpty && strat(board))
            return {notes_.MoveRow, notes_.MoveCol};
    }
}

void CasualComputer::drawMove()
{
    random_.reseed();
    notes_.MoveRow = random_.below(BoardSize) + 1;
    random_.reseed();
    notes_.MoveCol = random_.below(BoardSize) + 1;
}

bool CasualComputer::strat(const BoardGrid& board)
{
    if (strategyAccepts(board, notes_.MoveRow, notes_.MoveCol, notes_.RetryCount))
        return true;
    ++notes_.RetryCount;
    return false;
}

}  // namespace game
