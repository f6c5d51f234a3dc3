// A game wired to a fake view and scripted draws, its view showing the
// starting board as a window would.
#pragma once

#include "FakeView.h"
#include "Game.h"
#include "ScriptedRandom.h"

#include <initializer_list>

namespace testing_support {

struct GameFixture {
    explicit GameFixture(const game::Options& options = {}, const game::GameState& start = {})
        : game(view, random, start, options)
    {
        view.show(start.board);
    }

    // Chooses the squares in turn, as clicks would.
    void play(std::initializer_list<game::Square> squares)
    {
        for (const auto& [row, col] : squares)
            game.chooseSquare(row, col);
    }

    FakeView view;
    ScriptedRandom random;
    game::Game game;
};

}  // namespace testing_support
