// Clicks, the computer's turn and the reveal of its cross, round after round.
#include "Boards.h"
#include "FakeWindow.h"
#include "Game.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <random>

using game::Game;
using game::GameState;
using testing_support::board;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;
using testing_support::stateWith;

namespace {

struct Fixture {
    explicit Fixture(const GameState& start = {}) : game(window, random, start)
    {
        window.show(start.board);
    }

    FakeWindow window;
    ScriptedRandom random;
    Game game;
};

bool boardIsEmpty(const Game& g)
{
    return g.state().board == game::Board{};
}

}  // namespace

TEST(ChooseSquare, OnAnOccupiedCellDoesNothing)
{
    Fixture f(stateWith("O.X ... ..."));
    f.game.chooseSquare(1, 1);
    f.game.chooseSquare(1, 3);
    EXPECT_TRUE(f.window.log.empty());
    EXPECT_EQ(f.random.reseeds(), 0);
    EXPECT_EQ(f.game.state().board, board("O.X ... ..."));
}

TEST(ChooseSquare, RecordsTheNoughtAndLeavesTheCrossUnrevealed)
{
    Fixture f;
    // The clicked cell (occupied now), an edge (rejected), then the centre.
    f.random.add({{1, 1}, {1, 2}, {2, 2}});

    f.game.chooseSquare(1, 1);

    EXPECT_EQ(f.window.log.front(), "caption 1 1 O");
    EXPECT_EQ(f.window.log.at(1), "lock");
    EXPECT_EQ(f.window.log.back(), "delay on");
    EXPECT_EQ(f.window.log.size(), 3U);
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
    EXPECT_EQ(f.window.caption(2, 2), "");
    EXPECT_TRUE(f.window.locked);
    EXPECT_TRUE(f.window.delayRunning);
    EXPECT_EQ(f.game.state().computerMove.row, 2);
    EXPECT_EQ(f.game.state().computerMove.col, 2);
    EXPECT_EQ(f.game.state().refusals, 1);  // only the empty edge counts
    EXPECT_EQ(f.random.reseeds(), 6);         // before every row and every column
    EXPECT_TRUE(f.random.exhausted());
}

TEST(ChooseSquare, TheEleventhDrawnEmptyCellIsTaken)
{
    Fixture f;
    for (int i = 0; i < 10; ++i)
        f.random.add({{2, 1}});  // an edge of an empty row: always turned down
    f.random.add({{2, 3}});

    f.game.chooseSquare(1, 1);

    EXPECT_EQ(f.game.state().refusals, 10);
    EXPECT_EQ(f.game.state().board, board("O.. ..X ..."));
}

TEST(Reveal, RevealsTheCrossAndGivesTheBoardBack)
{
    Fixture f;
    f.random.add({{1, 2}, {2, 2}});
    f.game.chooseSquare(1, 1);
    ASSERT_EQ(f.game.state().refusals, 1);
    f.window.log.clear();

    f.game.revealComputerMark();

    EXPECT_EQ(f.window.log, (std::vector<std::string>{"caption 2 2 X", "delay off", "unlock"}));
    EXPECT_EQ(f.window.caption(2, 2), "X");
    EXPECT_EQ(f.game.state().refusals, 0);
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(Reveal, WithoutAPendingRevealDoesNothing)
{
    Fixture f(stateWith("O.. .X. ..."));
    f.game.revealComputerMark();
    EXPECT_TRUE(f.window.log.empty());
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(TurnCycle, PlayersWinIsAnnouncedAndTheComputerOpensTheNextRound)
{
    Fixture f(stateWith("OO. XX. ..."));
    f.random.add({{2, 2}});

    f.game.chooseSquare(1, 3);

    EXPECT_EQ(f.window.messages, std::vector<std::string>{"Выиграли нолики"});
    EXPECT_EQ(f.window.score, "Вы 1 : 0 Компьютер");
    EXPECT_EQ(f.game.state().board, board("... .X. ..."));
    EXPECT_TRUE(f.window.locked);
    EXPECT_TRUE(f.window.delayRunning);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(f.window.caption(row, col), "");
    EXPECT_FALSE(f.window.anyRed());

    f.game.revealComputerMark();
    EXPECT_EQ(f.window.caption(2, 2), "X");
    EXPECT_FALSE(f.window.locked);
}

TEST(TurnCycle, PlayerFillingTheBoardEmptiesItSilentlyAndTheComputerOpens)
{
    Fixture f(stateWith("XOX OOX XX."));
    f.random.add({{1, 1}});

    f.game.chooseSquare(3, 3);

    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(f.game.state().board, board("X.. ... ..."));
    EXPECT_EQ(f.window.caption(3, 3), "");
    EXPECT_EQ(f.game.state().score.left + f.game.state().score.right, 0);
}

TEST(TurnCycle, ComputersWinIsShownOnRevealAndThePlayerOpens)
{
    Fixture f(stateWith(".X. OX. ..."));
    f.random.add({{3, 2}});
    f.game.chooseSquare(3, 1);
    std::vector<std::string> whileOpen;
    f.window.whileMessageOpen = [&](const std::string&) {
        for (int row = 1; row <= 3; ++row)
            whileOpen.push_back(f.window.caption(row, 2) +
                                (f.window.colour(row, 2) == game::MarkColour::Red ? " red" : ""));
    };
    f.window.log.clear();

    f.game.revealComputerMark();

    EXPECT_EQ(f.window.log.at(0), "caption 3 2 X");
    EXPECT_EQ(f.window.log.at(1), "delay off");
    EXPECT_EQ(whileOpen, (std::vector<std::string>{"X red", "X red", "X red"}));
    EXPECT_EQ(f.window.messages, std::vector<std::string>{"Выиграли крестики"});
    EXPECT_EQ(f.window.score, "Вы 0 : 1 Компьютер");
    EXPECT_TRUE(boardIsEmpty(f.game));
    EXPECT_EQ(f.window.log.back(), "unlock");
    EXPECT_FALSE(f.window.delayRunning);

    f.random.add({{2, 2}});
    f.game.chooseSquare(1, 1);
    EXPECT_EQ(f.game.state().board, board("O.. .X. ..."));
}

TEST(TurnCycle, ComputerFillingTheBoardEmptiesItSilentlyAndThePlayerOpens)
{
    Fixture f(stateWith(".OX .OX XXO"));
    f.random.add({{1, 1}});
    f.game.chooseSquare(2, 1);
    ASSERT_EQ(f.game.state().board, board("XOX OOX XXO"));

    f.game.revealComputerMark();

    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_TRUE(boardIsEmpty(f.game));
    EXPECT_EQ(f.window.caption(1, 1), "");
    EXPECT_FALSE(f.window.locked);
    EXPECT_EQ(f.game.state().refusals, 0);
}

namespace {

// Draws from a seeded generator, so a failing run can be repeated.
class SeededRandom final : public game::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
    void reseed() override {}
    int below(int bound) override
    {
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

bool holdsLine(const GameState& state)
{
    FakeWindow window;
    SeededRandom random(0);
    Game probe(window, random, state);
    probe.endRoundOnLine();
    return !window.messages.empty();
}

// The game rests either with the player to move (board unlocked, no line on
// it, every mark shown) or with the computer's cross recorded but not yet
// shown (board locked, reveal pending), and the labels follow the board.
void expectRestingState(const Game& g, const FakeWindow& window, int wins)
{
    const GameState& s = g.state();
    const bool pending = window.locked;
    ASSERT_EQ(window.delayRunning, pending);
    game::Board shown = s.board;
    if (pending) {
        ASSERT_EQ(s.board(s.computerMove.row, s.computerMove.col), game::Mark::Cross);
        shown(s.computerMove.row, s.computerMove.col) = game::Mark::None;
    } else {
        ASSERT_EQ(s.refusals, 0);
        ASSERT_FALSE(holdsLine(s));
    }
    FakeWindow expected;
    expected.show(shown);
    ASSERT_EQ(window.captions, expected.captions);
    ASSERT_FALSE(window.anyRed());
    ASSERT_EQ(s.score.left + s.score.right, wins);
    if (wins > 0) {
        ASSERT_EQ(window.score, game::scoreLine(s.score.left, s.score.right));
    }
}

}  // namespace

TEST(TurnCycle, RandomPlayKeepsBoardAndWindowInStep)
{
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        FakeWindow window;
        SeededRandom computer(seed);
        Game g(window, computer);
        std::mt19937 player(seed * 7919U);
        int playerWins = 0;
        int computerWins = 0;
        window.whileMessageOpen = [&](const std::string& text) {
            int red = 0;
            for (int row = 1; row <= 3; ++row)
                for (int col = 1; col <= 3; ++col)
                    red += window.colour(row, col) == game::MarkColour::Red ? 1 : 0;
            EXPECT_EQ(red, 3);
            ++(text == "Выиграли нолики" ? playerWins : computerWins);
        };

        for (int event = 0; event < 4000; ++event) {
            if (window.locked) {
                g.revealComputerMark();
            } else {
                std::uniform_int_distribution<int> cell(1, 3);
                const int row = cell(player);
                g.chooseSquare(row, cell(player));
            }
            ASSERT_NO_FATAL_FAILURE(
                expectRestingState(g, window, static_cast<int>(window.messages.size())));
            ASSERT_EQ(g.state().score.left, playerWins);
            ASSERT_EQ(g.state().score.right, computerWins);
        }
        EXPECT_GT(playerWins, 0);
        EXPECT_GT(computerWins, 0);
    }
}
