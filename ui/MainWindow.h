// The main window: the board, the score line under it, the reveal timer and
// the main menu. It carries one game, shows what the game reports on its
// controls and hands every click, key and menu command to the game.
#pragma once

#include "Game.h"

#include <QMainWindow>

class Announcer;
class BoardView;
class MainMenu;
class OptionsDialog;
class QLabel;
class QTimer;
class SquareLabel;

namespace ui {
class SettingsStore;
class RecordsStore;
}  // namespace ui

class MainWindow final : public QMainWindow, private game::GameView {
    Q_OBJECT

public:
    // Settings and records are read from and kept in the stores given; with
    // none, nothing is kept.
    explicit MainWindow(game::RandomSource& random, ui::SettingsStore* settings = nullptr,
                        ui::RecordsStore* records = nullptr, QWidget* parent = nullptr);

    // The dialog that "Настройки" opens.
    void setOptionsDialog(OptionsDialog* dialog);

    const game::Game& game() const { return game_; }
    const game::GameState& state() const { return game_.state(); }
    bool boardLocked() const;

    void startNewMatch();    // "Новая"
    void takeBackMove();     // "Отменить ход"
    void showHint();         // "Подсказка"
    void readBoard();        // Ctrl+B: the board and whose move, for a screen reader
    void showRecords();      // "Рекорды"
    void editSettings();     // "Настройки": the options dialog
    void chooseOpponent();   // "Игроки"
    void showAbout();        // "Об игре..."

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void revealDue();
    SquareLabel& square(int row, int col) const;
    // Accepted options: applied to the game and kept.
    void applyOptions(const game::Options& options);
    // Tells the player, one message each, what the stores could not do.
    void reportStoreProblems();
    // Enables "Отменить ход" and "Подсказка" exactly when the game takes
    // them: after every input handed to the game, and before a message opens.
    void updateCommands();
    // Has a screen reader say `text` without moving the focus (Announcer.h).
    void announce(const QString& text);
    // Announces a mark placed on the board, unless the screen reader reads
    // it anyway with the square the focus moves to.
    void announceMark(game::Square square, game::Mark mark, game::Side by);
    // Announces the mark a digit key has just placed where it moved the
    // focus, when the round ends at once and the square is not read with it.
    void announceMarkLeftUnread();

    // game::GameView
    void markPlaced(game::Square square, game::Mark mark, game::Side by) override;
    void roundWon(const game::RoundWon& won) override;
    void roundDrawn(const game::Score& score) override;
    void boardCleared() override;
    void matchOver(const game::MatchOver& over) override;
    void matchStarted(const game::Score& score) override;
    void setBoardLocked(bool locked) override;
    void setRevealDelay(bool running) override;
    void recordsChanged(const game::Records& records) override;
    void recordsReset() override;
    void marksTakenBack(const std::vector<game::TakenBack>& marks) override;
    void hintGiven(game::Square square, game::Mark mark) override;

    BoardView* board_ = nullptr;
    QLabel* scoreLine_ = nullptr;
    QTimer* revealTimer_ = nullptr;
    MainMenu* menu_ = nullptr;
    Announcer* announcer_ = nullptr;

    OptionsDialog* optionsDialog_ = nullptr;
    ui::SettingsStore* settings_;
    ui::RecordsStore* records_;
    game::Game game_;
    bool shownOnce_ = false;
    bool frameCentred_ = false;
};
