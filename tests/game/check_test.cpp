// The board's own operations and the line check that ends a round.
#include "Boards.h"
#include "FakeWindow.h"
#include "Game.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::Game;
using game::GameState;
using game::MarkColour;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;
using testing_support::stateWith;

namespace {

std::vector<std::string> emptiedBoardLog()
{
    std::vector<std::string> log;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            log.push_back("caption " + std::to_string(row) + " " + std::to_string(col) + " ");
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            log.push_back("colour " + std::to_string(row) + " " + std::to_string(col) + " normal");
    return log;
}

struct Fixture {
    explicit Fixture(const GameState& start) : game(window, random, start) {}

    FakeWindow window;
    ScriptedRandom random;
    Game game;
};

}  // namespace

TEST(BoardOperations, ClearBoardEmptiesOnlyTheBoard)
{
    GameState start = stateWith("OXO XOX OXO");
    start.computerMove.row = 3;
    start.computerMove.col = 2;
    start.refusals = 4;
    start.score.left = 7;
    start.score.right = 5;
    Fixture f(start);

    f.game.clearBoard();

    GameState expected = start;
    expected.board = {};
    EXPECT_EQ(f.game.state().board, expected.board);
    EXPECT_EQ(f.game.state().computerMove.row, 3);
    EXPECT_EQ(f.game.state().computerMove.col, 2);
    EXPECT_EQ(f.game.state().refusals, 4);
    EXPECT_EQ(f.game.state().score.left, 7);
    EXPECT_EQ(f.game.state().score.right, 5);
    EXPECT_TRUE(f.window.log.empty());
}

TEST(BoardOperations, ClearCaptionsClearsCaptionsThenColoursRowByRow)
{
    Fixture f(stateWith("OX. ... ..."));
    f.window.score = "Вы 1 : 1 Компьютер";
    f.window.colours[0][0] = MarkColour::Red;

    f.game.clearCaptions();

    EXPECT_EQ(f.window.log, emptiedBoardLog());
    EXPECT_EQ(f.window.score, "Вы 1 : 1 Компьютер");
    EXPECT_EQ(f.game.state().board, testing_support::board("OX. ... ..."));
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
    std::vector<std::string> redOrder;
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

        std::vector<std::string> red;
        for (const auto& entry : f.window.log)
            if (entry.ends_with(" red"))
                red.push_back(entry);
        EXPECT_EQ(red, line.redOrder) << picture;
        EXPECT_EQ(f.game.state().score.left, player ? 1 : 0) << picture;
        EXPECT_EQ(f.game.state().score.right, player ? 0 : 1) << picture;
        EXPECT_EQ(f.window.score, player ? "Вы 1 : 0 Компьютер" : "Вы 0 : 1 Компьютер");
        EXPECT_EQ(f.window.messages,
                  std::vector<std::string>{player ? "Выиграли нолики" : "Выиграли крестики"});
        EXPECT_EQ(f.game.state().board, game::Board{}) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineCheck, EveryLine,
    ::testing::Values(
        LineCase{"Row1", "OOO ... ...", {"colour 1 1 red", "colour 1 2 red", "colour 1 3 red"}},
        LineCase{"Column1", "O.. O.. O..", {"colour 1 1 red", "colour 2 1 red", "colour 3 1 red"}},
        LineCase{"Row2", "... OOO ...", {"colour 2 1 red", "colour 2 2 red", "colour 2 3 red"}},
        LineCase{"Column2", ".O. .O. .O.", {"colour 1 2 red", "colour 2 2 red", "colour 3 2 red"}},
        LineCase{"Row3", "... ... OOO", {"colour 3 1 red", "colour 3 2 red", "colour 3 3 red"}},
        LineCase{"Column3", "..O ..O ..O", {"colour 1 3 red", "colour 2 3 red", "colour 3 3 red"}},
        LineCase{"MainDiagonal", "O.. .O. ..O", {"colour 2 2 red", "colour 1 1 red", "colour 3 3 red"}},
        LineCase{"OtherDiagonal", "..O .O. O..", {"colour 2 2 red", "colour 1 3 red", "colour 3 1 red"}}),
    [](const ::testing::TestParamInfo<LineCase>& line) { return std::string{line.param.name}; });

TEST(LineCheck, AnnouncesThenEmptiesTheBoardInOrder)
{
    Fixture f(stateWith("X.X OOO X.."));
    std::vector<std::string> redWhileOpen;
    f.window.whileMessageOpen = [&](const std::string&) {
        for (int col = 1; col <= 3; ++col)
            if (f.window.colour(2, col) == MarkColour::Red)
                redWhileOpen.push_back("2 " + std::to_string(col));
    };

    f.game.endRoundOnLine();

    std::vector<std::string> expected{"colour 2 1 red", "colour 2 2 red", "colour 2 3 red",
                                      "score Вы 1 : 0 Компьютер", "message Выиграли нолики"};
    const auto emptied = emptiedBoardLog();
    expected.insert(expected.end(), emptied.begin(), emptied.end());
    EXPECT_EQ(f.window.log, expected);
    EXPECT_EQ(redWhileOpen, (std::vector<std::string>{"2 1", "2 2", "2 3"}));
    EXPECT_FALSE(f.window.anyRed());
}

TEST(LineCheck, ScoresAccumulateAcrossRounds)
{
    GameState start = stateWith("..X ..X ..X");
    start.score.left = 12;
    start.score.right = 9;
    Fixture f(start);

    f.game.endRoundOnLine();

    EXPECT_EQ(f.window.score, "Вы 12 : 10 Компьютер");
    EXPECT_EQ(f.game.state().score.left, 12);
}

TEST(LineCheck, AMoveCompletingTwoLinesIsAnnouncedOnceAsTheEarlierLine)
{
    const struct {
        const char* picture;
        const char* firstRed;
    } cases[] = {
        {"OOO O.. O..", "colour 1 1 red"},  // row 1 and column 1: row 1, then (1,2)
        {"O.O .O. O.O", "colour 2 2 red"},  // both diagonals: main, then (1,1)
        {"X.. .X. XXX", "colour 3 1 red"},  // row 3 and main diagonal: row 3
    };
    for (const auto& c : cases) {
        Fixture f(stateWith(c.picture));
        f.game.endRoundOnLine();
        ASSERT_EQ(f.window.messages.size(), 1U) << c.picture;
        EXPECT_EQ(f.window.log.at(0), c.firstRed) << c.picture;
        EXPECT_EQ(f.game.state().score.left + f.game.state().score.right, 1) << c.picture;
    }
    Fixture row1(stateWith("OOO O.. O.."));
    row1.game.endRoundOnLine();
    EXPECT_EQ(row1.window.log.at(1), "colour 1 2 red");
    Fixture diagonals(stateWith("O.O .O. O.O"));
    diagonals.game.endRoundOnLine();
    EXPECT_EQ(diagonals.window.log.at(2), "colour 3 3 red");
}

TEST(LineCheck, NoLineLeavesEverythingAlone)
{
    for (const char* picture : {"... ... ...", "OOX ... ...", "OXO XOX XOX", "O.. .X. ..O", "XXO OOX XOO"}) {
        Fixture f(stateWith(picture));
        f.game.endRoundOnLine();
        EXPECT_TRUE(f.window.log.empty()) << picture;
        EXPECT_EQ(f.game.state().board, testing_support::board(picture));
    }
}
