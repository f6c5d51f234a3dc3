// The board: nine squares on a black panel. Turns clicks and keys into
// "square chosen"; the game decides whether the choice counts.
//
// Keys: the digits 1–9 (main row or keypad) choose squares in the keypad
// layout (7 8 9 the top row, 1 2 3 the bottom row); the arrows move the
// focus between squares without wrapping; Enter or Space chooses the focused
// square. The focus frame shows once the keyboard is used, and a mouse
// press hides it again.
#pragma once

#include "Board.h"

#include <QFrame>

#include <array>
#include <optional>

class SquareLabel;

class BoardView final : public QFrame {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    SquareLabel& square(game::Square square) const;
    // Empties the nine squares and gives their marks the normal colour.
    void clear();
    bool focusFrameShown() const { return focusFrameShown_; }
    // Moves the keyboard focus to the square and shows the frame there, as
    // if the arrows had led to it (a hint points at a square this way).
    void frameSquare(game::Square square);
    // A hint: the square takes the focus frame and shows `mark` faintly on
    // a pale fill until the next mark is put down or taken off.
    void showHint(game::Square square, game::Mark mark);
    // Marks the computer's last mark, on `square`, with a quiet fill until
    // the next call, or none for no square; emptying a square takes it away.
    void setLastMark(std::optional<game::Square> square);
    // While the computer's mark is on its way the pointer over the board is
    // the desktop's busy-but-usable one.
    void setBusy(bool busy);
    // The marks as shown: without a computer's mark still on its way.
    game::Board shownMarks() const;
    // While a digit key's choice is handled: the square the key has just
    // moved the focus to, or none when the focus was there already. A screen
    // reader reads that square, its new mark included, as the focus arrives.
    const SquareLabel* squareFocusedByKey() const { return focusedByKey_; }

    // The square a digit key stands for; none for other keys.
    static std::optional<game::Square> squareOfDigit(int key);

signals:
    void squareChosen(game::Square square);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFocusFrame(bool shown);
    void clearHint();
    void moveFocus(int rowStep, int colStep);
    SquareLabel* focusedSquare() const;

    std::array<SquareLabel*, 9> squares_{};
    bool focusFrameShown_ = false;
    const SquareLabel* focusedByKey_ = nullptr;
};
