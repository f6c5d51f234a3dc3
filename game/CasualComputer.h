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
    // Keeps its working notes (the drawn square, the refusals) in `notes`.
    CasualComputer(RandomSource& random, GameState& notes);

    // Draws until a drawn square is accepted; leaves it in computerMove.
    Square choose(const Board& board, Mark own) override;

    // Draws computerMove, reseeding before the row and before the column.
    void drawSquare();
    // Whether the drawn empty square is taken; a refusal is counted.
    bool acceptsDrawnSquare(const Board& board);

private:
    RandomSource& random_;
    GameState& notes_;
};

// Whether the casual computer takes the empty square `square`: always after
// ten refused squares, otherwise when the square completes its row or its
// column (two equal marks of either side), or, on a diagonal, when its two
// diagonal partners are equal, both empty included.
bool casualAccepts(const Board& board, Square square, int refusals);

}  // namespace game
