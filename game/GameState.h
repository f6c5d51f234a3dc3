// The whole state of one game, as a value.
#pragma once

#include "Board.h"

#include <cstdint>

namespace game {

// A value-initialised state is a fresh game: an empty board, the player to
// move, no score.
struct GameState {
    BoardGrid Board;
    bool FreeCellFound = false;   // result of the last free-cell scan
    std::int32_t MoveRow = 0;     // square last drawn or chosen by the computer
    std::int32_t MoveCol = 0;
    std::int32_t RetryCount = 0;  // drawn empty squares turned down this turn
    // Rounds won in this match by the player (with two players, the noughts)
    // and by the computer (with two players, the crosses).
    std::int32_t PlayerScore = 0;
    std::int32_t ComputerScore = 0;
    std::int32_t RoundsPlayed = 0;  // rounds of this match, draws included

    // The computer's mark is on the board at (MoveRow, MoveCol) but not yet shown.
    bool RevealPending = false;
    // With two players: the mark placed by the next click.
    Cell NextMark = CellNought;
};

}  // namespace game
