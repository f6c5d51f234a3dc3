// How long the perfect computer takes to choose a move, with its table of
// positions already built and on the very first move of a program.
#include "ClockRandom.h"
#include "PerfectComputer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>

namespace {

game::Board withBoard(std::initializer_list<int> cells)
{
    game::Board grid;
    int index = 0;
    for (const int value : cells) {
        grid(index / 3 + 1, index % 3 + 1) = static_cast<game::Mark>(value);
        ++index;
    }
    return grid;
}

// O X .
// . O .
// . . X   noughts to move: (2, 1) and (3, 1) each make a winning fork,
//         so one draw between them.
const game::Board MidGame = withBoard({1, 2, 0, 0, 1, 0, 0, 0, 2});

// Set once this process has chosen a move, and so built the table.
bool tableBuilt = false;

// The first move of a fresh process: each iteration forks a child that has
// never chosen a move, times its first choice and reports it through a
// pipe. It must run before any other benchmark of this program, hence
// registered first.
void BM_PerfectFirstMoveOfProgram(benchmark::State& state)
{
    if (tableBuilt) {
        state.SkipWithError("the table is already built in this process");
        return;
    }
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            game::ClockRandom random;
            game::PerfectComputer computer(random);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(computer.choose(game::Board{}, game::Mark::Cross));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const bool written = write(pipeEnds[1], &seconds, sizeof seconds) == sizeof seconds;
            _exit(written ? 0 : 1);
        }
        close(pipeEnds[1]);
        double seconds = 0;
        const bool read = child > 0 && ::read(pipeEnds[0], &seconds, sizeof seconds) == sizeof seconds;
        close(pipeEnds[0]);
        int status = 0;
        if (child > 0)
            waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_PerfectFirstMoveOfProgram)->UseManualTime()->Unit(benchmark::kMicrosecond);

void chooseOn(benchmark::State& state, const game::Board& grid, game::Mark own)
{
    game::ClockRandom random;
    game::PerfectComputer computer(random);
    computer.choose(grid, own);
    tableBuilt = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(computer.choose(grid, own));
}

// Nine equally good squares: the computer draws among them.
void BM_PerfectMoveOnEmptyBoard(benchmark::State& state)
{
    chooseOn(state, {}, game::Mark::Cross);
}
BENCHMARK(BM_PerfectMoveOnEmptyBoard);

void BM_PerfectMoveMidGame(benchmark::State& state)
{
    chooseOn(state, MidGame, game::Mark::Nought);
}
BENCHMARK(BM_PerfectMoveMidGame);

}  // namespace

BENCHMARK_MAIN();
