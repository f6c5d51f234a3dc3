// A game wired to a fake view and scripted draws, its view showing the
// starting board as a window would. Its inputs, like the window's, do what
// the game waits for once it has returned: a message seen at once (running
// the view's whileTelling), the records kept.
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
        while (game.awaiting() != game::Awaiting::Nothing) {
            if (game.awaiting() == game::Awaiting::RecordsKept) {
                game::apply(view.records, game.state().recordsToKeep);
                view.changes.push_back(game.state().recordsToKeep);
                ++view.recordsKept;
            } else if (view.whileTelling) {
                view.whileTelling();
            }
            game.seen();
        }
    }

    FakeView view;
    ScriptedRandom random;
    game::Game game;
};

}  // namespace testing_support
