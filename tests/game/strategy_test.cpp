// Whether the computer takes the cell it drew.
#include "Boards.h"
#include "FakeView.h"
#include "Game.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

using testing_support::FakeView;
using testing_support::ScriptedRandom;
using testing_support::stateWith;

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
        game::GameState start = stateWith(c.picture);
        start.computerMove.row = c.row;
        start.computerMove.col = c.col;
        start.refusals = c.refusals;
        FakeView view;
        ScriptedRandom random;
        game::Game g(view, random, start);

        const bool accepted = g.acceptDrawnSquare();

        SCOPED_TRACE(std::string{c.picture} + " at (" + std::to_string(c.row) + ", " +
                     std::to_string(c.col) + "): " + c.why);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(game::casualAccepts(start.board, {c.row, c.col}, c.refusals), c.accepted);
        game::Board expected = start.board;
        if (c.accepted) {
            expected(c.row, c.col) = game::Mark::Cross;
            EXPECT_EQ(view.log, std::vector<std::string>{"delay on"});
            EXPECT_EQ(g.state().refusals, c.refusals);
        } else {
            EXPECT_TRUE(view.log.empty());
            EXPECT_EQ(g.state().refusals, c.refusals + 1);
        }
        EXPECT_EQ(g.state().board, expected);
        EXPECT_EQ(view.caption(c.row, c.col), "");
    }
}
