// The "Игроки" dialog: who the player plays against.
#pragma once

#include "Options.h"

#include <QDialog>

#include <array>

class QRadioButton;

class PlayersDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PlayersDialog(QWidget* parent = nullptr);

    // Opens showing the opponent in force, window-modal, and returns at
    // once; says which one was chosen when the player accepts with OK.
    void ask(game::Opponent inForce);

signals:
    void chosen(game::Opponent opponent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QRadioButton*, 3> choices_{};
};
