#include "BoardSpeech.h"

#include "Announcer.h"
#include "BoardView.h"
#include "SquareLabel.h"
#include "Wording.h"

BoardSpeech::BoardSpeech(Announcer& announcer, const BoardView& board)
    : announcer_(announcer), board_(board)
{
}

void BoardSpeech::say(const QString& text)
{
    announcer_.say(text);
}

void BoardSpeech::flush()
{
    announcer_.flush();
}

void BoardSpeech::markPlaced(game::Square square, game::Mark mark, game::Side by)
{
    if (by == game::Side::Computer) {
        say(Wording::markAt(square, mark));
        return;
    }
    // A person knows where they put their mark: the mark confirms the move.
    // A digit key moves the focus onto the square it fills, and the screen
    // reader reads the square with its new mark then.
    if (board_.squareFocusedByKey() != &board_.square(square))
        say(Wording::markName(mark));
}

void BoardSpeech::markLeftUnread()
{
    // When the round ends with the move, the screen reader reads the square
    // the focus moved to empty, or not at all behind a message.
    if (const SquareLabel* focused = board_.squareFocusedByKey())
        say(Wording::markName(focused->mark()));
}
