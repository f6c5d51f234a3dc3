// One game in its window, wired as the program wires it: the game, the main
// window that shows it and hands it every click, key and menu command, the
// settings and records kept from earlier runs (the options dialog is built
// when the player first opens it). The
// program runs one (play()); the tests and the soak run theirs the same way.
#pragma once

#include "Game.h"
#include "MainWindow.h"

namespace game {
class RandomSource;
}  // namespace game

namespace store {
class SettingsStore;
class RecordsStore;
}  // namespace store

namespace app {

class Play {
public:
    // The game starts from the options and records of the stores given;
    // with none, nothing is read or kept. The application must exist and be
    // set up (setUpApplication).
    explicit Play(game::RandomSource& random, store::SettingsStore* settings = nullptr,
                  store::RecordsStore* records = nullptr);
    ~Play();

    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    MainWindow& window() { return window_; }
    // The game itself, for a check that holds it against what the window
    // shows (the soak); a player sees only the window.
    const game::Game& game() const { return game_; }

    // Shows the window and runs the event loop until the window is closed or
    // the application quits; returns the loop's status. A quit with a message
    // still open closes the window too, so that what the game holds is kept.
    int run();

private:
    MainWindow window_;
    game::Game game_;
};

// The program's run: from here on a logout, a closed terminal or Ctrl+C
// (SessionEnd) closes the windows as the player would, then one Play until
// its window is closed. Returns the event loop's exit status.
int play(game::RandomSource& random, store::SettingsStore& settings, store::RecordsStore& records);

}  // namespace app
