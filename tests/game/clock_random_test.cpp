// The computer's everyday source of draws spreads its cells evenly and does
// not repeat the previous cell more often than chance.
#include "ClockRandom.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct DrawStats {
    std::array<double, 9> cellShare{};
    double repeatShare = 0;
};

// Draws cells as the computer does: reseed, row, reseed, column.
DrawStats drawCells(game::RandomSource& random, int draws)
{
    std::array<int, 9> counts{};
    int repeats = 0;
    int previous = -1;
    for (int i = 0; i < draws; ++i) {
        random.reseed();
        const int row = random.below(3);
        random.reseed();
        const int cell = row * 3 + random.below(3);
        ++counts.at(static_cast<std::size_t>(cell));
        repeats += cell == previous ? 1 : 0;
        previous = cell;
    }
    DrawStats stats;
    for (std::size_t i = 0; i < counts.size(); ++i)
        stats.cellShare.at(i) = static_cast<double>(counts.at(i)) / draws;
    stats.repeatShare = static_cast<double>(repeats) / (draws - 1);
    return stats;
}

// Over 100 000 draws a share's standard deviation is about 0.001, so these
// bounds hold for a sound source with overwhelming probability.
::testing::AssertionResult looksUniform(const DrawStats& stats)
{
    constexpr double Ninth = 1.0 / 9;
    constexpr double Tolerance = 0.01;
    for (std::size_t i = 0; i < stats.cellShare.size(); ++i)
        if (std::abs(stats.cellShare.at(i) - Ninth) > Tolerance)
            return ::testing::AssertionFailure() << "cell " << i << " share " << stats.cellShare.at(i);
    if (std::abs(stats.repeatShare - Ninth) > Tolerance)
        return ::testing::AssertionFailure() << "repeat share " << stats.repeatShare;
    return ::testing::AssertionSuccess();
}

constexpr int Draws = 100'000;

std::uint64_t frozenClock()
{
    return 1'234'567;
}

// A generator reseeded from a clock that has not moved since the last draw.
class StuckSource final : public game::RandomSource {
public:
    void reseed() override { state_ = 42; }
    int below(int bound) override { return static_cast<int>(state_ % static_cast<unsigned>(bound)); }

private:
    unsigned state_ = 0;
};

}  // namespace

TEST(ClockRandom, DrawsCellsEvenlyWithoutRepeatingThePrevious)
{
    game::ClockRandom random;
    EXPECT_TRUE(looksUniform(drawCells(random, Draws)));
}

TEST(ClockRandom, StaysSoundWhenTheClockDoesNotMove)
{
    game::ClockRandom random(frozenClock);
    EXPECT_TRUE(looksUniform(drawCells(random, Draws)));
}

TEST(ClockRandom, TheUniformityCheckCatchesAStuckSource)
{
    StuckSource stuck;
    EXPECT_FALSE(looksUniform(drawCells(stuck, Draws)));
}

TEST(ClockRandom, DrawsStayBelowTheBound)
{
    game::ClockRandom random;
    for (const int bound : {1, 2, 3, 10}) {
        std::array<bool, 10> seen{};
        for (int i = 0; i < 1000; ++i) {
            random.reseed();
            const int draw = random.below(bound);
            ASSERT_GE(draw, 0);
            ASSERT_LT(draw, bound);
            seen.at(static_cast<std::size_t>(draw)) = true;
        }
        for (int value = 0; value < bound; ++value)
            EXPECT_TRUE(seen.at(static_cast<std::size_t>(value))) << bound << " " << value;
    }
}
