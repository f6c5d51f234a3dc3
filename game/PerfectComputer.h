// A computer that plays noughts and crosses without mistakes.
#pragma once

#include "Computer.h"

#include <array>
#include <cstddef>

namespace game {

// Plays the best move for the mark it is given, judged by the outcome with
// best play on both sides:
//   - it wins whenever a win can be forced, and by the quickest route;
//   - otherwise it keeps the draw;
//   - and when the game is lost, it holds out as long as it can.
// A move's worth, to the side making it, is k + 1 for a win that leaves k
// empty squares, 0 for a draw and -(k + 1) for a loss that leaves k empty
// squares; it takes a move of the highest worth.
//
// The choice among moves of equal worth is random, and is the only use of
// the RandomSource: the candidates are numbered 0 .. n - 1 in row-by-row
// square order ((1, 1), (1, 2), (1, 3), (2, 1), ... (3, 3)), then
// `random.reseed()` and `random.below(n)` are called once each and the drawn
// candidate is played. When one move alone is best (n == 1) nothing is
// drawn. For instance, on the empty board all nine squares lead to a draw,
// so a draw of 4 plays the centre.
//
// The worth of every board, with either mark to move, is worked out once
// per program, at the first call of choose() or bestSquares() (a few
// milliseconds); every move after that is a few table look-ups.
class PerfectComputer final : public Computer {
public:
    explicit PerfectComputer(RandomSource& random);

    // The mark to play is `own`; whose turn it is is never inferred from
    // the number of marks. Needs an empty square and no completed line.
    Square choose(const Board& board, Mark own) override;

private:
    RandomSource& random_;
};

// The moves of the highest worth for `own` on `board` (see PerfectComputer),
// in row-by-row square order. Needs an empty square and no completed line;
// there is always at least one such square.
struct BestSquares {
    std::array<Square, BoardSize * BoardSize> squares{};
    std::size_t count = 0;

    Square front() const { return squares.front(); }
};
BestSquares bestSquares(const Board& board, Mark own);

}  // namespace game
