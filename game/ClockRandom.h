// The computer's everyday source of draws.
#pragma once

#include "Computer.h"

#include <cstdint>

namespace game {

// Reseeds before every draw from a nanosecond clock. Each seed also counts
// the reseeds so far, so two seeds never coincide even when the clock has
// not moved, and the seed is scrambled through SplitMix64 so that seeds a
// few nanoseconds apart still give independent draws.
class ClockRandom final : public RandomSource {
public:
    using Clock = std::uint64_t (*)();

    explicit ClockRandom(Clock clock = steadyNanoseconds);

    void reseed() override;
    int below(int bound) override;

    static std::uint64_t steadyNanoseconds();

private:
    std::uint64_t next();

    Clock clock_;
    std::uint64_t reseeds_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace game
