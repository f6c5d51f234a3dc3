// The player's guide in a window of its own ("Справка → Как играть", F1):
// the rules, the menu and the keys, in the player's language. It is not
// modal: the game stays playable beside it. It opens beside the game's
// window where the screen has room, over it where not, and follows the
// desktop's colours; its text is read-only text a screen reader reads and
// the arrows walk through. Escape closes it and gives the keys back to the
// game's window.
#pragma once

#include <QDialog>

class QTextEdit;

class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // Shows the guide over the game's window, or, when it is open already,
    // brings it to the front.
    void showOrRaise();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QTextEdit* text_ = nullptr;
};
