// What a screen reader hears of play besides what it reads by itself as
// the focus moves: a mark confirmed, the computer's mark with its place,
// and a mark the focus would have read had the round not ended with it.
// Speech goes through the Announcer (Announcer.h), which times it.
#pragma once

#include "Board.h"
#include "Match.h"

#include <QString>

class Announcer;
class BoardView;

class BoardSpeech {
public:
    BoardSpeech(Announcer& announcer, const BoardView& board);

    // Has the screen reader say `text` without moving the focus.
    void say(const QString& text);
    // Says what is waiting now, before a message the screen reader reads next.
    void flush();
    // A mark placed on the board, unless the screen reader reads it anyway
    // with the square the focus moves to.
    void markPlaced(game::Square square, game::Mark mark, game::Side by);
    // The mark a digit key has just placed where it moved the focus, when
    // the round ends at once and the square is not read with it.
    void markLeftUnread();

private:
    Announcer& announcer_;
    const BoardView& board_;
};
