/*
 * Builds the rich text of the About box in the language installed at the time of the call, with
 * the application's version filled in.
 */
#include "AboutText.h"

#include <QCoreApplication>

namespace about {

QString text()
{
    // The adjacent literals join into one string, which is also the lookup key: changing any
    // character of it loses the translation until the translation files follow. Translations must
    // keep %1.
    return QCoreApplication::translate(
               "AboutText",
               "<p><b>Veltiro</b>, version %1</p>"
               "<p>Noughts and crosses on a 3 × 3 board. Put your mark in an empty square; whoever "
               "first lines up three of their marks in a row, a column or a diagonal wins the round. "
               "Moves alternate across the end of a round too, so the next round is opened by the "
               "side that did not make the last move.</p>"
               "<p>Keys: the digits 1–9 put your mark in a square laid out as on the numeric keypad "
               "(7 8 9 the top row, 1 2 3 the bottom one); the arrows choose a square, Enter or "
               "Space puts your mark in it.<br>"
               "Ctrl+N a new match, Ctrl+Z take back a move, Ctrl+H a hint, Ctrl+B the board read "
               "aloud, Ctrl+Q quit, F1 this help, F10 the menu.</p>")
        .arg(QCoreApplication::applicationVersion());
}

}  // namespace about
