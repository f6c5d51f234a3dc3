#include "PerfectComputer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace game {
namespace {

constexpr int SquareCount = BoardSize * BoardSize;
// Every filling of the nine squares with empty, nought or cross: 3^9.
constexpr int PositionCount = 19683;

// The board as nine marks, row by row, each as its number: 0 empty, 1 a
// nought, 2 a cross.
using Cells = std::array<int, SquareCount>;

constexpr int digitOf(Mark mark)
{
    return static_cast<int>(mark);
}

// A board is numbered by reading its marks as a base-3 number, square 0
// being the lowest digit. Putting `mark` on an empty square `i` adds
// mark * 3^i, so a position's successors all have higher numbers.
constexpr std::array<int, SquareCount> PowerOf3{1, 3, 9, 27, 81, 243, 729, 2187, 6561};

constexpr std::size_t squareIndex(Square s)
{
    return s.index();
}

// The eight lines as square indices.
constexpr std::array<std::array<std::size_t, 3>, Lines.size()> LineIndices = [] {
    std::array<std::array<std::size_t, 3>, Lines.size()> result{};
    for (std::size_t l = 0; l < Lines.size(); ++l)
        for (std::size_t k = 0; k < 3; ++k)
            result[l][k] = squareIndex(Lines[l][k]);
    return result;
}();

// For each square, the other two squares of every line through it: four
// lines pass through the centre, three through a corner, two through an edge.
struct LinesThrough {
    std::array<std::array<std::size_t, 2>, 4> others{};
    std::size_t count = 0;
};

constexpr std::array<LinesThrough, SquareCount> LinesThroughSquare = [] {
    std::array<LinesThrough, SquareCount> result{};
    for (const auto& line : LineIndices)
        for (std::size_t k = 0; k < 3; ++k) {
            LinesThrough& through = result[line[k]];
            through.others[through.count++] = {line[(k + 1) % 3], line[(k + 2) % 3]};
        }
    return result;
}();

// A board as the table sees it: its marks row by row, its number and how
// many of its squares are empty.
struct Position {
    Cells cells{};
    int number = 0;
    int empty = 0;

    static Position fromNumber(int number)
    {
        Position p;
        p.number = number;
        for (int& cell : p.cells) {
            cell = number % 3;
            number /= 3;
            p.empty += cell == digitOf(Mark::None) ? 1 : 0;
        }
        return p;
    }

    bool hasLine() const
    {
        return std::any_of(LineIndices.begin(), LineIndices.end(), [&](const auto& line) {
            return cells[line[0]] != digitOf(Mark::None) && cells[line[0]] == cells[line[1]] &&
                   cells[line[1]] == cells[line[2]];
        });
    }

    // Whether `mark` on the empty square `square` completes a line.
    bool completesLine(std::size_t square, Mark mark) const
    {
        const LinesThrough& through = LinesThroughSquare[square];
        return std::any_of(through.others.begin(), through.others.begin() + through.count,
                           [&](const auto& others) {
                               return cells[others[0]] == digitOf(mark) && cells[others[1]] == digitOf(mark);
                           });
    }
};

// The worth of the best move for the side to move, for every position and
// either side to move; see PerfectComputer.h for what a worth means. Only
// positions with an empty square and no completed line hold a meaningful
// worth; the others are never asked for.
class WorthTable {
public:
    WorthTable()
    {
        // Successors have higher numbers, so counting down finds them done.
        for (int number = PositionCount - 1; number >= 0; --number) {
            const Position p = Position::fromNumber(number);
            if (p.empty == 0 || p.hasLine())
                continue;
            for (const Mark mark : {Mark::Nought, Mark::Cross}) {
                int best = -SquareCount - 1;
                for (std::size_t square = 0; square < p.cells.size(); ++square)
                    if (p.cells[square] == digitOf(Mark::None))
                        best = std::max(best, moveWorth(p, square, mark));
                worth_[slot(number, mark)] = static_cast<std::int8_t>(best);
            }
        }
    }

    // The worth of `mark` on the empty square `square` of `p` to the side
    // that plays it.
    int moveWorth(const Position& p, std::size_t square, Mark mark) const
    {
        const int emptyAfter = p.empty - 1;
        if (p.completesLine(square, mark))
            return emptyAfter + 1;
        if (emptyAfter == 0)
            return 0;
        const int next = p.number + digitOf(mark) * PowerOf3[square];
        return -worth_[slot(next, otherMark(mark))];
    }

private:
    static std::size_t slot(int number, Mark toMove)
    {
        return static_cast<std::size_t>(number * 2 + (toMove == Mark::Cross ? 1 : 0));
    }

    std::array<std::int8_t, 2 * PositionCount> worth_{};
};

const WorthTable& worthTable()
{
    static const WorthTable table;
    return table;
}

}  // namespace

PerfectComputer::PerfectComputer(RandomSource& random) : random_(random)
{
}

BestSquares bestSquares(const Board& board, Mark own)
{
    assert(own == Mark::Nought || own == Mark::Cross);
    assert(!board.isFull() && !findLine(board));

    Position p;
    for (const Square s : AllSquares) {
        const std::size_t i = squareIndex(s);
        p.cells[i] = digitOf(board[s]);
        p.number += digitOf(board[s]) * PowerOf3[i];
        p.empty += board[s] == Mark::None ? 1 : 0;
    }

    const WorthTable& table = worthTable();
    BestSquares best;
    int bestWorth = 0;
    for (const Square s : AllSquares) {
        if (board[s] != Mark::None)
            continue;
        const int worth = table.moveWorth(p, squareIndex(s), own);
        if (best.count == 0 || worth > bestWorth) {
            best.count = 0;
            bestWorth = worth;
        }
        if (worth == bestWorth)
            best.squares[best.count++] = s;
    }
    return best;
}

Square PerfectComputer::choose(const Board& board, Mark own)
{
    const BestSquares best = bestSquares(board, own);
    if (best.count == 1)
        return best.front();
    random_.reseed();
    const int drawn = random_.below(static_cast<int>(best.count));
    assert(drawn >= 0 && static_cast<std::size_t>(drawn) < best.count);
    return best.squares[static_cast<std::size_t>(drawn)];
}

}  // namespace game
