// Options, match rules, the side swap, two players, "Новая", refused input
// and the records, through the game core with a recording window.
#include "Boards.h"
#include "GameFixture.h"
#include "Game.h"

#include <gtest/gtest.h>

using game::Game;
using game::GameState;
using game::MatchRule;
using game::Opponent;
using game::Options;
using game::Side;
using testing_support::board;
using testing_support::stateWith;

namespace {

using Fixture = testing_support::GameFixture;

Options twoPlayers(MatchRule rule = MatchRule::Endless, int rounds = 0)
{
    return {game::Mark::Nought, Opponent::SecondPlayer, rule, rounds};
}

// Noughts win row 1 (noughts to move), crosses win row 1 (crosses to move),
// and a drawn board, each as a two-player round.
const std::initializer_list<game::Square> NoughtsWinRow1{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}};
const std::initializer_list<game::Square> Draw{{1, 1}, {2, 2}, {3, 3}, {1, 2}, {1, 3},
                                               {3, 1}, {2, 1}, {2, 3}, {3, 2}};

}  // namespace

TEST(Options, RoundsTypedByThePlayer)
{
    using game::RoundsProblem;
    struct Case {
        const char* typed;
        int rounds;  // 0: refused
        RoundsProblem problem;
    };
    for (const Case c : {Case{"1", 1, RoundsProblem::None}, Case{"99", 99, RoundsProblem::None},
                         Case{" 7 ", 7, RoundsProblem::None}, Case{"007", 7, RoundsProblem::None},
                         Case{"", 0, RoundsProblem::Missing}, Case{"   ", 0, RoundsProblem::Missing},
                         Case{"abc", 0, RoundsProblem::NotANumber},
                         Case{"3a", 0, RoundsProblem::NotANumber},
                         Case{"0", 0, RoundsProblem::OutOfRange},
                         Case{"-5", 0, RoundsProblem::OutOfRange},
                         Case{"100", 0, RoundsProblem::OutOfRange},
                         Case{"2.5", 0, RoundsProblem::NotANumber},
                         Case{"99999999999999999999", 0, RoundsProblem::OutOfRange},
                         Case{"+4", 0, RoundsProblem::NotANumber}}) {
        const game::RoundsInput input = game::parseRounds(c.typed);
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(input.rounds.value_or(0), c.rounds);
        EXPECT_EQ(input.problem, c.problem);
    }
}

TEST(Options, ValidateNamesWhatIsWrong)
{
    using game::OptionsProblem;
    EXPECT_EQ(game::validate(Options{}), OptionsProblem::None);
    EXPECT_EQ(game::validate(Options{game::Mark::Nought, Opponent::Computer, MatchRule::Lead, 0}),
              OptionsProblem::RoundsOutOfRange);
    EXPECT_EQ(game::validate(Options{game::Mark::Nought, Opponent::Computer, MatchRule::FirstTo, 100}),
              OptionsProblem::RoundsOutOfRange);
    EXPECT_EQ(game::validate(Options{game::Mark::Nought, Opponent::Computer, MatchRule::Endless, 3}),
              OptionsProblem::UnknownRule);
    EXPECT_EQ(game::validate(Options{game::Mark::None, Opponent::Computer, MatchRule::Endless, 0}),
              OptionsProblem::UnknownSide);
    EXPECT_EQ(game::validate(Options{game::Mark::Nought, static_cast<Opponent>(7),
                                     MatchRule::Endless, 0}),
              OptionsProblem::UnknownOpponent);
}

TEST(Match, EndsExactlyWhenTheRuleSays)
{
    // Rounds as seen by the score: 'N' the noughts win, 'X' the crosses, '-' a draw.
    struct Case {
        MatchRule rule;
        int rounds;
        const char* played;
        int endsAfter;  // rounds played when the match ends, 0 if it does not
        const char* result;  // as FakeView words a match's end
    };
    const Case cases[] = {
        {MatchRule::TotalRounds, 3, "N-X", 3, "drawn 1 : 1"},
        {MatchRule::TotalRounds, 2, "NN", 2, "noughts 2 : 0"},
        {MatchRule::TotalRounds, 1, "-", 1, "drawn 0 : 0"},
        {MatchRule::Lead, 2, "NXNXXX", 6, "crosses 2 : 4"},
        {MatchRule::Lead, 2, "N-N", 3, "noughts 2 : 0"},
        {MatchRule::Lead, 1, "---", 0, ""},
        {MatchRule::FirstTo, 2, "XN-N", 4, "noughts 2 : 1"},
        {MatchRule::FirstTo, 3, "XXNN", 0, ""},
        {MatchRule::Endless, 0, "NNNNNN", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.played) + " to " + std::to_string(c.rounds));
        Fixture f(twoPlayers(c.rule, c.rounds));
        int played = 0;
        for (const char outcome : std::string_view(c.played)) {
            // Whoever is to move wins or both fill the board: set the board up
            // so that the wanted side completes row 1.
            const game::Mark winner = outcome == 'N' ? game::Mark::Nought : game::Mark::Cross;
            if (outcome == '-') {
                f.play(Draw);
            } else {
                if (f.game.state().nextMark != winner)
                    f.play({{3, 3}});  // the other side's move first
                f.play({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});
            }
            ++played;
            ASSERT_EQ(f.game.state().board, game::Board{}) << "round " << played << " did not end";
            const bool ended = f.game.state().score.played == 0;
            if (played == c.endsAfter) {
                ASSERT_TRUE(ended);
                EXPECT_EQ(f.view.matchEnds.back(), c.result);
                EXPECT_EQ(f.view.score, "noughts 0 : 0 crosses");
            } else {
                ASSERT_FALSE(ended) << "ended after " << played;
            }
        }
    }
}

TEST(Match, AgainstTheComputerTheMessageSaysWhoWonAndTheRecordsCountIt)
{
    // First to 1: the player's nought completes row 1 and wins the match.
    GameState start = stateWith("OO. XX. ...");
    Fixture f({game::Mark::Nought, Opponent::Computer, MatchRule::FirstTo, 1}, start);
    f.random.add({{2, 2}});

    f.chooseSquare({1, 3});

    EXPECT_EQ(f.view.wins, std::vector<std::string>{"O player"});
    EXPECT_EQ(f.view.matchEnds, std::vector<std::string>{"player 1 : 0"});
    EXPECT_EQ(f.view.score, "player 0 : 0 computer");
    EXPECT_EQ(f.view.records.matchesWon, 1);
    EXPECT_EQ(f.view.records.playerWins, 1);
    EXPECT_EQ(f.game.state().board, board("... .X. ..."));  // and the computer opens
}

TEST(Match, EachInputReturnsAndTheGameWaitsForWhatMustBeSeenInTurn)
{
    // The same winning move as above, answered one wait at a time.
    GameState start = stateWith("OO. XX. ...");
    Fixture f({game::Mark::Nought, Opponent::Computer, MatchRule::FirstTo, 1}, start);
    f.random.add({{2, 2}});
    const auto waitsWith = [&](const game::Awaited& awaited, const char* picture) {
        EXPECT_EQ(f.game.awaiting(), std::optional(awaited));
        EXPECT_EQ(f.game.state().board, board(picture));
        EXPECT_EQ(f.game.commands(), game::Commands{});  // nothing else is taken meanwhile
    };
    const game::Score won{Side::Player, Side::Computer, {1, 0, 0}};
    const game::Score counted{Side::Player, Side::Computer, {1, 0, 1}};
    const game::RoundWon round{{{{1, 1}, {1, 2}, {1, 3}}}, game::Mark::Nought, Side::Player, won};
    const game::RecordsToKeep records{{game::Outcome::PlayerWon, game::Outcome::PlayerWon}};
    const game::MatchOver match{Side::Player, counted};

    f.game.chooseSquare({1, 3});
    waitsWith(round, "OOO XX. ...");  // the line stays shown
    EXPECT_EQ(f.view.matchEnds.size(), 0U);

    f.game.acknowledge(records);  // not what it waits for: refused
    f.game.acknowledge(match);
    waitsWith(round, "OOO XX. ...");

    f.game.acknowledge(round);
    waitsWith(records, "... ... ...");  // kept before the match's end is told
    EXPECT_EQ(f.view.matchEnds.size(), 0U);

    f.game.acknowledge(records);
    waitsWith(match, "... ... ...");
    EXPECT_EQ(f.view.matchEnds, std::vector<std::string>{"player 1 : 0"});
    EXPECT_FALSE(f.view.delayRunning);

    f.game.acknowledge(match);
    EXPECT_EQ(f.game.awaiting(), std::nullopt);
    EXPECT_EQ(f.game.state().board, board("... .X. ..."));  // the computer opens
    EXPECT_TRUE(f.view.delayRunning);

    f.game.acknowledge(match);  // nothing to see: changes nothing
    EXPECT_EQ(f.game.state().board, board("... .X. ..."));
    EXPECT_EQ(f.view.score, "player 0 : 0 computer");
}

TEST(SideSwap, ThePlayerPlaysCrossesAndTheWordsFollowTheMark)
{
    Fixture f({game::Mark::Cross, Opponent::Computer, MatchRule::Endless, 0},
              stateWith("XX. OO. ..."));
    f.random.add({{3, 3}});

    f.chooseSquare({1, 3});  // the player's cross completes row 1

    EXPECT_EQ(f.view.log.front(), "mark 1 3 X player");
    EXPECT_EQ(f.view.wins, std::vector<std::string>{"X player"});
    EXPECT_EQ(f.view.score, "player 1 : 0 computer");
    EXPECT_EQ(f.game.state().board, board("... ... ..O"));  // the computer plays noughts
    f.revealComputerMark();
    EXPECT_EQ(f.view.caption(3, 3), "O");
}

TEST(SideSwap, TheComputersNoughtsWinForTheComputer)
{
    Fixture f({game::Mark::Cross, Opponent::Computer, MatchRule::Endless, 0},
              stateWith("OO. XX. ..X"));
    f.random.add({{1, 3}});
    f.chooseSquare({3, 1});
    f.revealComputerMark();
    EXPECT_EQ(f.view.wins, std::vector<std::string>{"O computer"});
    EXPECT_EQ(f.view.score, "player 0 : 1 computer");
}

TEST(NinthMark, ThatCompletesALineIsAnnouncedNotClearedAsAFullBoard)
{
    // The player's ninth mark completes column 1.
    Fixture player(Options{}, stateWith("OXO OXX .OX"));
    player.random.add({{2, 2}});
    player.chooseSquare({3, 1});
    EXPECT_EQ(player.view.wins, std::vector<std::string>{"O player"});
    EXPECT_EQ(player.game.state().score.left, 1);

    // The computer's ninth mark completes the main diagonal.
    Fixture reveal(Options{}, stateWith("XOO OX. OX."));
    reveal.random.add({{3, 3}});
    reveal.chooseSquare({2, 3});  // eighth mark; the computer takes the ninth square
    reveal.revealComputerMark();
    EXPECT_EQ(reveal.view.wins, std::vector<std::string>{"X computer"});
    EXPECT_EQ(reveal.game.state().score.right, 1);
}

TEST(Refusal, NoSquareIsTakenWhileARevealIsPendingOrAMessageIsOpen)
{
    Fixture f(Options{}, stateWith("OO. XX. ..."));
    f.random.add({{2, 2}});
    for (int i = 0; i < 11; ++i)
        f.random.add({{3, 3}});  // turned down ten times, then taken
    int takenDuringMessage = 0;
    f.view.whileTelling = [&]() {
        f.game.chooseSquare({3, 1});
        f.game.newMatch();
        f.game.revealComputerMark();
        takenDuringMessage += f.game.state().board(3, 1) != game::Mark::None ? 1 : 0;
    };
    f.chooseSquare({1, 3});  // wins; the computer opens at the centre
    EXPECT_EQ(takenDuringMessage, 0);
    EXPECT_EQ(f.view.refusals, std::vector<std::string>{});  // a message was open
    EXPECT_EQ(f.game.state().score.left, 1);
    ASSERT_TRUE(f.game.state().revealPending);

    const auto before = f.game.state().board;
    f.chooseSquare({1, 1});  // a key or click during the pending reveal
    f.chooseSquare({2, 2});  // where the unrevealed mark is: nothing gives it away
    EXPECT_EQ(f.game.state().board, before);
    EXPECT_FALSE(f.game.takesSquares());
    EXPECT_EQ(f.view.refusals, (std::vector<std::string>{"1 1 computer moving", "2 2 computer moving"}));

    f.revealComputerMark();
    f.chooseSquare({1, 1});  // now it counts, and nothing earlier was queued
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..X"));
    f.chooseSquare({0, 4});  // off the board
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..X"));
    f.revealComputerMark();
    f.chooseSquare({1, 1});  // taken
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..X"));
    EXPECT_EQ(f.view.refusals.size(), 3U);
    EXPECT_EQ(f.view.refusals.back(), "1 1 occupied");
}

TEST(NewMatch, CancelsAPendingRevealAndZeroesTheScore)
{
    GameState start = stateWith("OO. XX. ...");
    start.score.left = 3;
    start.score.right = 2;
    start.score.played = 6;
    Fixture f(Options{}, start);
    f.random.add({{2, 3}});
    f.chooseSquare({3, 3});
    ASSERT_TRUE(f.view.delayRunning);

    f.newMatch();

    EXPECT_FALSE(f.view.delayRunning);
    EXPECT_FALSE(f.game.state().revealPending);
    EXPECT_EQ(f.game.state().board, game::Board{});  // the unrevealed cross is gone too
    EXPECT_EQ(f.view.caption(3, 3), "");
    EXPECT_EQ(f.view.score, "player 0 : 0 computer");
    EXPECT_EQ(f.game.state().score.played, 0);
    f.revealComputerMark();  // a tick already on its way changes nothing
    EXPECT_EQ(f.view.caption(2, 3), "");
    f.random.add({{2, 2}});
    f.chooseSquare({1, 1});  // the player opens
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(ApplyOptions, UnchangedOptionsChangeNothingAndChangedOnesStartANewMatch)
{
    GameState start = stateWith("O.. .X. ...");
    start.score.left = 2;
    Fixture f(Options{}, start);

    EXPECT_TRUE(f.applyOptions(Options{}));
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_FALSE(f.applyOptions({game::Mark::Nought, Opponent::Computer, MatchRule::Lead, 0}));
    EXPECT_TRUE(f.view.log.empty());

    EXPECT_TRUE(f.applyOptions(twoPlayers()));
    EXPECT_EQ(f.game.state().board, game::Board{});
    EXPECT_EQ(f.view.score, "noughts 0 : 0 crosses");
}

TEST(TwoPlayers, MarksAlternateAlsoAcrossRoundsWithNoDelayAndNoRecords)
{
    Fixture f(twoPlayers());
    f.play({{2, 2}});
    EXPECT_EQ(f.view.caption(2, 2), "O");
    EXPECT_FALSE(f.game.state().revealPending);
    EXPECT_FALSE(f.view.delayRunning);
    f.play({{1, 1}});
    EXPECT_EQ(f.view.caption(1, 1), "X");
    f.play({{1, 1}});  // occupied: still the noughts' turn
    EXPECT_EQ(f.game.state().nextMark, game::Mark::Nought);

    f.newMatch();
    f.play(NoughtsWinRow1);  // the noughts made the last move...
    EXPECT_EQ(f.view.wins, std::vector<std::string>{"O noughts"});
    EXPECT_EQ(f.view.score, "noughts 1 : 0 crosses");
    f.play({{2, 2}});  // ...so the crosses open the next round
    EXPECT_EQ(f.view.caption(2, 2), "X");
    EXPECT_EQ(f.random.reseeds(), 0);
    EXPECT_EQ(f.view.recordsKept, 0);
    EXPECT_EQ(f.view.records, game::Records{});
}

TEST(Records, CountRoundsRunsAndMatchesAgainstTheComputer)
{
    game::Records r;
    using game::Outcome;
    for (const auto outcome : {Outcome::PlayerWon, Outcome::PlayerWon,
                               Outcome::Drawn, Outcome::PlayerWon,
                               Outcome::ComputerWon, Outcome::PlayerWon})
        game::addRound(r, outcome);
    game::addMatch(r, game::Outcome::PlayerWon);
    game::addMatch(r, game::Outcome::ComputerWon);
    game::addMatch(r, game::Outcome::Drawn);
    EXPECT_EQ(r, (game::Records{6, 4, 1, 1, 2, 1, 1, 1}));
    EXPECT_EQ(game::validate(r), game::RecordsProblem::None);

    EXPECT_EQ(game::validate(game::Records{-1, 0, 0, 0, 0, 0, 0, 0}),
              game::RecordsProblem::Negative);
    for (const game::Records bad : {game::Records{3, 1, 1, 0, 0, 0, 0, 0},
                                    game::Records{1, 1, 0, 0, 2, 0, 0, 0},
                                    game::Records{2, 2, 0, 0, 1, 2, 0, 0}})
        EXPECT_EQ(game::validate(bad), game::RecordsProblem::Inconsistent);
}
