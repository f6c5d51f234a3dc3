// Taking moves back and asking for a hint, through the game core with a
// recording window: what an undo takes off the board, when both commands
// are refused, the square a hint names, and the records of assisted rounds.
#include "Boards.h"
#include "GameFixture.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using game::Game;
using game::GameState;
using game::Mark;
using game::MatchRule;
using game::Opponent;
using game::Options;
using testing_support::board;
using testing_support::FakeView;
using testing_support::stateWith;

namespace {

using Fixture = testing_support::GameFixture;

const Options Casual{};
// The same opponent with the marks swapped: the player has the crosses and the computer answers
// with noughts.
const Options CasualAsCrosses{Mark::Cross, Opponent::Computer, MatchRule::Endless, 0};
const Options Perfect{Mark::Nought, Opponent::PerfectComputer, MatchRule::Endless, 0};
const Options TwoPlayers{Mark::Nought, Opponent::SecondPlayer, MatchRule::Endless, 0};

using Log = std::vector<std::string>;

}  // namespace

TEST(Undo, TakesBackWithinTheRoundInPlay)
{
    // The play function brings the game to the moment of the undo. The log is cleared after it, so
    // the facts listed here come from the undos alone.
    struct Case {
        const char* name;
        Options options;
        const char* start;
        std::function<void(Fixture&)> play;  // up to the undo
        int undos;
        const char* board;  // after the undos
        Log facts;          // of the undos
        bool more = false;  // whether a further undo would take a move back
    };
    const Case cases[] = {
        {"after a revealed answer", Casual, "... ... ...",
         [](Fixture& f) {
             // The draw is queued before the click, because chooseSquare picks the computer's
             // answer at once and the reveal merely shows it.
             f.random.add({{2, 2}});
             f.chooseSquare({1, 1});
             f.revealComputerMark();
         },
         1, "... ... ...", {"taken back 2 2 X computer, 1 1 O player"}},
        {"during a pending reveal: the unseen answer leaves too", Casual, "... ... ...",
         [](Fixture& f) {
             // Without a reveal the window has never shown the cross. The undo therefore reports
             // only the player's mark and stops the delay, though both marks leave the board.
             f.random.add({{2, 2}});
             f.chooseSquare({1, 1});
         },
         1, "... ... ...", {"delay off", "taken back 1 1 O player"}},
        {"playing crosses: the computer's nought goes too", CasualAsCrosses,
         "... ... ...",
         [](Fixture& f) {
             f.random.add({{2, 2}});
             f.chooseSquare({1, 1});
             f.revealComputerMark();
         },
         1, "... ... ...", {"taken back 2 2 O computer, 1 1 X player"}},
        {"against the perfect computer", Perfect, "... ... ...",
         [](Fixture& f) {
             f.chooseSquare({1, 1});  // the centre is the only good answer: no draw
             f.revealComputerMark();
         },
         1, "... ... ...", {"taken back 2 2 X computer, 1 1 O player"}},
        {"at a round's start nothing is taken back", Casual, "... ... ...", [](Fixture&) {}, 1,
         "... ... ...", {}},
        {"marks of the starting board stay", Casual, "O.. .X. ...", [](Fixture&) {}, 1,
         "O.. .X. ...", {}},
        {"repeated, down to the round's first position and no further", Casual, "... ... ...",
         [](Fixture& f) {
             f.random.add({{2, 2}});
             f.chooseSquare({1, 1});
             f.revealComputerMark();
             // Noughts on 1 1 and 2 1 make 3 1 acceptable at the first draw. With two exchanges on
             // the board, the third undo finds nothing left and logs nothing.
             f.random.add({{3, 1}});  // blocks column 1
             f.chooseSquare({2, 1});
             f.revealComputerMark();
         },
         3, "... ... ...",
         {"taken back 3 1 X computer, 2 1 O player", "taken back 2 2 X computer, 1 1 O player"}},
        {"the computer's opening mark stays: it answered nothing", Casual, "OO. XX. ...",
         [](Fixture& f) {
             f.random.add({{2, 2}});
             f.chooseSquare({1, 3});  // wins; the computer opens the next round
             f.revealComputerMark();
             // With a nought on 1 1 and the cross in the centre, the row partners of 1 2 differ
             // and so do its column partners. It is refused ten times and accepted as the eleventh
             // draw.
             for (int i = 0; i < 11; ++i)
                 f.random.add({{1, 2}});  // turned down ten times, then taken
             f.chooseSquare({1, 1});
             f.revealComputerMark();
         },
         2, "... .X. ...", {"taken back 1 2 X computer, 1 1 O player"}},
        {"nor while its reveal is pending", Casual, "OO. XX. ...",
         [](Fixture& f) {
             // The pending cross opened the round, so there is no player's move to take back. The
             // undo must leave both the cross and the running delay alone.
             f.random.add({{2, 2}});
             f.chooseSquare({1, 3});
         },
         1, "... .X. ...", {}},
        {"two players: the last mark, once per undo", TwoPlayers, "... ... ...",
         [](Fixture& f) {
             // Each undo takes one mark here, not a pair: of three marks two go, the nought on 2 2
             // stays, and a further undo is still possible.
             f.chooseSquare({2, 2});
             f.chooseSquare({1, 1});
             f.chooseSquare({3, 3});
         },
         2, "... .O. ...", {"taken back 3 3 O noughts", "taken back 1 1 X crosses"}, true},
        {"two players: a round ended is history", TwoPlayers, "OO. XX. ...",
         [](Fixture& f) { f.chooseSquare({1, 3}); }, 1, "... ... ...", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the moves and queued draws of one from reaching the
        // next.
        Fixture f(c.options, stateWith(c.start));
        c.play(f);
        f.view.log.clear();

        for (int i = 0; i < c.undos; ++i)
            f.undo();

        EXPECT_EQ(f.view.log, c.facts);
        EXPECT_EQ(f.game.state().board, board(c.board));
        EXPECT_EQ(f.game.canUndo(), c.more);
        // What the window should show is the board without an unrevealed mark; the case with the
        // pending opening cross needs this.
        game::Board seen = f.game.state().board;
        if (f.game.state().revealPending)
            seen[f.game.state().squareToReveal] = Mark::None;
        FakeView shown;
        shown.show(seen);
        EXPECT_EQ(f.view.captions, shown.captions);
        // Leftover draws would mean that the computer chose its squares in another way than the
        // case describes.
        EXPECT_TRUE(f.random.exhausted());
    }
}

TEST(Undo, DuringAPendingRevealCallsOffTheComputersTurn)
{
    Fixture f;
    // The refused 1 2 comes first so that the turn being called off has a refusal behind it.
    f.random.add({{1, 2}, {2, 2}});  // an edge turned down, then the centre
    f.chooseSquare({1, 1});
    EXPECT_TRUE(f.game.canUndo());

    f.undo();

    EXPECT_FALSE(f.game.state().revealPending);
    EXPECT_FALSE(f.view.delayRunning);
    EXPECT_FALSE(f.game.state().revealPending);
    f.view.log.clear();
    // The delay's tick may arrive after the undo; with no reveal pending it must neither show a
    // mark nor change the board.
    f.revealComputerMark();  // a tick already on its way
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.game.state().board, game::Board{});

    // The player moves again, and the computer answers anew.
    f.random.add({{2, 2}});
    // The player may choose another square than before, and the computer draws a new answer
    // instead of reusing the one taken back.
    f.chooseSquare({3, 1});
    f.revealComputerMark();
    EXPECT_EQ(f.game.state().board, board("... .X. O.."));
    EXPECT_EQ(f.view.caption(2, 2), "X");
}

TEST(Undo, TwoPlayersTheSideTakenBackMovesAgain)
{
    Fixture f(TwoPlayers);
    f.chooseSquare({2, 2});
    f.chooseSquare({1, 1});
    ASSERT_EQ(f.game.state().nextMark, Mark::Nought);

    // Removes the cross on 1 1, so the turn goes back to the crosses and the next click puts down
    // an X.
    f.undo();
    EXPECT_EQ(f.game.state().nextMark, Mark::Cross);
    f.chooseSquare({3, 3});
    EXPECT_EQ(f.view.caption(3, 3), "X");

    // Two undos, one for the cross on 3 3 and one for the nought on 2 2, lead back to the empty
    // board with noughts to move.
    f.undo();
    f.undo();
    EXPECT_EQ(f.game.state().nextMark, Mark::Nought);
    EXPECT_EQ(f.game.state().board, game::Board{});
}

TEST(Undo, RefusedWhileAMessageIsOpen)
{
    // Two players: the crosses complete row 2 while an earlier mark could be
    // taken back; an undo during the message must not touch the new round.
    Fixture f(TwoPlayers);
    // Noughts go to 1 1, 1 2 and 3 3, crosses to 2 1 and 2 2. No line stands yet, and the crosses
    // are to move with 2 3 open.
    for (const auto& [row, col] : {game::Square{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 3}})
        f.chooseSquare({row, col});
    std::vector<bool> offered;
    // Runs while the win message is open. It asks whether each command is offered and then gives
    // both anyway, so the refusal itself is tested and not just the answer to the question.
    f.view.whileTelling = [&]() {
        offered.push_back(f.game.canUndo());
        offered.push_back(f.game.canHint());
        f.game.undo();
        f.game.hint();
    };
    f.view.log.clear();

    f.chooseSquare({2, 3});

    EXPECT_EQ(offered, (std::vector<bool>{false, false}));
    EXPECT_EQ(f.view.wins, std::vector<std::string>{"X crosses"});
    // rfind with position 0 can match only at the start of the text, so this says that no fact
    // begins with either phrase.
    for (const std::string& fact : f.view.log)
        EXPECT_TRUE(fact.rfind("taken back", 0) != 0 && fact.rfind("hint", 0) != 0) << fact;
    EXPECT_EQ(f.game.state().board, game::Board{});
    EXPECT_FALSE(f.game.canUndo());
    // The round after the crosses' win begins with the noughts, and an undo that slipped through
    // could have upset this turn.
    EXPECT_EQ(f.game.state().nextMark, Mark::Nought);
}

TEST(Hint, NamesABestSquareForTheMarkToMove)
{
    // The first of the best squares in row-by-row order.
    struct Case {
        const char* picture;
        Options options;
        // Against a computer the hint is for the player's own mark from the options, and this
        // field does not decide it.
        Mark nextMark;  // with two players
        game::Square square;
        const char* why;
    };
    // For the fork in "... X.O .OX", a cross on 1 1 threatens column 1 through 3 1 and the
    // diagonal through 2 2, and one nought cannot block both.
    const Case cases[] = {
        {"... ... ...", Casual, Mark::Nought, {1, 1}, "every opening draws: the first square"},
        {"X.. ... ...", Casual, Mark::Nought, {2, 2}, "a corner opening is answered in the centre"},
        {"XX. OO. ...", Casual, Mark::Nought, {2, 3}, "win now rather than block"},
        {"XX. OO. ...", CasualAsCrosses, Mark::Nought, {1, 3}, "the same board for crosses"},
        {"OO. .X. ...", CasualAsCrosses, Mark::Nought, {1, 3}, "block now"},
        {"X.. .O. ..X", Perfect, Mark::Nought, {1, 2}, "an edge: a corner would lose to a fork"},
        {"... X.O .OX", CasualAsCrosses, Mark::Nought, {1, 1}, "make a fork"},
        {"... .X. .OX", Casual, Mark::Nought, {1, 1}, "a lost game: block, hold out longest"},
        {"O.. ... ...", TwoPlayers, Mark::Cross, {2, 2}, "two players: for the crosses to move"},
        {"XX. OO. ...", TwoPlayers, Mark::Cross, {1, 3}, "two players: the crosses win now"},
        {"XOX OOX XX.", Casual, Mark::Nought, {3, 3}, "the last empty square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + ": " + c.why);
        GameState start = stateWith(c.picture);
        start.nextMark = c.nextMark;
        Fixture f(c.options, start);
        ASSERT_TRUE(f.game.canHint());

        f.hint();
        f.hint();  // asked again, the same square

        // Chooses the mark the hint should name: with two players the side to move, otherwise the
        // player's mark.
        const std::string mark =
            testing_support::markText(c.options.opponent == Opponent::SecondPlayer ? c.nextMark
                                                                                   : c.options.playerMark);
        const std::string fact = "hint " + std::to_string(c.square.row) + " " +
                                 std::to_string(c.square.col) + " " + mark;
        // Two equal facts show that the first hint changed nothing the second one depends on.
        EXPECT_EQ(f.view.log, (Log{fact, fact}));
        EXPECT_EQ(f.game.state().board, board(c.picture));  // nothing placed
        EXPECT_EQ(f.random.reseeds(), 0);                    // no draw used up
        // Asking is enough to make the round assisted, whether or not the player follows the hint.
        EXPECT_TRUE(f.game.state().assisted);
    }
}

TEST(Hint, RefusedWhenThePlayerCannotChoose)
{
    // A reveal pending.
    Fixture pending;
    // The centre is accepted at once, and leaving out the reveal keeps the computer's turn open.
    pending.random.add({{2, 2}});
    pending.chooseSquare({1, 1});
    // A message open.
    Fixture telling(Casual, stateWith("OO. XX. ..."));
    // For the computer's opening after the player's win. This fixture therefore enters the loop
    // below with a reveal pending, its message already closed.
    telling.random.add({{2, 2}});
    std::vector<bool> offered;
    // The hint is tried during the message as well, and the loop below checks that it did not mark
    // the new round as assisted.
    telling.view.whileTelling = [&]() {
        offered.push_back(telling.game.canHint());
        telling.game.hint();
    };
    telling.chooseSquare({1, 3});
    // No empty square, and a board holding a line (neither is left at rest in play).
    Fixture full(Casual, stateWith("XOX OOX XXO"));
    Fixture line(Casual, stateWith("OOO XX. ..."));

    EXPECT_EQ(offered, std::vector<bool>{false});
    for (Fixture* f : {&pending, &telling, &full, &line}) {
        f->view.log.clear();
        EXPECT_FALSE(f->game.canHint());
        f->hint();
        EXPECT_TRUE(f->view.log.empty());
        // A refused hint must not count as help, or the round would be left out of the records for
        // nothing.
        EXPECT_FALSE(f->game.state().assisted);
    }
}

TEST(Records, AnAssistedRoundIsScoredButLeftOutAndEndsTheRun)
{
    GameState start = stateWith(".X. OX. ...");
    Fixture f(Casual, start);
    // Three rounds, all won, with a longest and a current run of 3, so that the end of the run can
    // be seen.
    f.view.records = {3, 3, 0, 0, 3, 3, 0, 0};

    // Round 1, with a hint: the player ignores it and the computer completes column 2.
    EXPECT_FALSE(f.game.roundLeftOut());
    f.hint();
    EXPECT_TRUE(f.game.roundLeftOut());
    // The crosses on 1 2 and 2 2 make 3 2 acceptable at the first draw.
    f.random.add({{3, 2}});
    f.chooseSquare({3, 1});
    f.revealComputerMark();
    ASSERT_EQ(f.view.wins, std::vector<std::string>{"X computer"});
    EXPECT_EQ(f.view.score, "player 0 : 1 computer");
    // The lost round is not counted, yet the current run falls from 3 to 0 while the longest stays
    // 3. The match score above includes the round all the same.
    EXPECT_EQ(f.view.records, (game::Records{3, 3, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(f.view.changes, (std::vector<game::RecordsChange>{{}}));  // left out
    EXPECT_FALSE(f.game.roundLeftOut());  // the next round counts again

    // Round 2, unaided, counts again: the player opens and wins row 2.
    f.random.add({{1, 3}});  // on the anti-diagonal, its partners equal
    f.chooseSquare({1, 1});
    f.revealComputerMark();
    f.random.add({{3, 1}});  // blocks column 1
    f.chooseSquare({2, 1});
    f.revealComputerMark();
    f.random.add({{3, 3}});  // blocks the diagonal
    f.chooseSquare({2, 2});
    f.revealComputerMark();
    // Queued before the winning click, because the computer's opening draw follows within the same
    // call.
    f.random.add({{2, 2}});  // the computer opens round 3
    f.chooseSquare({2, 3});
    ASSERT_EQ(f.view.wins, (std::vector<std::string>{"X computer", "O player"}));
    // Rounds and wins go from 3 to 4. The current run starts again at 1, which shows that the
    // assisted round broke it, and the longest remains 3.
    EXPECT_EQ(f.view.records, (game::Records{4, 4, 0, 0, 3, 1, 0, 0}));
    EXPECT_EQ(f.view.changes.back(), (game::RecordsChange{game::Outcome::PlayerWon, {}}));
}

TEST(Records, ARoundWithAnUndoIsLeftOut)
{
    Fixture f(Casual, stateWith("OO. XX. ..."));
    f.random.add({{1, 3}});  // blocks row 1
    f.chooseSquare({3, 3});
    f.revealComputerMark();
    // Takes back the nought on 3 3 and the cross on 1 3, which frees 1 3 again for the winning
    // move.
    f.undo();
    f.random.add({{2, 2}});  // the computer opens the next round
    f.chooseSquare({1, 3});

    EXPECT_EQ(f.view.wins, std::vector<std::string>{"O player"});
    EXPECT_EQ(f.view.score, "player 1 : 0 computer");
    // The win goes into the match score but leaves the records at zero, because the undo made the
    // round an assisted one.
    EXPECT_EQ(f.view.records, game::Records{});
    EXPECT_FALSE(f.game.state().assisted);  // the computer's new round is unaided so far
}

TEST(Records, TwoPlayersRoundsAreNeverLeftOutForTheyAreNeverKept)
{
    Fixture f({Mark::Nought, Opponent::SecondPlayer, MatchRule::Endless, 0});
    f.chooseSquare({1, 1});
    f.hint();
    f.undo();
    EXPECT_TRUE(f.game.state().assisted);
    // The assisted mark alone does not decide this: with two players it is set, and the round
    // still does not count as left out.
    EXPECT_FALSE(f.game.roundLeftOut());
}

TEST(Records, AMatchWithAnAssistedRoundEndsByItsRuleAndCounts)
{
    // First to 1 means that the single win on 1 3 ends the match as well as the round.
    Fixture f({Mark::Nought, Opponent::Computer, MatchRule::FirstTo, 1}, stateWith("OO. XX. ..."));
    f.hint();
    f.random.add({{2, 2}});
    f.chooseSquare({1, 3});

    EXPECT_EQ(f.view.matchEnds, std::vector<std::string>{"player 1 : 0"});
    // The round adds nothing to the first six values, but the match is counted in the seventh.
    EXPECT_EQ(f.view.records, (game::Records{0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(f.view.changes,
              (std::vector<game::RecordsChange>{{std::nullopt, game::Outcome::PlayerWon}}));
}

TEST(Records, NewMatchEndsTheAssistance)
{
    Fixture f(Casual, stateWith("OO. XX. ..."));
    f.hint();
    f.newMatch();
    // The mark belongs to the round in play, so a new match must start without it or its first
    // round would be left out.
    EXPECT_FALSE(f.game.state().assisted);
}
