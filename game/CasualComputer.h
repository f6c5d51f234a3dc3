// The computer as the game was first made: it draws squares at random and
// keeps a drawn empty square when it completes a row or column (winning or
// blocking alike), or when its diagonal partners are equal; after ten
// refusals in one turn it takes whatever empty square it draws next.
#pragma once

#include "Computer.h"
#include "GameState.h"

namespace game {

class CasualComputer final : public Computer {
public:
    // Keeps its working notes (MoveRow, MoveCol, RetryCount) in `notes`.
    CasualComputer(RandomSource& random, GameState& notes);

    // Draws until strat accepts; leaves the square in (MoveRow, MoveCol).
    Square choose(const BoardGrid& board, Cell own) override;

    // Draws (MoveRow, MoveCol), reseeding before the row and before the column.
    void drawMove();
    // Whether the drawn empty square (MoveRow, MoveCol) is taken; a refusal
    // is counted in RetryCount.
    bool strat(const BoardGrid& board);

private:
    RandomSource& random_;
    GameState& notes_;
};

// Whether the computer takes the empty square (row, col): always after ten
// refused squares, otherwise when the square completes its row or its column
// (two equal marks of either side), or, on a diagonal, when its two diagonal
// partners are equal, both empty included.
bool strategyAccepts(const BoardGrid& board, int row, int col, int retryCount);

}  // namespace game
