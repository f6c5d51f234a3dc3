// How the game's own widgets present themselves to assistive technology
// (a screen reader such as Orca):
// - a square (SquareLabel) is a button named after its content in words
//   ("крестик", "нолик", "пусто"), described by its place ("Ряд 2, столбец
//   3"), and pressed like a click; the glyph on screen stays "X" or "O";
// - the score line (ScoreLine) is the window's status bar, named by its text;
// - an announcement (Notification, Announcer.h) is a notification holding
//   a label with its words.
// A screen reader speaks the name and description of a focused button, but
// leaves out the description of a label, and never reads a status bar or a
// notification that has another role.
#pragma once

namespace ui {

// Makes the roles above those of every such widget made from now on: once,
// at the start, before any of them is made (app::setUpApplication does).
// Installing twice does nothing more.
void installAccessibleInterfaces();

}  // namespace ui
