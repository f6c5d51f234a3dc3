// The "Игроки" dialog: who the player plays against.
#pragma once

#include "Options.h"

#include <QDialog>

#include <array>
#include <optional>

class QRadioButton;

class PlayersDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PlayersDialog(QWidget* parent = nullptr);

    // Shows the opponent in force and waits; returns the one chosen when the
    // player accepts with OK.
    std::optional<game::Opponent> ask(game::Opponent inForce);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QRadioButton*, 3> choices_{};
};
