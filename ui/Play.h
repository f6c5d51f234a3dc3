// One run of the game: the main window with the settings and records of the
// stores given, and the event loop until the main window is closed. The
// dialogs are built when first opened.
#pragma once

namespace game {
class RandomSource;
}  // namespace game

namespace store {
class SettingsStore;
class RecordsStore;
}  // namespace store

namespace ui {

// Returns the event loop's exit status. The application must exist and be
// set up (setUpApplication).
int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records);

}  // namespace ui
