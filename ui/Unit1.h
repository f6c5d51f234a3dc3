// The main window: the board, the score line under it and the main menu.
// It carries one game and performs the game's window operations on its
// controls.
#pragma once

#include "Game.h"

#include <QMainWindow>

#include <array>

class CellLabel;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class TOptions;

class TForm1 final : public QMainWindow, private game::WindowOps {
    Q_OBJECT

public:
    explicit TForm1(game::RandomSource& random, QWidget* parent = nullptr);

    // The dialog that "Настойки" opens.
    void setOptions(TOptions* options);

    const game::GameState& state() const { return game_.state(); }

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
    // "Настойки": shows the options dialog.
    void N5Click();

private:
    void buildBoard(QWidget& client);
    void buildMenu();
    // Which label shows cell (row, col) and which handler its click calls.
    struct CellBinding {
        CellLabel* TForm1::*label;
        void (TForm1::*click)();
    };
    static CellBinding cellBinding(int row, int col);
    CellLabel& cell(int row, int col) const;

    // game::WindowOps
    void setCellCaption(int row, int col, const std::string& caption) override;
    void setCellColour(int row, int col, game::MarkColour colour) override;
    void setScoreLine(const std::string& line) override;
    void setBoardLocked(bool locked) override;
    void setRevealDelay(bool running) override;
    void showMessage(const std::string& text) override;

    CellLabel* l12 = nullptr;
    CellLabel* l13 = nullptr;
    CellLabel* l21 = nullptr;
    CellLabel* l22 = nullptr;
    CellLabel* l23 = nullptr;
    CellLabel* l31 = nullptr;
    CellLabel* l32 = nullptr;
    CellLabel* l33 = nullptr;
    CellLabel* l11 = nullptr;
    QFrame* Panel1 = nullptr;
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
    game::Game game_;
};
