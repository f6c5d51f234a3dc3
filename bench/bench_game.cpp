// How long the computer takes to choose its move, and what its draws cost.
#include "ClockRandom.h"
#include "Game.h"

#include <benchmark/benchmark.h>

namespace {

// A window that ignores everything, so only the game's own work is timed.
struct NullWindow final : game::WindowOps {
    void setCellCaption(int, int, const std::string&) override {}
    void setCellColour(int, int, game::MarkColour) override {}
    void setScoreLine(const std::string&) override {}
    void setBoardLocked(bool) override {}
    void setRevealDelay(bool) override {}
    void showMessage(const std::string&) override {}
    void keepRecords(const game::Records&) override {}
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
    NullWindow window;
    game::ClockRandom random;
    for (auto _ : state) {
        game::Game g(window, random, start);
        g.computerTurn();
        benchmark::DoNotOptimize(g.state().board);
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
    NullWindow window;
    game::ClockRandom random;
    game::Game g(window, random, withBoard({1, 2, 1, 1, 2, 2, 2, 1, 0}));
    for (auto _ : state)
        g.endRoundOnLine();
}
BENCHMARK(BM_LineCheckWithoutLine);

}  // namespace

BENCHMARK_MAIN();
