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

bool occupiedAndEqual(Mark a, Mark b)
{
    return a != Mark::None && a == b;
}

}  // namespace

bool casualAccepts(const Board& board, Square square, int refusals)
{
    if (refusals >= PatienceLimit)
        return true;

    const auto [row, col] = square;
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

CasualComputer::CasualComputer(RandomSource& random) : random_(random) {}

// The tests compare marks whoever they belong to, so the own mark does not matter.
Square CasualComputer::choose(const Board& board, Mark /*own*/)
{
    int refusals = 0;
    for (;;) {
        const Square drawn = drawSquare();
        if (board[drawn] != Mark::None)
            continue;  // an occupied square is no refusal
        if (casualAccepts(board, drawn, refusals))
            return drawn;
        ++refusals;
    }
}

Square CasualComputer::drawSquare()
{
    Square drawn;
    random_.reseed();
    drawn.row = random_.below(BoardSize) + 1;
    random_.reseed();
    drawn.col = random_.below(BoardSize) + 1;
    return drawn;
}

}  // namespace game
