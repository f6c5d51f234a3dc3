/*
 * Maps a row and column to a square's index, and scans the marks for a full board or a completed
 * line.
 */
#include "Board.h"

#include <algorithm>
#include <cassert>

namespace game {

std::size_t Board::index(int row, int col)
{
    const Square square{row, col};
    // Compiled out under NDEBUG, so callers must keep to the board themselves.
    assert(square.isOnBoard());
    return square.index();
}

bool Board::isFull() const
{
    return std::none_of(marks_.begin(), marks_.end(), [](Mark m) { return m == Mark::None; });
}

std::optional<Line> findLine(const Board& board)
{
    for (const Line& line : Lines) {
        const Mark first = board[line[0]];
        // Three empty squares also match each other, hence the test against None.
        if (first != Mark::None && first == board[line[1]] && board[line[1]] == board[line[2]])
            return line;
    }
    // Reached on a full board without a line too, so a draw needs isFull() as well.
    return std::nullopt;
}

}  // namespace game
