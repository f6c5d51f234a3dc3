// Records that never wrap, and what one round changes in them.
#include "Records.h"

#include <gtest/gtest.h>


namespace {

using game::MaxCount;
using game::Records;
using game::Outcome;

TEST(RecordsAtTheMaximum, NeverWrapAndStillAddUp)
{
    // Wins, losses and draws, the second to fourth values, add up to the rounds in the first, so
    // this state is valid although full.
    const Records full{MaxCount, MaxCount, 0, 0, MaxCount, MaxCount, MaxCount, MaxCount};
    ASSERT_EQ(game::validate(full), game::RecordsProblem::None);
    for (const Outcome outcome :
         {Outcome::PlayerWon, Outcome::ComputerWon, Outcome::Drawn}) {
        Records r = full;
        game::addRound(r, outcome);
        // At the maximum a round is dropped whole: even a computer win leaves the current run, the
        // sixth value, instead of setting it to 0.
        EXPECT_EQ(r, full);
    }
    Records r = full;
    game::addMatch(r, game::Outcome::PlayerWon);
    game::addMatch(r, game::Outcome::ComputerWon);
    EXPECT_EQ(r, full);

    // One below: the last round still counts.
    Records almost{MaxCount - 1, 0, MaxCount - 1, 0, 0, 0, 0, 0};
    game::addRound(almost, Outcome::Drawn);
    // The draw brings the rounds to MaxCount, and 0 + (MaxCount - 1) + 1 still equals them.
    EXPECT_EQ(almost, (Records{MaxCount, 0, MaxCount - 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(game::validate(almost), game::RecordsProblem::None);
}

TEST(RecordsChange, AddsTheRoundOrEndsTheRunThenTheMatch)
{
    // Four rounds, 3 won and 1 lost, with a longest and a current run of 2. A change without a
    // round outcome keeps the first five values but still ends the current run.
    const Records before{4, 3, 1, 0, 2, 2, 1, 0};
    const struct {
        game::RecordsChange change;
        Records after;
    } cases[] = {
        {{Outcome::PlayerWon, {}}, {5, 4, 1, 0, 3, 3, 1, 0}},
        {{Outcome::ComputerWon, {}}, {5, 3, 2, 0, 2, 0, 1, 0}},
        {{Outcome::Drawn, Outcome::ComputerWon}, {5, 3, 1, 1, 2, 0, 1, 1}},
        {{std::nullopt, Outcome::PlayerWon}, {4, 3, 1, 0, 2, 0, 2, 0}},  // left out, match won
        {{std::nullopt, Outcome::Drawn}, {4, 3, 1, 0, 2, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        Records r = before;
        game::apply(r, c.change);
        EXPECT_EQ(r, c.after);
        EXPECT_EQ(game::validate(r), game::RecordsProblem::None);
    }
}

}  // namespace
