// Stand-in until the perfect player lands: takes the first empty square.
#pragma once

#include "Computer.h"

namespace game {

class PerfectComputer final : public Computer {
public:
    explicit PerfectComputer(RandomSource&) {}
    Square choose(const BoardGrid& board, Cell /*own*/) override
    {
        for (const Square square : AllSquares)
            if (board[square] == CellEmpty)
                return square;
        return {};
    }
};

}  // namespace game
