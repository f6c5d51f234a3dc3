// How long the computer takes to choose its move, and what its draws cost.
#include "CasualComputer.h"
#include "ClockRandom.h"
#include "Game.h"

#include <benchmark/benchmark.h>

namespace {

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

// The casual computer's whole choice from a given board: draw until accepted.
void computerTurn(benchmark::State& state, const game::GameState& start)
{
    game::ClockRandom random;
    game::CasualComputer computer(random);
    for (auto _ : state) {
        // A non-const lvalue: Benchmark 1.9 deprecates DoNotOptimize of a const&.
        auto square = computer.choose(start.board, game::Mark::Cross);
        benchmark::DoNotOptimize(square);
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
    const game::Board board = withBoard({1, 2, 1, 1, 2, 2, 2, 1, 0}).board;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::findLine(board));
}
BENCHMARK(BM_LineCheckWithoutLine);

}  // namespace

BENCHMARK_MAIN();
