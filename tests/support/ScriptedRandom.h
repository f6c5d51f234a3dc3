// Draws for the computer, written out in advance by a test.
#pragma once

#include "Game.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace testing_support {

struct DrawnCell {
    int row;
    int col;
};

class ScriptedRandom final : public game::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<DrawnCell> cells) { add(cells); }

    // The computer will draw these cells, in this order.
    void add(std::initializer_list<DrawnCell> cells)
    {
        for (const auto& [row, col] : cells) {
            draws_.push_back(row - 1);
            draws_.push_back(col - 1);
        }
    }

    bool exhausted() const { return draws_.empty(); }
    int reseeds() const { return reseeds_; }

    void reseed() override { ++reseeds_; }

    int below(int bound) override
    {
        // Throwing ends a computer turn that would otherwise draw forever.
        if (draws_.empty())
            throw std::logic_error("the computer drew more cells than the test scripted");
        const int draw = draws_.front();
        draws_.pop_front();
        if (draw < 0 || draw >= bound)
            throw std::logic_error("scripted draw out of range");
        return draw;
    }

private:
    std::deque<int> draws_;
    int reseeds_ = 0;
};

}  // namespace testing_support
