// The 3 × 3 board: what a square holds, how squares are addressed, and the
// eight lines of three.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace game {

// What a square holds. Noughts are stored as 1 and crosses as 2.
enum Cell : std::int32_t { CellEmpty = 0, CellNought = 1, CellCross = 2 };

// The sides of the game as it was first made: the player has the noughts and
// the computer the crosses. The board stores marks, not sides; these names
// stay for the code and tests written in those terms.
inline constexpr Cell CellPlayer = CellNought;
inline constexpr Cell CellComputer = CellCross;

// The other mark: noughts for crosses and crosses for noughts.
constexpr Cell opponentOf(Cell mark)
{
    return mark == CellNought ? CellCross : CellNought;
}

inline constexpr int BoardSize = 3;

// A square by row and column, each 1..3; row 1 is the top row, column 1 the
// left column.
struct Square {
    int row = 0;
    int col = 0;

    friend constexpr bool operator==(Square, Square) = default;
};

// Cell values addressed by (row, column).
class BoardGrid {
public:
    std::int32_t operator()(int row, int col) const { return cells_[index(row, col)]; }
    std::int32_t& operator()(int row, int col) { return cells_[index(row, col)]; }
    std::int32_t operator[](Square s) const { return (*this)(s.row, s.col); }
    std::int32_t& operator[](Square s) { return (*this)(s.row, s.col); }

    static constexpr bool contains(int row, int col)
    {
        return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize;
    }

    bool isFull() const;
    bool isEmpty() const;

    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

private:
    static std::size_t index(int row, int col);

    std::array<std::int32_t, BoardSize * BoardSize> cells_{};
};

// A line is tested and painted in this square order: its first square is
// the reference that must be occupied, and the squares are compared
// pairwise, first with second, second with third.
using Line = std::array<Square, 3>;

// Rows and columns interleaved, then the two diagonals: when one move
// completes two lines, the earlier one in this table is announced.
inline constexpr std::array<Line, 8> Lines{{
    {{{1, 1}, {1, 2}, {1, 3}}},
    {{{1, 1}, {2, 1}, {3, 1}}},
    {{{2, 1}, {2, 2}, {2, 3}}},
    {{{1, 2}, {2, 2}, {3, 2}}},
    {{{3, 1}, {3, 2}, {3, 3}}},
    {{{1, 3}, {2, 3}, {3, 3}}},
    {{{2, 2}, {1, 1}, {3, 3}}},
    {{{2, 2}, {1, 3}, {3, 1}}},
}};

// The first completed line in the order above, if any.
std::optional<Line> findLine(const BoardGrid& board);

// The nine squares, row by row.
inline constexpr std::array<Square, 9> AllSquares{{
    {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3},
}};

}  // namespace game
