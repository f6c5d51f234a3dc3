// The 3 × 3 board: the marks, how squares are addressed, and the eight
// lines of three.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace game {

// What a square holds.
enum class Mark { None = 0, Nought = 1, Cross = 2 };

// The other mark: noughts for crosses and crosses for noughts.
constexpr Mark otherMark(Mark mark)
{
    return mark == Mark::Nought ? Mark::Cross : Mark::Nought;
}

inline constexpr int BoardSize = 3;

// A square by row and column, each 1..3; row 1 is the top row, column 1 the
// left column.
struct Square {
    int row = 0;
    int col = 0;

    constexpr bool isOnBoard() const
    {
        return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize;
    }
    // 0..8, row by row: the square's place in a table of the nine.
    constexpr std::size_t index() const
    {
        return static_cast<std::size_t>((row - 1) * BoardSize + (col - 1));
    }

    friend constexpr bool operator==(Square, Square) = default;
};

// The marks on the nine squares, addressed by (row, column).
class Board {
public:
    Mark operator()(int row, int col) const { return marks_[index(row, col)]; }
    Mark& operator()(int row, int col) { return marks_[index(row, col)]; }
    Mark operator[](Square s) const { return (*this)(s.row, s.col); }
    Mark& operator[](Square s) { return (*this)(s.row, s.col); }

    bool isFull() const;

    friend bool operator==(const Board&, const Board&) = default;

private:
    static std::size_t index(int row, int col);

    std::array<Mark, BoardSize * BoardSize> marks_{};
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
std::optional<Line> findLine(const Board& board);

// The nine squares, row by row.
inline constexpr std::array<Square, 9> AllSquares{{
    {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3},
}};

}  // namespace game
