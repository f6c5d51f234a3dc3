// Whether the computer takes the cell it drew.
#include "Boards.h"
#include "CasualComputer.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

using testing_support::ScriptedRandom;

namespace {

struct AcceptanceCase {
    const char* picture;
    int row;
    int col;
    int refusals;
    bool accepted;
    const char* why;
};

const AcceptanceCase Cases[] = {
    // An empty board, as when the computer opens a round.
    {"... ... ...", 1, 1, 0, true, "corner, empty diagonal"},
    {"... ... ...", 1, 3, 0, true, "corner, empty diagonal"},
    {"... ... ...", 3, 1, 0, true, "corner, empty diagonal"},
    {"... ... ...", 3, 3, 0, true, "corner, empty diagonal"},
    {"... ... ...", 2, 2, 0, true, "centre, empty diagonals"},
    {"... ... ...", 1, 2, 0, false, "edge"},
    {"... ... ...", 2, 1, 0, false, "edge"},
    {"... ... ...", 2, 3, 0, false, "edge"},
    {"... ... ...", 3, 2, 0, false, "edge"},
    // Completing a row, with either side's marks.
    {"XX. ... ...", 1, 3, 0, true, "two crosses left of it"},
    {"OO. ... ...", 1, 3, 0, true, "two noughts left of it"},
    {"... OO. ...", 2, 3, 0, true, "two noughts left of it"},
    {"X.X ... ...", 1, 2, 0, true, "crosses either side"},
    {".OO .X. ...", 1, 1, 0, true, "noughts right of it, diagonal differs"},
    {"X.O ... ...", 1, 2, 0, false, "row partners differ"},
    // Completing a column.
    {".O. .O. ...", 3, 2, 0, true, "two noughts above it"},
    {"X.. ... X..", 2, 1, 0, true, "crosses above and below"},
    {"... .O. .O.", 1, 2, 0, true, "two noughts below it"},
    {"OXO ... XOX", 2, 2, 0, false, "column partners differ, diagonals differ"},
    // Diagonals compare values only.
    {"... .X. ..X", 1, 1, 0, true, "diagonal partners both crosses"},
    {"... .X. ..O", 1, 1, 0, false, "diagonal partners differ"},
    {"O.. ... ..O", 2, 2, 0, true, "main diagonal partners equal"},
    {"..X ... X..", 2, 2, 0, true, "other diagonal partners equal"},
    {"O.. ... ..X", 2, 2, 0, true, "other diagonal partners both empty"},
    {"O.O ... X.X", 2, 2, 0, false, "both diagonals differ"},
    {"X.. .X. ...", 3, 3, 0, true, "diagonal partners both crosses"},
    {"X.. .O. ...", 3, 3, 0, false, "diagonal partners differ"},
    {"... .O. O..", 1, 3, 0, true, "diagonal partners both noughts"},
    {"... .O. X..", 1, 3, 0, false, "diagonal partners differ"},
    {"..O .O. ...", 3, 1, 0, true, "diagonal partners both noughts"},
    {"..X .O. ...", 3, 1, 0, false, "diagonal partners differ"},
    // After ten rejections anything goes.
    {"... ... ...", 1, 2, 9, false, "nine rejections are not enough"},
    {"... ... ...", 1, 2, 10, true, "ten rejections"},
    {"O.O ... X.X", 2, 2, 10, true, "ten rejections"},
};

}  // namespace

TEST(CasualAcceptance, AcceptsOrRejectsTheDrawnSquare)
{
    for (const AcceptanceCase& c : Cases) {
        SCOPED_TRACE(std::string{c.picture} + " at (" + std::to_string(c.row) + ", " +
                     std::to_string(c.col) + "): " + c.why);
        EXPECT_EQ(game::casualAccepts(testing_support::board(c.picture), {c.row, c.col}, c.refusals),
                  c.accepted);
    }
}

TEST(CasualComputer, CountsOnlyEmptyRefusedSquaresAndStartsEachTurnAfresh)
{
    // Row 2 is empty and its edges are always turned down; occupied squares
    // drawn in between are no refusals.
    const game::Board board = testing_support::board("OX. ... .XO");
    ScriptedRandom random;
    game::CasualComputer computer(random);
    for (int i = 0; i < 10; ++i)
        random.add({{2, 1}, {1, 1}});  // ten refusals, ten occupied squares
    random.add({{2, 3}});              // the eleventh empty square is taken

    EXPECT_EQ(computer.choose(board, game::Mark::Cross), (game::Square{2, 3}));
    EXPECT_TRUE(random.exhausted());

    random.add({{2, 1}, {2, 3}, {1, 3}});  // a new turn refuses again
    EXPECT_EQ(computer.choose(board, game::Mark::Cross), (game::Square{1, 3}));
    EXPECT_TRUE(random.exhausted());
}
