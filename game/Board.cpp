#include "Board.h"

#include <algorithm>
#include <cassert>

namespace game {

std::size_t BoardGrid::index(int row, int col)
{
    assert(contains(row, col));
    return static_cast<std::size_t>((row - 1) * BoardSize + (col - 1));
}

bool BoardGrid::isFull() const
{
    return std::none_of(cells_.begin(), cells_.end(), [](std::int32_t v) { return v == CellEmpty; });
}

bool BoardGrid::isEmpty() const
{
    return std::all_of(cells_.begin(), cells_.end(), [](std::int32_t v) { return v == CellEmpty; });
}

std::optional<Line> findLine(const BoardGrid& board)
{
    for (const Line& line : Lines) {
        const std::int32_t first = board[line[0]];
        if (first > CellEmpty && first == board[line[1]] && board[line[1]] == board[line[2]])
            return line;
    }
    return std::nullopt;
}

}  // namespace game
