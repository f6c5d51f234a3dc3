// Clicks, the computer's turn and the reveal of its cross, round after round.
#include "Boards.h"
#include "GameFixture.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <random>

using game::Game;
using game::GameState;
using testing_support::board;
using testing_support::FakeView;
using testing_support::stateWith;

namespace {

// Fixes the options at their defaults, so a test here names at most a starting board.
struct Fixture : testing_support::GameFixture {
    explicit Fixture(const GameState& start = {}) : GameFixture({}, start) {}
};

bool boardIsEmpty(const Game& g)
{
    return g.state().board == game::Board{};
}

}  // namespace

TEST(ChooseSquare, OnAnOccupiedCellDoesNothing)
{
    Fixture f(stateWith("O.X ... ..."));
    f.chooseSquare({1, 1});
    f.chooseSquare({1, 3});
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.view.refusals, (std::vector<std::string>{"1 1 occupied", "1 3 occupied"}));
    // No reseed means the refused clicks never got as far as a draw for the computer.
    EXPECT_EQ(f.random.reseeds(), 0);
    EXPECT_EQ(f.game.state().board, board("O.X ... ..."));
}

TEST(ChooseSquare, RecordsTheNoughtAndLeavesTheCrossUnrevealed)
{
    Fixture f;
    // The clicked cell (occupied now), an edge (rejected), then the centre.
    f.random.add({{1, 1}, {1, 2}, {2, 2}});

    f.chooseSquare({1, 1});

    // The cross is missing from the log: the window is told of the nought and the delay, while the
    // computer's choice stays in the game state until the reveal.
    EXPECT_EQ(f.view.log, (std::vector<std::string>{"mark 1 1 O player", "delay on"}));
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
    EXPECT_EQ(f.view.caption(2, 2), "");
    EXPECT_TRUE(f.game.state().revealPending);
    EXPECT_TRUE(f.view.delayRunning);
    EXPECT_EQ(f.game.state().squareToReveal.row, 2);
    EXPECT_EQ(f.game.state().squareToReveal.col, 2);
    // Three squares were drawn, each as a row and a column, which makes 3 * 2 = 6 reseeds.
    EXPECT_EQ(f.random.reseeds(), 6);         // before every row and every column
    EXPECT_TRUE(f.random.exhausted());
}

TEST(ChooseSquare, TheEleventhDrawnEmptyCellIsTaken)
{
    Fixture f;
    for (int i = 0; i < 10; ++i)
        f.random.add({{2, 1}});  // an edge of an empty row: always turned down
    // Nothing stands beside 2 3 in its row or column and it lies on no diagonal, so it is taken
    // because of the ten refusals before it and not for its position.
    f.random.add({{2, 3}});

    f.chooseSquare({1, 1});

    EXPECT_EQ(f.game.state().board, board("O.. ..X ..."));
}

TEST(Reveal, RevealsTheCrossAndGivesTheBoardBack)
{
    Fixture f;
    // With a nought on 1 1 the row partners of 1 2 differ and its column is empty, so it is
    // refused and the centre is drawn next.
    f.random.add({{1, 2}, {2, 2}});
    f.chooseSquare({1, 1});
    f.view.log.clear();

    f.revealComputerMark();

    EXPECT_EQ(f.view.log,
              (std::vector<std::string>{"mark 2 2 X computer", "delay off"}));
    EXPECT_EQ(f.view.caption(2, 2), "X");
    // The reveal adds nothing to the board; the cross was put there by chooseSquare.
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(Reveal, WithoutAPendingRevealDoesNothing)
{
    Fixture f(stateWith("O.. .X. ..."));
    f.revealComputerMark();
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(TurnCycle, PlayersWinIsAnnouncedAndTheComputerOpensTheNextRound)
{
    Fixture f(stateWith("OO. XX. ..."));
    // Queued before the click because that one call runs through the win and its message to the
    // computer's opening draw for the next round.
    f.random.add({{2, 2}});

    f.chooseSquare({1, 3});

    EXPECT_EQ(f.view.wins, std::vector<std::string>{"O player"});
    EXPECT_EQ(f.view.score, "player 1 : 0 computer");
    EXPECT_EQ(f.game.state().board, board("... .X. ..."));
    EXPECT_TRUE(f.game.state().revealPending);
    EXPECT_TRUE(f.view.delayRunning);
    // No label may show anything now: the old round's marks are cleared, and the new cross is on
    // the board but not yet revealed.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(f.view.caption(row, col), "");
    EXPECT_FALSE(f.view.anyRed());

    f.revealComputerMark();
    EXPECT_EQ(f.view.caption(2, 2), "X");
    EXPECT_FALSE(f.game.state().revealPending);
}

TEST(TurnCycle, PlayerFillingTheBoardEmptiesItSilentlyAndTheComputerOpens)
{
    // A nought on 3 3 gives row 3 XXO, column 3 XXO and the diagonal XOO, so the board fills
    // without a line.
    Fixture f(stateWith("XOX OOX XX."));
    f.random.add({{1, 1}});

    f.chooseSquare({3, 3});

    EXPECT_TRUE(f.view.wins.empty());
    EXPECT_EQ(f.view.draws, 1);
    EXPECT_EQ(f.game.state().board, board("X.. ... ..."));
    EXPECT_EQ(f.view.caption(3, 3), "");
    EXPECT_EQ(f.game.state().score.left + f.game.state().score.right, 0);
}

TEST(TurnCycle, ComputersWinIsShownOnRevealAndThePlayerOpens)
{
    Fixture f(stateWith(".X. OX. ..."));
    // Crosses on 1 2 and 2 2 make 3 2 acceptable at once, and it completes column 2.
    f.random.add({{3, 2}});
    f.chooseSquare({3, 1});
    std::vector<std::string> whileOpen;
    // The winning line has to be read while the message is open, since the board and its labels
    // are cleared afterwards.
    f.view.whileTelling = [&]() {
        for (int row = 1; row <= 3; ++row)
            whileOpen.push_back(f.view.caption(row, 2) +
                                (f.view.isRed(row, 2) ? " red" : ""));
    };
    // Drops the facts of the player's click, so that entry 0 below is the reveal.
    f.view.log.clear();

    f.revealComputerMark();

    EXPECT_EQ(f.view.log.at(0), "mark 3 2 X computer");
    EXPECT_EQ(f.view.log.at(1), "delay off");
    EXPECT_EQ(whileOpen, (std::vector<std::string>{"X red", "X red", "X red"}));
    EXPECT_EQ(f.view.wins, std::vector<std::string>{"X computer"});
    EXPECT_EQ(f.view.score, "player 0 : 1 computer");
    EXPECT_TRUE(boardIsEmpty(f.game));
    // Had the computer opened the next round, a delay would have been logged after the clearing.
    EXPECT_EQ(f.view.log.back(), "cleared");  // and the player opens
    EXPECT_FALSE(f.view.delayRunning);

    f.random.add({{2, 2}});
    f.chooseSquare({1, 1});
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(TurnCycle, ComputerFillingTheBoardEmptiesItSilentlyAndThePlayerOpens)
{
    Fixture f(stateWith(".OX .OX XXO"));
    // The last empty square is accepted because its diagonal partners 2 2 and 3 3 are both
    // noughts; its row and column partners differ.
    f.random.add({{1, 1}});
    f.chooseSquare({2, 1});
    // The full board stays in place until the reveal, which is what ends the round.
    ASSERT_EQ(f.game.state().board, board("XOX OOX XXO"));

    f.revealComputerMark();

    EXPECT_TRUE(f.view.wins.empty());
    EXPECT_EQ(f.view.draws, 1);
    EXPECT_TRUE(boardIsEmpty(f.game));
    EXPECT_EQ(f.view.caption(1, 1), "");
    EXPECT_FALSE(f.game.state().revealPending);
}

namespace {

// Draws from a seeded generator, so a failing run can be repeated.
class SeededRandom final : public game::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
    // Does nothing on purpose: a real reseed would break the repeatable sequence that the seed
    // gives.
    void reseed() override {}
    // The distribution includes both ends, hence bound - 1; bound must be at least 1.
    int below(int bound) override
    {
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

// The game rests either with the player to move (no reveal pending, no line on
// it, every mark shown) or with the computer's cross recorded but not yet
// shown (reveal pending), and the labels follow the board.
void expectRestingState(const Game& g, const FakeView& view, int wins)
{
    const GameState& s = g.state();
    const bool pending = s.revealPending;
    // The ASSERT macros return from this helper only, so the caller has to check for a fatal
    // failure itself.
    ASSERT_EQ(view.delayRunning, pending);
    game::Board shown = s.board;
    if (pending) {
        ASSERT_EQ(s.board(s.squareToReveal.row, s.squareToReveal.col), game::Mark::Cross);
        // Blanks the unrevealed cross in the copy, which then holds exactly what the window should
        // show.
        shown(s.squareToReveal.row, s.squareToReveal.col) = game::Mark::None;
    } else {
        // Checked only without a pending reveal, since an unrevealed cross may have completed a
        // line that is announced later.
        ASSERT_FALSE(game::findLine(s.board));
    }
    FakeView expected;
    expected.show(shown);
    ASSERT_EQ(view.captions, expected.captions);
    ASSERT_FALSE(view.anyRed());
    ASSERT_EQ(s.score.left + s.score.right, wins);
    if (wins > 0) {
        ASSERT_EQ(view.score, testing_support::scoreText(g.score()));
    }
}

}  // namespace

TEST(TurnCycle, RandomPlayKeepsBoardAndViewInStep)
{
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        FakeView view;
        SeededRandom computer(seed);
        Game g(view, computer);
        // The player gets a generator of its own, so the clicks and the computer's draws do not
        // disturb each other's sequences.
        std::mt19937 player(seed * 7919U);
        int playerWins = 0;
        int computerWins = 0;
        view.whileTelling = [&]() {
            int red = 0;
            for (int row = 1; row <= 3; ++row)
                for (int col = 1; col <= 3; ++col)
                    red += view.isRed(row, col) ? 1 : 0;
            EXPECT_EQ(red, 3);
            // The winner is read from the last entry of wins, so the view must have recorded the
            // win before this runs. Both counters are int variables, which lets the conditional
            // pick the one to increment.
            ++(view.wins.back() == "O player" ? playerWins : computerWins);
        };

        // An event is one reveal or one click. A click on an occupied square changes nothing but
        // is still followed by the checks.
        for (int event = 0; event < 4000; ++event) {
            if (g.state().revealPending) {
                g.revealComputerMark();
            } else {
                std::uniform_int_distribution<int> cell(1, 3);
                const int row = cell(player);
                g.chooseSquare({row, cell(player)});
            }
            // Each message seen at once, as a window's would be.
            game::settle(g, [&](const game::Awaited& awaited) {
                // Game is driven here without the fixture, so the test calls the hook itself, and
                // only for a won round, where there is a line to look at.
                if (std::holds_alternative<game::RoundWon>(awaited))
                    view.whileTelling();
                return true;
            });
            ASSERT_NO_FATAL_FAILURE(
                expectRestingState(g, view, static_cast<int>(view.wins.size())));
            ASSERT_EQ(g.state().score.left, playerWins);
            ASSERT_EQ(g.state().score.right, computerWins);
        }
        // Without a win on each side, the checks of the red line and the score would have left one
        // side untested.
        EXPECT_GT(playerWins, 0);
        EXPECT_GT(computerWins, 0);
    }
}
