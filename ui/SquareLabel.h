// A board square: a label that reports a click (a left-button press and
// release on the same square), takes the keyboard focus, and draws a focus
// frame while the player uses the keyboard. It draws its mark, "X" or "O",
// centred by the glyph's own bounds; to assistive technology it is a button
// named by its mark in words, described by its place (Accessibility.h).
#pragma once

#include "Board.h"

#include <QLabel>

class SquareLabel final : public QLabel {
    Q_OBJECT

public:
    SquareLabel(game::Square square, QWidget* parent);

    game::Square square() const { return square_; }
    game::Mark mark() const { return mark_; }
    // Shows the mark's glyph, or nothing for none.
    void setMark(game::Mark mark);
    // Draws the focus frame when the square has the focus.
    void setFocusFrameShown(bool shown);
    // A hint on an empty square: a pale amber fill with the mark to move
    // drawn faintly, unlike the focus frame; Mark::None takes it away.
    void setHint(game::Mark mark);
    game::Mark hint() const { return hint_; }
    // Marks the square's mark as the computer's last one with a quiet fill,
    // until it is unmarked or the mark leaves the square.
    void setLastMark(bool last);
    bool isLastMark() const { return lastMark_; }

signals:
    void clicked();
    void pressed();
    // setMark() was called: a mark shown, or taken off.
    void markSet();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    game::Square square_;
    game::Mark mark_ = game::Mark::None;
    bool pressed_ = false;
    bool focusFrameShown_ = false;
    game::Mark hint_ = game::Mark::None;
    bool lastMark_ = false;
};
