// The board's own operations and the line check that ends a round.
#include "Boards.h"
#include "GameFixture.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::Game;
using game::GameState;
using testing_support::stateWith;

namespace {

struct Fixture : testing_support::GameFixture {
    explicit Fixture(const GameState& start) : GameFixture({}, start) {}
};

}  // namespace

TEST(LineCheck, EmptiesOnlyTheBoard)
{
    GameState start = stateWith("OOO XX. ...");
    start.computerMove = {3, 2};
    start.refusals = 4;
    start.score = {7, 5, 13};
    Fixture f(start);

    f.game.endRoundOnLine();

    EXPECT_TRUE(f.game.state().board.isEmpty());
    EXPECT_EQ(f.game.state().computerMove, (game::Square{3, 2}));
    EXPECT_EQ(f.game.state().refusals, 4);
    EXPECT_EQ(f.game.state().score, (game::MatchScore{8, 5, 14}));
}

TEST(BoardOperations, FullBoard)
{
    const struct {
        const char* picture;
        bool free;
    } cases[] = {
        {"... ... ...", true},
        {"OXO XOX OX.", true},
        {".XO XOX OXO", true},
        {"OXO XOX OXO", false},
        {"XXX XXX XXX", false},
        {"OOO OOO OOO", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!testing_support::board(c.picture).isFull(), c.free) << c.picture;
    }
}

struct LineCase {
    const char* name;
    const char* noughts;  // the line drawn with noughts; crosses are tested too
    const char* squares;  // the line's squares in the order they are reported
};

void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << line.name;
}

class EveryLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(EveryLine, IsAnnouncedForEitherSide)
{
    const LineCase& line = GetParam();
    for (const char side : {'O', 'X'}) {
        std::string picture = line.noughts;
        for (char& mark : picture)
            if (mark == 'O')
                mark = side;
        const bool player = side == 'O';
        Fixture f(stateWith(picture));

        f.game.endRoundOnLine();

        const std::string score = player ? "player 1 : 0 computer" : "player 0 : 1 computer";
        const std::string winner = player ? "O player" : "X computer";
        EXPECT_EQ(f.view.log, (std::vector<std::string>{
                                  "won " + std::string(line.squares) + " " + winner + ", " + score,
                                  "cleared"}));
        EXPECT_EQ(f.game.state().score.left, player ? 1 : 0) << picture;
        EXPECT_EQ(f.game.state().score.right, player ? 0 : 1) << picture;
        EXPECT_EQ(f.game.state().board, game::Board{}) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineCheck, EveryLine,
    ::testing::Values(LineCase{"Row1", "OOO ... ...", "1 1 1 2 1 3"},
                      LineCase{"Column1", "O.. O.. O..", "1 1 2 1 3 1"},
                      LineCase{"Row2", "... OOO ...", "2 1 2 2 2 3"},
                      LineCase{"Column2", ".O. .O. .O.", "1 2 2 2 3 2"},
                      LineCase{"Row3", "... ... OOO", "3 1 3 2 3 3"},
                      LineCase{"Column3", "..O ..O ..O", "1 3 2 3 3 3"},
                      LineCase{"MainDiagonal", "O.. .O. ..O", "2 2 1 1 3 3"},
                      LineCase{"OtherDiagonal", "..O .O. O..", "2 2 1 3 3 1"}),
    [](const ::testing::TestParamInfo<LineCase>& line) { return std::string{line.param.name}; });

TEST(LineCheck, TheLineStaysShownUntilTheWinHasBeenToldThenTheBoardIsEmptied)
{
    Fixture f(stateWith("X.X OOO X.."));
    f.view.show(f.game.state().board);
    std::vector<std::string> redWhileTold;
    f.view.whileTelling = [&]() {
        for (int col = 1; col <= 3; ++col)
            if (f.view.isRed(2, col) && f.view.caption(2, col) == "O")
                redWhileTold.push_back("2 " + std::to_string(col));
    };

    f.game.endRoundOnLine();

    EXPECT_EQ(redWhileTold, (std::vector<std::string>{"2 1", "2 2", "2 3"}));
    EXPECT_EQ(f.view.log.back(), "cleared");
    EXPECT_FALSE(f.view.anyRed());
}

TEST(LineCheck, ScoresAccumulateAcrossRounds)
{
    GameState start = stateWith("..X ..X ..X");
    start.score.left = 12;
    start.score.right = 9;
    Fixture f(start);

    f.game.endRoundOnLine();

    EXPECT_EQ(f.view.score, "player 12 : 10 computer");
    EXPECT_EQ(f.game.state().score.left, 12);
}

TEST(LineCheck, AMoveCompletingTwoLinesIsAnnouncedOnceAsTheEarlierLine)
{
    const struct {
        const char* picture;
        const char* reported;
    } cases[] = {
        {"OOO O.. O..", "won 1 1 1 2 1 3 O player, player 1 : 0 computer"},  // row 1 and column 1
        {"O.O .O. O.O", "won 2 2 1 1 3 3 O player, player 1 : 0 computer"},  // both diagonals
        {"X.. .X. XXX", "won 3 1 3 2 3 3 X computer, player 0 : 1 computer"},  // row 3 and a diagonal
    };
    for (const auto& c : cases) {
        Fixture f(stateWith(c.picture));
        f.game.endRoundOnLine();
        EXPECT_EQ(f.view.log, (std::vector<std::string>{c.reported, "cleared"})) << c.picture;
        EXPECT_EQ(f.game.state().score.left + f.game.state().score.right, 1) << c.picture;
    }
}

TEST(LineCheck, NoLineLeavesEverythingAlone)
{
    for (const char* picture : {"... ... ...", "OOX ... ...", "OXO XOX XOX", "O.. .X. ..O", "XXO OOX XOO"}) {
        Fixture f(stateWith(picture));
        f.game.endRoundOnLine();
        EXPECT_TRUE(f.view.log.empty()) << picture;
        EXPECT_EQ(f.game.state().board, testing_support::board(picture));
    }
}
