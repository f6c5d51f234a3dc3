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

// Two people play on `picture` with its square `last` still empty, the mark
// drawn there to move; complete() puts it down.
struct Fixture : testing_support::GameFixture {
    // The base class is built before `last`, so the starting state is made from the `lastSquare`
    // parameter; reading the member here would read it uninitialised.
    Fixture(const char* picture, game::Square lastSquare, GameState start = {})
        : GameFixture({game::Mark::Nought, game::Opponent::SecondPlayer},
                      withLastEmpty(start, picture, lastSquare)),
          last(lastSquare)
    {
    }

    // Puts the last mark down and forgets that fact, leaving what follows it.
    void complete()
    {
        chooseSquare(last);
        // The first entry is the one for the mark itself. erase(begin()) needs a log that isn't
        // empty, so `last` must be a square the game accepts.
        view.log.erase(view.log.begin());
    }

    // Static because it runs while the base class is still being initialised. Only the board and
    // the mark to move are replaced; a score or other field set in `start` is kept.
    static GameState withLastEmpty(GameState start, const char* picture, game::Square last)
    {
        start.board = testing_support::board(picture);
        // The mark must be read before its square is emptied, or nextMark would be None. "OOO XX.
        // ..." with last (1, 3) gives noughts to move on "OO. XX. ...".
        start.nextMark = start.board[last];
        start.board[last] = game::Mark::None;
        return start;
    }

    game::Square last;
};

}  // namespace

TEST(LineCheck, EmptiesOnlyTheBoard)
{
    GameState start;
    // Values unlike the defaults, so that a round's end which reset the whole state would be
    // noticed.
    start.squareToReveal = {3, 2};
    start.score = {7, 5, 13};
    Fixture f("OOO XX. ...", {1, 3}, start);

    f.complete();

    EXPECT_EQ(f.game.state().board, game::Board{});
    EXPECT_EQ(f.game.state().squareToReveal, (game::Square{3, 2}));
    // Noughts complete row 1: their 7 becomes 8, the crosses keep 5 and the rounds played go from
    // 13 to 14.
    EXPECT_EQ(f.game.state().score, (game::MatchScore{8, 5, 14}));
}

TEST(BoardOperations, FullBoard)
{
    // The single gaps sit on the last and the first square, so a scan that missed either end would
    // fail. Lines make no difference to being full.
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
    // Written "r c r c r c" with single digits, which the test relies on to find the third square
    // at offset 8. Diagonals start from the centre.
    const char* squares;  // the line's squares in the order they are reported
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase.
void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << line.name;
}

class EveryLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(EveryLine, IsAnnouncedForEitherSide)
{
    const LineCase& line = GetParam();
    for (const char side : {'O', 'X'}) {
        // A fresh copy for each side, since the loop below overwrites the noughts.
        std::string picture = line.noughts;
        for (char& mark : picture)
            if (mark == 'O')
                mark = side;
        const bool player = side == 'O';
        // For "1 1 1 2 1 3" this points at "1 3", so last[0] and last[2] give row 1, column 3.
        const char* last = line.squares + 8;  // "r c" of the line's third square
        Fixture f(picture.c_str(), {last[0] - '0', last[2] - '0'});

        f.complete();

        const std::string score = player ? "noughts 1 : 0 crosses" : "noughts 0 : 1 crosses";
        const std::string winner = player ? "O noughts" : "X crosses";
        // The whole log is compared, so a second announcement or a missing clear fails too.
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
    Fixture f("X.X OOO X..", {2, 2});
    std::vector<std::string> redWhileTold;
    // Must be set before complete(), which runs the whole round's end. Squares are collected on
    // each call, so a second telling with the line still red would add entries and fail the
    // comparison.
    f.view.whileTelling = [&]() {
        for (int col = 1; col <= 3; ++col)
            if (f.view.isRed(2, col) && f.view.caption(2, col) == "O")
                redWhileTold.push_back("2 " + std::to_string(col));
    };

    f.complete();

    EXPECT_EQ(redWhileTold, (std::vector<std::string>{"2 1", "2 2", "2 3"}));
    EXPECT_EQ(f.view.log.back(), "cleared");
    EXPECT_FALSE(f.view.anyRed());
}

TEST(LineCheck, ScoresAccumulateAcrossRounds)
{
    GameState start;
    start.score.left = 12;
    start.score.right = 9;
    Fixture f("..X ..X ..X", {2, 3}, start);

    f.complete();

    // Crosses complete column 3, taking 9 to 10 while the noughts' 12 stays.
    EXPECT_EQ(f.view.score, "noughts 12 : 10 crosses");
    EXPECT_EQ(f.game.state().score.left, 12);
}

TEST(LineCheck, AMoveCompletingTwoLinesIsAnnouncedOnceAsTheEarlierLine)
{
    const struct {
        const char* picture;
        game::Square last;
        const char* reported;
    } cases[] = {
        {"OOO O.. O..", {1, 1}, "won 1 1 1 2 1 3 O noughts, noughts 1 : 0 crosses"},  // row 1 and column 1
        {"O.O .O. O.O", {2, 2}, "won 2 2 1 1 3 3 O noughts, noughts 1 : 0 crosses"},  // both diagonals
        {"X.. .X. XXX", {3, 3}, "won 3 1 3 2 3 3 X crosses, noughts 0 : 1 crosses"},  // row 3 and a diagonal
    };
    for (const auto& c : cases) {
        Fixture f(c.picture, c.last);
        f.complete();
        EXPECT_EQ(f.view.log, (std::vector<std::string>{c.reported, "cleared"})) << c.picture;
        // The sum shows that two lines made by one move still score a single point.
        EXPECT_EQ(f.game.state().score.left + f.game.state().score.right, 1) << c.picture;
    }
}

TEST(LineCheck, NoLineLeavesEverythingAlone)
{
    const struct {
        const char* picture;
        game::Square last;
    } cases[] = {
        {"O.. ... ...", {1, 1}}, {"OOX ... ...", {1, 3}}, {"OXO XO. ...", {2, 2}},
        {"O.. .X. ..O", {2, 2}}, {"XXO OOX X..", {1, 1}},
    };
    for (const auto& c : cases) {
        Fixture f(c.picture, c.last);
        f.complete();
        // complete() has already dropped the mark's own entry, so an empty log means that neither
        // a win nor a clearing followed.
        EXPECT_TRUE(f.view.log.empty()) << c.picture;
        EXPECT_EQ(f.game.state().board, testing_support::board(c.picture));
    }
}
