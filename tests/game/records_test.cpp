// Records that never wrap, and the records of two copies of the game kept in
// one file adding up.
#include "Records.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace {

using game::MaxCount;
using game::Records;
using game::Outcome;

Records after(Records records, std::initializer_list<Outcome> rounds)
{
    for (const Outcome outcome : rounds)
        game::addRound(records, outcome);
    return records;
}

TEST(RecordsAtTheMaximum, NeverWrapAndStillAddUp)
{
    const Records full{MaxCount, MaxCount, 0, 0, MaxCount, MaxCount, MaxCount, MaxCount};
    ASSERT_EQ(game::validate(full), game::RecordsProblem::None);
    for (const Outcome outcome :
         {Outcome::PlayerWon, Outcome::ComputerWon, Outcome::Drawn}) {
        Records r = full;
        game::addRound(r, outcome);
        EXPECT_EQ(r, full);
    }
    Records r = full;
    game::addMatch(r, game::Outcome::PlayerWon);
    game::addMatch(r, game::Outcome::ComputerWon);
    EXPECT_EQ(r, full);

    // One below: the last round still counts.
    Records almost{MaxCount - 1, 0, MaxCount - 1, 0, 0, 0, 0, 0};
    game::addRound(almost, Outcome::Drawn);
    EXPECT_EQ(almost, (Records{MaxCount, 0, MaxCount - 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(game::validate(almost), game::RecordsProblem::None);
}

TEST(RecordsChange, AddsTheRoundOrEndsTheRunThenTheMatch)
{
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

struct MergeCase {
    const char* name;
    Records kept;
    Records base;
    Records played;
    Records expected;
};

void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

class Merge : public testing::TestWithParam<MergeCase> {};

TEST_P(Merge, GivesWhatTheFileShouldHold)
{
    const MergeCase& c = GetParam();
    const Records merged = game::merge(c.kept, c.base, c.played);
    EXPECT_EQ(merged, c.expected);
    EXPECT_EQ(game::validate(merged), game::RecordsProblem::None);
}

const Records Five{5, 3, 1, 1, 2, 1, 0, 0};
const Records Eight{8, 4, 2, 2, 3, 0, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Records, Merge,
    testing::Values(
        MergeCase{"NobodyElseWrote", Five, Five, after(Five, {Outcome::Drawn}),
                  after(Five, {Outcome::Drawn})},
        // Copy A started from nothing and played 5 rounds; copy B wrote 8.
        MergeCase{"TwoCopiesAddUp", Eight, {}, Five, {13, 7, 3, 3, 3, 1, 1, 0}},
        MergeCase{"TheLongestRunIsTheLongestOfBoth", {4, 4, 0, 0, 4, 4, 0, 0}, {},
                  {7, 6, 1, 0, 6, 0, 2, 1}, {11, 10, 1, 0, 6, 0, 2, 1}},
        // The file's run of 2 goes on with this copy's won round.
        MergeCase{"AWonRoundCarriesOnTheFilesRun", {6, 4, 1, 1, 2, 2, 0, 0}, Five,
                  after(Five, {Outcome::PlayerWon}), {7, 5, 1, 1, 3, 3, 0, 0}},
        MergeCase{"ALostRoundEndsIt", {6, 4, 1, 1, 2, 2, 0, 0}, Five,
                  after(Five, {Outcome::ComputerWon}), {7, 4, 2, 1, 2, 0, 0, 0}},
        MergeCase{"MatchesAddUpWithoutRounds", Eight, {8, 4, 2, 2, 3, 0, 0, 0},
                  {8, 4, 2, 2, 3, 0, 0, 1}, {8, 4, 2, 2, 3, 0, 1, 1}},
        // A copy that saw no records yet and played none (a round with a
        // hint) takes nothing from what the other copy wrote.
        MergeCase{"UnchangedEmptyRecordsTakeNothing", Eight, {}, {}, Eight},
        MergeCase{"CountsBelowWhatThisCopyKeptTakeNothing", Eight, Five, {}, Eight},
        // A round left out of the records is the latest, and ends the file's run.
        MergeCase{"ARoundLeftOutEndsTheFilesRun", {6, 4, 1, 1, 2, 2, 0, 0}, Five,
                  {5, 3, 1, 1, 2, 0, 0, 0}, {6, 4, 1, 1, 2, 0, 0, 0}},
        // The other copy reset: only this copy's round since its last write
        // goes on top, its old longest run of 3 is gone with the reset.
        MergeCase{"AnotherCopysResetIsRespected", {}, Eight, after(Eight, {Outcome::PlayerWon}),
                  {1, 1, 0, 0, 1, 1, 0, 0}},
        MergeCase{"AnotherCopysResetKeepsANewRunOfThisCopy", {1, 0, 0, 1, 0, 0, 0, 0},
                  {2, 0, 2, 0, 0, 0, 0, 0}, {5, 3, 2, 0, 3, 3, 0, 0}, {4, 3, 0, 1, 3, 3, 0, 0}},
        // Rounds that would pass the maximum are not counted; matches stop there.
        MergeCase{"NothingPassesTheMaximum",
                  {MaxCount, MaxCount, 0, 0, 1, 1, MaxCount, 0},
                  Five,
                  {7, 3, 3, 1, 2, 0, 1, 0},
                  {MaxCount, MaxCount, 0, 0, 1, 1, MaxCount, 0}}),
    [](const testing::TestParamInfo<MergeCase>& param) { return param.param.name; });

// Two copies play at random, each writing after every round and carrying on
// from what it wrote, as the window does; now and then a round is left out
// (ending that copy's run) or one copy resets, which the store writes as it is. The
// file ends with every round played since the last reset, and valid
// throughout.
TEST(MergeOfTwoCopies, KeepsEveryRoundSinceTheLastReset)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        Records file;
        Records copies[2];  // what each copy holds, which is what it last wrote
        long long roundsSinceReset = 0;
        long long winsSinceReset = 0;
        for (int step = 0; step < 60; ++step) {
            Records& copy = copies[random() % 2];
            const Records base = copy;
            if (random() % 25 == 0) {
                file = copy = {};
                roundsSinceReset = winsSinceReset = 0;
                continue;
            }
            const bool leftOut = random() % 8 == 0;
            if (leftOut) {
                copy.currentRun = 0;
            } else {
                const auto outcome = static_cast<Outcome>(random() % 3);
                game::addRound(copy, outcome);
                ++roundsSinceReset;
                winsSinceReset += outcome == Outcome::PlayerWon;
            }
            file = game::merge(file, base, copy);
            copy = file;
            ASSERT_EQ(game::validate(file), game::RecordsProblem::None) << trial << "/" << step;
            ASSERT_EQ(file.roundsPlayed, roundsSinceReset) << trial << "/" << step;
            ASSERT_EQ(file.playerWins, winsSinceReset) << trial << "/" << step;
            if (leftOut && base.currentRun > 0) {
                ASSERT_EQ(file.currentRun, 0) << trial << "/" << step;
            }
        }
    }
}

}  // namespace
