// Boards drawn as pictures: nine characters row by row, 'O' a nought,
// 'X' a cross, '.' empty; spaces are ignored.
#pragma once

#include "Game.h"

#include <stdexcept>
#include <string_view>

namespace testing_support {

// Walks the picture once, with index counting only the characters that stand for cells, and throws
// std::invalid_argument on a wrong count or an unknown mark.
inline game::Board board(std::string_view picture)
{
    game::Board grid;
    int index = 0;
    for (const char mark : picture) {
        if (mark == ' ')
            continue;
        // Checked before the switch, so a surplus cell never reaches grid.
        if (index >= game::BoardSize * game::BoardSize)
            throw std::invalid_argument("more than nine cells");
        // Rows and columns count from 1: on a board three wide, index 5 gives row 2, column 3.
        const int row = index / game::BoardSize + 1;
        const int col = index % game::BoardSize + 1;
        switch (mark) {
        case 'O': grid(row, col) = game::Mark::Nought; break;
        case 'X': grid(row, col) = game::Mark::Cross; break;
        case '.': break;
        default: throw std::invalid_argument("unknown mark");
        }
        ++index;
    }
    if (index != game::BoardSize * game::BoardSize)
        throw std::invalid_argument("fewer than nine cells");
    return grid;
}

// Sets only the board; the other fields keep their defaults.
inline game::GameState stateWith(std::string_view picture)
{
    game::GameState state;
    state.board = board(picture);
    return state;
}

}  // namespace testing_support
