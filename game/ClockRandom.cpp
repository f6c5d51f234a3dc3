#include "ClockRandom.h"

#include <cassert>
#include <chrono>

namespace game {

ClockRandom::ClockRandom(Clock clock) : clock_(clock)
{
}

std::uint64_t ClockRandom::steadyNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void ClockRandom::reseed()
{
    state_ = clock_() + reseeds_++;
}

// SplitMix64 (Steele, Lea and Flood): a Weyl step followed by a strong mix.
std::uint64_t ClockRandom::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int ClockRandom::below(int bound)
{
    assert(bound > 0);
    const auto n = static_cast<std::uint64_t>(bound);
    // Values below 2^64 mod n would make the low remainders more likely.
    const std::uint64_t biased = (0 - n) % n;
    std::uint64_t x = next();
    while (x < biased)
        x = next();
    return static_cast<int>(x % n);
}

}  // namespace game
