// How the computer chooses its move: one small interface, two opponents.
#pragma once

#include "Board.h"

namespace game {

// Where the computer's draws come from.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Called before every draw.
    virtual void reseed() = 0;
    // A uniformly distributed integer in 0 .. bound - 1.
    virtual int below(int bound) = 0;
};

// Chooses the square where the computer puts its mark next.
class Computer {
public:
    virtual ~Computer() = default;

    // An empty square of `board` for the mark `own`. The board has at least
    // one empty square and no completed line.
    virtual Square choose(const Board& board, Mark own) = 0;
};

}  // namespace game
