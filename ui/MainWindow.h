// The main window: the board, the score line under it, the status line
// under that (StatusLine.h) and the main menu.
// It shows one game and wires it: every click, key, menu command and the
// reveal delay go to the game, and what the game reports goes to the board,
// the score line, the screen reader (BoardSpeech) and the kept files
// (StoresView). It is the game's view (game::GameView): the game is made
// with view() and handed to play().
//
// Nothing here waits. What the game waits for (a won round, a match's end,
// records to keep) is answered as soon as the game stops for it (settle()):
// the records are kept at once, and a message opens window-modal; the game
// is told it was seen when the player closes it (Messages.h). Meanwhile the
// game takes no square, undo or hint, because it waits (game::Commands).
#pragma once

#include "Game.h"
#include "StoresView.h"

#include <QMainWindow>

#include <memory>

class Announcer;
class BoardSpeech;
class BoardView;
class HelpWindow;
class MainMenu;
class OptionsDialog;
class QLabel;
class RevealDelay;
class SquareLabel;
class StatusLine;

namespace store {
class SettingsStore;
class RecordsStore;
}  // namespace store

class MainWindow final : public QMainWindow, private game::GameView {
    Q_OBJECT

public:
    // Settings and records are read from and kept in the stores given; with
    // none, nothing is kept.
    explicit MainWindow(store::SettingsStore* settings = nullptr,
                        store::RecordsStore* records = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the game made for this window reports to.
    game::GameView& view() { return *this; }
    // Shows `game`, made with view(), and hands it every input from now on.
    // It starts from the kept options and records. Once, before the window
    // is shown.
    void play(game::Game& game);
    // The dialog that "Настройки" opens; without one, the window builds its
    // own when the player first opens it.
    void setOptionsDialog(OptionsDialog* dialog);

    // At quit: writes what the stores could not write yet.
    void keepPendingAtQuit() { stores_.keepPendingAtQuit(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Hands one input to the game, then answers what it led the game to
    // wait for (settle) and offers the commands the game takes now. An input
    // that arrives while the game waits is refused by it and changes
    // nothing: what the game waits for is being answered already.
    template <typename Input>
    void hand(Input input);
    // Answers what the game waits for now: records are kept at once, a won
    // round or a match's end opens its message, which acknowledges it once
    // the player closes it (then settles again). While the window is closed,
    // the game is ending: what it waits for is answered without a word, so
    // that the round still counts and the records are kept.
    void settle();
    bool answer(const game::Awaited& awaited);
    void acknowledge(const game::Awaited& awaited);
    SquareLabel& square(game::Square square) const;
    // Accepted options: applied to the game and kept.
    void applyOptions(const game::Options& options);
    // Enables "Отменить ход" and "Подсказка" exactly when the game takes
    // them (game::Game::commands), and has the status line say where play
    // stands.
    void updateCommands();
    // The board and the score on screen, which a won round's message keeps
    // clear of.
    QRect boardAndScore() const;
    // "Строка состояния" checked or unchecked: shown or hidden, and kept.
    void showStatusLine(bool shown);

    // The menu's commands.
    void startNewMatch();  // "Новая"
    void takeBackMove();   // "Отменить ход"
    void showHint();       // "Подсказка"
    void readBoard();      // Ctrl+B: the board and whose move, for a screen reader
    void showRecords();    // "Рекорды": the records, with "Сбросить"
    void offerRecords(const game::Records& shown);
    void editSettings();    // "Настройки": the options dialog
    void chooseOpponent();  // "Игроки"
    void showHelp();        // "Как играть": the player's guide, beside the game
    void showAbout();       // "Об игре..."

    // game::GameView
    void markPlaced(game::Square square, game::Mark mark, game::Side by) override;
    void squareRefused(game::Square square, game::Refusal why) override;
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
    StatusLine* statusLine_ = nullptr;
    RevealDelay* revealDelay_ = nullptr;
    MainMenu* menu_ = nullptr;
    HelpWindow* help_ = nullptr;  // made when first asked for
    std::unique_ptr<BoardSpeech> speech_;

    OptionsDialog* optionsDialog_ = nullptr;
    StoresView stores_;
    game::Game* game_ = nullptr;
    bool shownOnce_ = false;
    bool frameCentred_ = false;
};
