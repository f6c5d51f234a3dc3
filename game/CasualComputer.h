// The computer as the game was first made: it draws squares at random and
// keeps a drawn empty square when it completes a row or column (winning or
// blocking alike), or when its diagonal partners are equal; after ten
// refusals in one turn it takes whatever empty square it draws next.
#pragma once

#include "Computer.h"

namespace game {

class CasualComputer final : public Computer {
public:
    explicit CasualComputer(RandomSource& random);

    // Draws squares until it takes one (casualAccepts), counting the empty
    // squares it turns down in this turn; each turn starts with none.
    Square choose(const Board& board, Mark own) override;

private:
    // A square drawn at random, reseeding before the row and before the column.
    Square drawSquare();

    RandomSource& random_;
};

// Whether the casual computer takes the empty square `square`: always after
// ten refused squares, otherwise when the square completes its row or its
// column (two equal marks of either side), or, on a diagonal, when its two
// diagonal partners are equal, both empty included.
bool casualAccepts(const Board& board, Square square, int refusals);

}  // namespace game
