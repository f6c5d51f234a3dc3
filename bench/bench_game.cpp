// How long the computer takes to choose its move, and what its draws cost.
#include "ClockRandom.h"
#include "Game.h"

#include <benchmark/benchmark.h>

namespace {

// A view that ignores everything, so only the game's own work is timed.
struct NullView final : game::GameView {
    void markPlaced(game::Square, game::Mark, game::Side) override {}
    void roundWon(const game::RoundWon&) override {}
    void roundDrawn(const game::Score&) override {}
    void boardCleared() override {}
    void matchOver(const game::MatchOver&) override {}
    void matchStarted(const game::Score&) override {}
    void setBoardLocked(bool) override {}
    void setRevealDelay(bool) override {}
    void recordsChanged(const game::Records&) override {}
    void recordsReset() override {}
    void marksTakenBack(const std::vector<game::TakenBack>&) override {}
    void hintGiven(game::Square, game::Mark) override {}
};

game::GameState withBoard(std::initializer_list<int> cells)
{
    game::GameState state;
    int index = 0;
    for (const int value : cells) {
        state.board(index / 3 + 1, index % 3 + 1) = static_cast<game::Mark>(value);
        ++index;
    }
    return state;
}

void BM_DrawCell(benchmark::State& state)
{
    game::ClockRandom random;
    for (auto _ : state) {
        random.reseed();
        benchmark::DoNotOptimize(random.below(3));
        random.reseed();
        benchmark::DoNotOptimize(random.below(3));
    }
}
BENCHMARK(BM_DrawCell);

// The whole computer turn from a given board: check, scan, draw until accepted.
void computerTurn(benchmark::State& state, const game::GameState& start)
{
    NullView view;
    game::ClockRandom random;
    for (auto _ : state) {
        game::Game g(view, random, start);
        g.computerTurn();
        benchmark::DoNotOptimize(g);
    }
}

void BM_ComputerTurnOnEmptyBoard(benchmark::State& state)
{
    computerTurn(state, {});
}
BENCHMARK(BM_ComputerTurnOnEmptyBoard);

// One free cell whose tests fail: the computer draws until it has turned
// that cell down ten times, the longest a turn gets.
void BM_ComputerTurnWithOneFreeCell(benchmark::State& state)
{
    computerTurn(state, withBoard({1, 2, 1, 1, 2, 2, 2, 1, 0}));
}
BENCHMARK(BM_ComputerTurnWithOneFreeCell);

void BM_LineCheckWithoutLine(benchmark::State& state)
{
    NullView view;
    game::ClockRandom random;
    game::Game g(view, random, withBoard({1, 2, 1, 1, 2, 2, 2, 1, 0}));
    for (auto _ : state)
        g.endRoundOnLine();
}
BENCHMARK(BM_LineCheckWithoutLine);

}  // namespace

BENCHMARK_MAIN();
