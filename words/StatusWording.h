// The words of the status line under the score: whose move it is, how the
// last round ended, a choice that did not count, the board read out, where
// the match stands and whether the round counts in the records. The
// sentences are those of Wording where it has them, so that the eye and the
// ear get the same words.
#pragma once

#include "GameState.h"
#include "GameView.h"
#include "Options.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What the status line says, as the game's facts.
struct StatusFacts {
    // Where play stands now (Game).
    game::Side toMove = game::Side::Player;
    std::optional<game::Awaited> awaiting;
    game::MatchRule rule = game::MatchRule::Endless;
    int rounds = 0;
    int roundsPlayed = 0;   // in this match, the round in play not counted
    bool roundLeftOut = false;
    // Until the next mark: how the last round ended, the winner's mark or
    // Mark::None for a draw.
    std::optional<game::Mark> lastRound;
    // Until the next input: a choice of square that did not count, and the
    // board as shown when it was read out (Ctrl+B).
    std::optional<game::Refusal> refused;
    std::optional<game::Board> readOut;

    friend bool operator==(const StatusFacts&, const StatusFacts&) = default;
};

class StatusWording {
    Q_DECLARE_TR_FUNCTIONS(StatusWording)

public:
    // The status line: what happens in play on its first line ("Ничья. Ваш
    // ход"), the match and the records on a second one when there is
    // something to say ("Раунд 2 из 5").
    static QString text(const StatusFacts& facts);

    // "Клетка занята", "Подождите: ходит компьютер".
    static QString refusal(game::Refusal why);
    // "Раунд 2 из 5", "Раунд 2, до 3 побед", "Раунд 2, до отрыва в 2
    // раунда"; empty for rounds without end.
    static QString matchStanding(game::MatchRule rule, int rounds, int round);
};
