// The main window's menu: "Игра" (a new match, undo, a hint, the records,
// quit), "Опции"
// (the settings, the opponent) and "Справка" (about the game), each command
// with the platform's standard keys where it has them, and F10 to open it.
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
    QAction& records() const { return *records_; }
    QAction& quit() const { return *quit_; }
    QAction& settings() const { return *settings_; }
    QAction& players() const { return *players_; }
    QAction& about() const { return *about_; }

private:
    QMenuBar* bar_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* newMatch_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* records_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* players_ = nullptr;
    QAction* about_ = nullptr;
};
