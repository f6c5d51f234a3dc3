// The status line under the score line, where a desktop program has its
// status bar, in the game's colours: whose move it is, how the last round
// ended, why a click did not count, the board read out (Ctrl+B), where the
// match stands and whether the round counts in the records (words from
// StatusWording). It only shows what the game reports.
//
// It lies inside the score line, which assistive technology knows as the
// window's status bar (ScoreLine.h): a screen reader's status-bar command
// reads the score, then this line. It is never announced by itself.
//
// Shown, it makes the score line and the window's client area taller by its
// height (two lines of text, more while the board is read out); hidden, both
// are as designed.
#pragma once

#include "Board.h"
#include "Game.h"
#include "StatusWording.h"

#include <QLabel>

#include <optional>

class StatusLine final : public QLabel {
    Q_OBJECT

public:
    // Made under the text of `scoreLine`, whose geometry and whose parent's
    // size are already the designed ones.
    explicit StatusLine(QLabel& scoreLine);

    // Shows or hides the line; the window grows or shrinks with it.
    void showInWindow(bool shown);
    bool shownInWindow() const { return shown_; }

    // Where play stands now: called after every input has been handled.
    void showPlay(const game::Game& game);
    // An input arrives: what was said of the last one (a refused choice,
    // the board read out) gives way.
    void inputArrives();
    // The facts the game reports (GameView).
    void markPlaced();
    void roundEnded(game::Mark winner);  // Mark::None: drawn
    void matchStarted();
    void squareRefused(game::Refusal why);
    // Ctrl+B: the board as shown, with whose move it is.
    void boardReadOut(const game::Board& shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Words the facts and fits the line, the score line and the window to them.
    void refresh();

    QLabel& scoreLine_;
    const int designedScoreHeight_;
    const int designedClientHeight_;
    StatusFacts facts_;
    bool shown_ = true;
    // Whether the line was shown when it was last fitted to its words.
    std::optional<bool> fittedShown_;
};
