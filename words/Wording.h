// The one place where what the game reports becomes words, for the screen
// and for a screen reader alike, in the player's language.
#pragma once

#include "GameView.h"
#include "Options.h"
#include "Records.h"

#include <QCoreApplication>
#include <QString>

class Wording {
    Q_DECLARE_TR_FUNCTIONS(Wording)

public:
    // "O" or "X" as drawn on the board, in every language; empty for none.
    static QString markGlyph(game::Mark mark);
    // "Ряд 2, столбец 3": where a square is.
    static QString place(game::Square square);
    // "Вы 3 : 1 Компьютер", "Нолики 3 : 1 Крестики".
    static QString scoreLine(const game::Score& score);
    // "Выиграли нолики": the message at the end of a won round.
    static QString roundWon(const game::RoundWon& won);
    // "Матч окончен. Вы победили!", a line break and the final score line.
    static QString matchOver(const game::MatchOver& over);
    // The records against the computer, as a small table (rich text).
    static QString records(const game::Records& records);
    // The same as lines of plain text, the numbers in a column, each line
    // ending in a line end: for veltiro --records.
    static QString recordsText(const game::Records& records);
    // "подсказка: ряд 2, столбец 2": where a hint points, for a screen reader.
    static QString hint(game::Square square);

    // Why a typed number of rounds cannot be used, and what to type instead.
    static QString roundsProblem(game::RoundsProblem problem);
    // Why stored options cannot be played.
    static QString optionsProblem(game::OptionsProblem problem);

    // What a screen reader says (ui/Announcer.h), kept short: a listener
    // hears one thing after another, and a key press cuts speech short.
    // "крестик", "нолик", "пусто": a square's content in words.
    static QString markName(game::Mark mark);
    // "крестики", "нолики": a side, named by its marks.
    static QString marksName(game::Mark mark);
    // "крестик, ряд 2, столбец 3": a mark and where it appeared.
    static QString markAt(game::Square square, game::Mark mark);
    // "Ничья. Вы 1 : 1 Компьютер": a drawn round and the score.
    static QString roundDrawn(const game::Score& score);
    // "Ряд 1: нолик, пусто, крестик. Ряд 2: … Ряд 3: … Ваш ход": the board
    // as shown, row by row, then whose move it is.
    static QString boardReadout(const game::Board& shown, game::Side toMove);
    // "Ваш ход", "Ходит компьютер", "Ход ноликов", "Ход крестиков".
    static QString turn(game::Side toMove);
    // "Новый матч".
    static QString matchStarted();
    // "Ход отменён": an undo took marks back.
    static QString movesTakenBack();
    // "Вы играете ноликами против компьютера", "Два игрока, первыми ходят
    // нолики": who plays whom under new options.
    static QString opponents(const game::Options& options);
    // "Матч из 5 раундов", "Матч до отрыва в 2 раунда", "Матч до 3 побед",
    // "Раунды без конца": the rule that ends a match.
    static QString matchRule(const game::Options& options);

private:
    // The records' note on rounds played with an undo or a hint.
    static QString assistedRounds();
};
