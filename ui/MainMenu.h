// The main window's menu: "Игра" (a new match, undo, a hint, the board read
// aloud, the records, quit), "Опции" (the settings, the opponent) and
// "Справка" (the player's guide on F1, about the game), each command with
// the platform's standard keys where it has them, an access key on every
// menu and item (Alt+И opens "Игра"), and F10 to open it. One Escape closes an open menu and gives the
// keys back to the window, as on a GNOME desktop.
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

class MainMenu final : public QObject {
    Q_OBJECT

public:
    // Builds the menu into the window's menu bar.
    explicit MainMenu(QMainWindow& window);

    QAction& newMatch() const { return *newMatch_; }
    QAction& undo() const { return *undo_; }
    QAction& hint() const { return *hint_; }
    QAction& readBoard() const { return *readBoard_; }
    QAction& records() const { return *records_; }
    QAction& quit() const { return *quit_; }
    QAction& settings() const { return *settings_; }
    QAction& players() const { return *players_; }
    QAction& howToPlay() const { return *howToPlay_; }
    // Checkable, checked while the status line is shown.
    QAction& statusLine() const { return *statusLine_; }
    QAction& about() const { return *about_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* bar_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* newMatch_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* readBoard_ = nullptr;
    QAction* records_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* players_ = nullptr;
    QAction* howToPlay_ = nullptr;
    QAction* statusLine_ = nullptr;
    QAction* about_ = nullptr;
};
