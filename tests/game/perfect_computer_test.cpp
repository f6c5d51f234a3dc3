// The computer that makes no mistakes: named positions, then every game
// against it and every board it can be shown.
#include "Boards.h"
#include "PerfectComputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using game::Board;
using game::Mark;
using game::PerfectComputer;
using game::Square;
using testing_support::board;

namespace game {
void PrintTo(const Square& s, std::ostream* os)
{
    *os << '(' << s.row << ", " << s.col << ')';
}
}  // namespace game

namespace {

std::string picture(const Board& grid)
{
    std::string text;
    for (const Square s : game::AllSquares) {
        if (s.col == 1 && s.row > 1)
            text += ' ';
        text += grid[s] == Mark::Nought ? 'O' : grid[s] == Mark::Cross ? 'X' : '.';
    }
    return text;
}

std::string squareText(Square s)
{
    return testing::PrintToString(s);
}

int squareOrder(Square s)
{
    return static_cast<int>(s.index());
}

// Returns the draw it is told to and records how it was called.
class ChosenDraw final : public game::RandomSource {
public:
    int draw = 0;
    std::vector<std::string> calls;  // "reseed", "below 3", ...

    void reseed() override { calls.emplace_back("reseed"); }
    int below(int bound) override
    {
        calls.push_back("below " + std::to_string(bound));
        if (draw >= bound)
            throw std::logic_error("draw out of range");
        return draw;
    }
};

// Every square the computer may choose for `own` on `grid`, in the order of
// the draws that lead to them. Throws when it draws in any other way than
// this: nothing when one square alone is best, otherwise one reseed, then one
// draw below n, draw k playing the k-th of n squares in row-by-row order.
std::vector<Square> allChoices(const Board& grid, Mark own)
{
    const auto fault = [&](const std::string& what) {
        return std::logic_error(picture(grid) + (own == Mark::Cross ? " for X: " : " for O: ") + what);
    };
    ChosenDraw random;
    PerfectComputer computer(random);
    std::vector<Square> choices{computer.choose(grid, own)};
    if (!random.calls.empty()) {
        const std::vector<std::string> firstCalls = random.calls;
        if (firstCalls.size() != 2 || firstCalls[0] != "reseed" || firstCalls[1].rfind("below ", 0) != 0)
            throw fault("drew other than one reseed then one draw");
        const int count = std::stoi(firstCalls[1].substr(6));
        if (count < 2)
            throw fault("drew among fewer than two squares");
        for (int draw = 1; draw < count; ++draw) {
            random.calls.clear();
            random.draw = draw;
            choices.push_back(computer.choose(grid, own));
            if (random.calls != firstCalls)
                throw fault("drew differently for draw " + std::to_string(draw));
            if (squareOrder(choices[choices.size() - 2]) >= squareOrder(choices.back()))
                throw fault("draws not in row-by-row square order");
        }
    }
    for (const Square s : choices)
        if (!s.isOnBoard() || grid[s] != Mark::None)
            throw fault("chose " + squareText(s) + ", not an empty square");
    return choices;
}

// --- Named positions -------------------------------------------------------

struct NamedPosition {
    const char* picture;
    Mark own;
    std::vector<Square> squares;  // all it may choose, row by row
    const char* why;
};

const NamedPosition Positions[] = {
    {"... ... ...", Mark::Cross,
     {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
     "every opening draws with best play, so any square"},
    {"... ... ...", Mark::Nought,
     {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
     "opening with noughts: any square too"},
    {"X.. ... ...", Mark::Nought, {{2, 2}}, "a corner opening is answered in the centre"},
    {"... .X. ...", Mark::Nought, {{1, 1}, {1, 3}, {3, 1}, {3, 3}},
     "a centre opening is answered in a corner"},
    {".X. ... ...", Mark::Nought, {{1, 1}, {1, 3}, {2, 2}, {3, 2}},
     "an edge opening: the centre, a neighbouring corner or the opposite edge"},
    {"XX. OO. ...", Mark::Cross, {{1, 3}}, "win now rather than block"},
    {"XX. OO. ...", Mark::Nought, {{2, 3}}, "the same board for noughts: their win"},
    {"XX. XO. ..O", Mark::Cross, {{1, 3}, {3, 1}}, "two wins now: either"},
    {"OO. .X. ...", Mark::Cross, {{1, 3}}, "block now"},
    {"XX. ... ...", Mark::Nought, {{1, 3}}, "block, though noughts have no mark yet"},
    {"... X.O .OX", Mark::Cross, {{1, 1}}, "make a fork"},
    {"X.. .O. ..X", Mark::Nought, {{1, 2}, {2, 1}, {2, 3}, {3, 2}},
     "block a fork by forcing a reply: a corner would lose"},
    {"... .X. OOX", Mark::Cross, {{1, 1}},
     "win now, not by the fork at (1, 3), (2, 1) or (2, 3) a move later"},
    {"... .X. .OX", Mark::Nought, {{1, 1}},
     "a lost game: block and hold out two moves longer"},
    {"XOX XOO OX.", Mark::Cross, {{3, 3}}, "the last square"},
};

TEST(PerfectComputer, ChoosesAmongTheBestSquaresOfNamedPositions)
{
    for (const NamedPosition& p : Positions) {
        SCOPED_TRACE(std::string{p.picture} + (p.own == Mark::Cross ? " X" : " O") + ": " + p.why);
        EXPECT_EQ(allChoices(board(p.picture), p.own), p.squares);
    }
}

// --- Every game and every board --------------------------------------------

// Results for one side, ordered so that a smaller one is worse.
constexpr int Loss = -1;
constexpr int Draw = 0;
constexpr int Win = 1;

// The result for the side to move with best play on both sides, by plain
// search; it ignores how quickly a game ends.
class Oracle {
public:
    int best(const Board& grid, Mark toMove)
    {
        const int key = keyOf(grid, toMove);
        if (const auto known = known_.find(key); known != known_.end())
            return known->second;
        int result = Loss;
        for (const Square s : game::AllSquares)
            if (grid[s] == Mark::None)
                result = std::max(result, afterMove(grid, s, toMove));
        known_.emplace(key, result);
        return result;
    }

    // The result for `mover` of playing `s`.
    int afterMove(Board grid, Square s, Mark mover)
    {
        grid[s] = mover;
        if (game::findLine(grid))
            return Win;
        if (grid.isFull())
            return Draw;
        return -best(grid, game::otherMark(mover));
    }

private:
    static int keyOf(const Board& grid, Mark toMove)
    {
        int key = 0;
        for (const Square s : game::AllSquares)
            key = key * 3 + static_cast<int>(grid[s]);
        return key * 3 + static_cast<int>(toMove);
    }

    std::unordered_map<int, int> known_;
};

// Plays every game from a board against the computer: every reply of the
// opponent and every choice the computer's draws allow. Each turn of the
// computer must keep the result that best play promises there, whatever
// follows: never a loss where a draw can be held, always a win where one
// can be forced.
class EveryGame {
public:
    explicit EveryGame(Mark own) : own_(own) {}

    // The worst result for the computer over every game from `grid`.
    int computerTurn(const Board& grid)
    {
        int worst = Win;
        for (const Square s : allChoices(grid, own_)) {
            Board next = grid;
            next[s] = own_;
            worst = std::min(worst, game::findLine(next) ? Win
                                    : next.isFull()      ? Draw
                                                         : opponentTurn(next));
        }
        ++turns;
        if (worst != oracle_.best(grid, own_))
            shortfalls.push_back(picture(grid));
        return worst;
    }

    int opponentTurn(const Board& grid)
    {
        int worst = Win;
        for (const Square s : game::AllSquares) {
            if (grid[s] != Mark::None)
                continue;
            Board next = grid;
            next[s] = game::otherMark(own_);
            worst = std::min(worst, game::findLine(next) ? Loss
                                    : next.isFull()      ? Draw
                                                         : computerTurn(next));
        }
        return worst;
    }

    int turns = 0;                        // the computer's turns played
    std::vector<std::string> shortfalls;  // boards where it did worse than best play

private:
    Mark own_;
    Oracle oracle_;
};

TEST(PerfectComputer, NeverLosesAndTakesEveryForcedWin)
{
    for (const Mark own : {Mark::Cross, Mark::Nought}) {
        for (const bool first : {true, false}) {
            SCOPED_TRACE(std::string{own == Mark::Cross ? "X" : "O"} + (first ? " first" : " second"));
            EveryGame games(own);
            const int worst = first ? games.computerTurn(Board{}) : games.opponentTurn(Board{});
            EXPECT_EQ(worst, Draw);
            EXPECT_GT(games.turns, 0);
            EXPECT_TRUE(games.shortfalls.empty())
                << games.shortfalls.size() << " turns fell short, the first on " << games.shortfalls.front();
        }
    }
}

// Every board with an empty square and no line, with either mark to play, so
// also the boards that its own play never leads to and those where one side
// has more marks than a strict alternation allows: whose turn it is comes
// from `own` alone.
TEST(PerfectComputer, KeepsTheBestResultOnEveryBoard)
{
    Oracle oracle;
    int boards = 0;
    for (int number = 0; number < 19683; ++number) {
        Board grid;
        int digits = number;
        for (const Square s : game::AllSquares) {
            grid[s] = static_cast<Mark>(digits % 3);
            digits /= 3;
        }
        if (grid.isFull() || game::findLine(grid))
            continue;
        ++boards;
        for (const Mark own : {Mark::Cross, Mark::Nought}) {
            const int best = oracle.best(grid, own);
            for (const Square s : allChoices(grid, own))
                ASSERT_EQ(oracle.afterMove(grid, s, own), best)
                    << picture(grid) << (own == Mark::Cross ? " X" : " O") << " at " << squareText(s);
        }
    }
    EXPECT_EQ(boards, 11093);  // all boards with an empty square and no line
}

}  // namespace
