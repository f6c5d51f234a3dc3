// The main window: the board, the score line under it and the main menu.
// It carries one game and wires it: every click, key, menu command and the
// reveal delay go to the game, and what the game reports goes to the board,
// the score line, the screen reader (BoardSpeech) and the kept files
// (StoresView).
#pragma once

#include "Game.h"
#include "StoresView.h"

#include <QMainWindow>

#include <memory>

class Announcer;
class BoardSpeech;
class BoardView;
class MainMenu;
class OptionsDialog;
class QLabel;
class RevealDelay;
class SquareLabel;

namespace store {
class SettingsStore;
class RecordsStore;
}  // namespace store

class MainWindow final : public QMainWindow, private game::GameView {
    Q_OBJECT

public:
    // Settings and records are read from and kept in the stores given; with
    // none, nothing is kept.
    explicit MainWindow(game::RandomSource& random, store::SettingsStore* settings = nullptr,
                        store::RecordsStore* records = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The dialog that "Настройки" opens.
    void setOptionsDialog(OptionsDialog* dialog);

    const game::Game& game() const { return game_; }
    const game::GameState& state() const { return game_.state(); }

    void startNewMatch();    // "Новая"
    void takeBackMove();     // "Отменить ход"
    void showHint();         // "Подсказка"
    void readBoard();        // Ctrl+B: the board and whose move, for a screen reader
    void showRecords();      // "Рекорды"
    void editSettings();     // "Настройки": the options dialog
    void chooseOpponent();   // "Игроки"
    void showAbout();        // "Об игре..."
    // At quit: writes what the stores could not write yet.
    void keepPendingAtQuit() { stores_.keepPendingAtQuit(); }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Hands one input to the game, then does what the game waits for.
    template <typename Input>
    void play(Input input);
    // Does what the game waits for once an input has returned (opens the
    // message of a won round or a match's end, keeps the records), telling
    // the game each is seen, until it plays on; then offers the commands it
    // takes.
    void settle();
    // Hands what the round changed in the records to the store, and tells
    // what could not be kept.
    void keepRecords();
    SquareLabel& square(game::Square square) const;
    // Accepted options: applied to the game and kept.
    void applyOptions(const game::Options& options);
    // Enables "Отменить ход" and "Подсказка" exactly when the game takes
    // them (game::Game::commands).
    void updateCommands();

    // game::GameView
    void markPlaced(game::Square square, game::Mark mark, game::Side by) override;
    void roundWon(const game::RoundWon& won) override;
    void roundDrawn(const game::Score& score) override;
    void boardCleared() override;
    void matchOver(const game::MatchOver& over) override;
    void matchStarted(const game::Score& score) override;
    void setRevealDelay(bool running) override;
    void marksTakenBack(const std::vector<game::TakenBack>& marks) override;
    void hintGiven(game::Square square, game::Mark mark) override;

    BoardView* board_ = nullptr;
    QLabel* scoreLine_ = nullptr;
    RevealDelay* revealDelay_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::unique_ptr<BoardSpeech> speech_;

    OptionsDialog* optionsDialog_ = nullptr;
    StoresView stores_;
    game::Game game_;
    // The message the game waits to have seen (a won round, a match's end).
    QString message_;
    // True while settle() runs: an input arriving meanwhile (from a message's
    // event loop) leaves the waiting to it.
    bool settling_ = false;
    bool shownOnce_ = false;
    bool frameCentred_ = false;
};
