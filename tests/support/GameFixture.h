// A game wired to a fake view and scripted draws, its view showing the
// starting board as a window would. Its inputs, like the window's, do what
// the game waits for once it has returned (game::settle): a message seen at
// once (running the view's whileTelling), the records kept.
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
        for (const game::Square square : squares)
            chooseSquare(square);
    }

    void chooseSquare(game::Square square) { game.chooseSquare(square), settle(); }
    void revealComputerMark() { game.revealComputerMark(), settle(); }
    void newMatch() { game.newMatch(), settle(); }
    void undo() { game.undo(), settle(); }
    void hint() { game.hint(), settle(); }
    bool applyOptions(const game::Options& options)
    {
        const bool applied = game.applyOptions(options);
        settle();
        return applied;
    }

    // Answers what the game waits for until it plays on.
    void settle()
    {
        game::settle(game, [this](const game::Awaited& awaited) {
            if (const auto* keep = std::get_if<game::RecordsToKeep>(&awaited)) {
                game::apply(view.records, keep->change);
                view.changes.push_back(keep->change);
                ++view.recordsKept;
            } else if (view.whileTelling) {
                view.whileTelling();
            }
            return true;
        });
    }

    FakeView view;
    ScriptedRandom random;
    game::Game game;
};

}  // namespace testing_support
