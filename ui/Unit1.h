// The main window: the board, the score line under it, the reveal timer and
// the main menu. It carries one game, performs the game's window operations
// on its controls and hands every click, key and menu command to the game.
#pragma once

#include "Game.h"

#include <QMainWindow>

class BoardView;
class CellLabel;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class TOptions;

namespace ui {
class SettingsStore;
class RecordsStore;
}  // namespace ui

class TForm1 final : public QMainWindow, private game::WindowOps {
    Q_OBJECT

public:
    // Settings and records are read from and kept in the stores given; with
    // none, nothing is kept.
    explicit TForm1(game::RandomSource& random, ui::SettingsStore* settings = nullptr,
                    ui::RecordsStore* records = nullptr, QWidget* parent = nullptr);

    // The dialog that "Настойки" opens.
    void setOptions(TOptions* options);

    const game::Game& game() const { return game_; }
    const game::GameState& state() const { return game_.state(); }
    bool boardLocked() const;

    // Cell clicks, row by row.
    void l11Click();
    void l12Click();
    void l13Click();
    void l21Click();
    void l22Click();
    void l23Click();
    void l31Click();
    void l32Click();
    void l33Click();
    // The reveal delay ran out.
    void Timer1Timer();
    void N1Click();  // "Новая": a new match
    void N2Click();  // "Рекорды"
    void N3Click();  // "Выход"
    void N5Click();  // "Настойки": the options dialog
    void N6Click();  // "Игроки": the opponent
    void N8Click();  // "Об игре..."

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildBoard(QWidget& client);
    void buildMenu();
    void choose(int row, int col);
    CellLabel& cell(int row, int col) const;
    // Accepted options: applied to the game and kept.
    void applyOptions(const game::Options& options);
    // Tells the player, one message each, what the stores could not do.
    void reportStoreProblems();

    // game::WindowOps
    void setCellCaption(int row, int col, const std::string& caption) override;
    void setCellColour(int row, int col, game::MarkColour colour) override;
    void setScoreLine(const std::string& line) override;
    void setBoardLocked(bool locked) override;
    void setRevealDelay(bool running) override;
    void showMessage(const std::string& text) override;
    void keepRecords(const game::Records& records) override;

    CellLabel* l12 = nullptr;
    CellLabel* l13 = nullptr;
    CellLabel* l21 = nullptr;
    CellLabel* l22 = nullptr;
    CellLabel* l23 = nullptr;
    CellLabel* l31 = nullptr;
    CellLabel* l32 = nullptr;
    CellLabel* l33 = nullptr;
    CellLabel* l11 = nullptr;
    BoardView* Panel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* count = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* A1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QMenu* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QMenu* N7 = nullptr;
    QAction* N8 = nullptr;

    TOptions* options_ = nullptr;
    ui::SettingsStore* settings_;
    ui::RecordsStore* records_;
    game::Game game_;
    bool shownOnce_ = false;
    bool frameCentred_ = false;
};
