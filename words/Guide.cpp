/*
 * Supplies the player's guide as data: sections, each with a heading, paragraphs and a list of
 * keys. Every call builds the list afresh and translates it then, so the texts follow the language
 * installed at that moment, and a list kept from before a language change stays in the old one.
 */
#include "Guide.h"

QString Guide::title()
{
    return tr("How to Play");
}

// Sections come back in reading order. Each paragraph is a separate tr() call, so editing one
// sentence costs the translation of its own paragraph and not of the whole section.
QList<Guide::Section> Guide::sections()
{
    // Each entry gives heading, paragraphs and keys by position, so a section without paragraphs
    // or without keys still writes an empty pair of braces in that place. Key names such as Ctrl+N
    // or F1 are plain literals because they read the same in every language, while Arrows, Enter
    // and Space go through tr(). Figures in the prose, such as N from 1 to 99 and the answer after
    // about a second, are part of the text and are not filled from the game's constants, so a
    // change to the game's limits or delay has to be carried over here and into the translations.
    return {
        {tr("The rules"),
         {tr("Noughts and crosses on a 3 × 3 board. You play noughts, “O”, and the computer "
             "plays crosses, “X”, unless you choose otherwise. Put your mark in an empty square; "
             "about a second later the computer answers. Until its mark is shown the board takes "
             "no clicks or keys, and they are not kept for later."),
          tr("Whoever first lines up three of their marks in a row, a column or a diagonal wins "
             "the round: the line turns red, the score under the board goes up and a message names "
             "the winner. A board filled without such a line is emptied at once, and play goes on."),
          tr("Moves alternate across the end of a round too, so the next round is opened by the "
             "side that did not make the last move.")},
         {}},
        {tr("The menu"),
         {tr("Game → New Match starts a new match at 0 : 0. Game → Undo Move takes back your last "
             "move together with the computer's answer, within the round in play. Game → Hint "
             "moves the focus frame to a best square for the mark to move; nothing is placed."),
          tr("Game → Records shows your results against the computer. Rounds between two players, "
             "and rounds in which a move was taken back or a hint asked for, are played and scored "
             "as usual but are not counted there."),
          tr("Options → Settings chooses your side and the length of a match: N rounds in all, "
             "until one side leads by N won rounds, or until one side has won N rounds, N from 1 "
             "to 99. With none chosen, rounds go on without end."),
          tr("Options → Players chooses the opponent: the computer, which makes mistakes now and "
             "then; the unbeatable computer; or two players taking turns at one screen, noughts "
             "first.")},
         {}},
        {tr("Keys"),
         {},
         {{QStringLiteral("1–9"),
           tr("put your mark in the square laid out as on the numeric keypad: 7 8 9 the top row, "
              "1 2 3 the bottom one")},
          {tr("Arrows"), tr("move the focus frame from square to square")},
          {tr("Enter, Space"), tr("put your mark in the framed square")},
          {QStringLiteral("Ctrl+N"), tr("a new match")},
          {QStringLiteral("Ctrl+Z"), tr("take back a move")},
          {QStringLiteral("Ctrl+H"), tr("a hint")},
          {QStringLiteral("Ctrl+B"), tr("the board read aloud, then whose move it is, for a screen reader")},
          {QStringLiteral("Ctrl+Q"), tr("quit")},
          {QStringLiteral("F1"), tr("this guide; Escape closes it")},
          {QStringLiteral("F10"), tr("the menu; Escape closes it")},
          {tr("Alt and a letter"), tr("open a menu or choose an item by its underlined letter")}}},
        {tr("Playing by ear"),
         {tr("With the Orca screen reader the whole game can be played by keys: Orca says each "
             "square as the focus lands on it, the computer's mark and where it went, the end of "
             "each round and the score. Orca's status-bar command reads the score and the status line.")},
         {}},
    };
}
