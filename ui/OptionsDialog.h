// The options dialog: the player's side and the rule that ends a match.
// It opens showing the options in force and gives back new ones only when
// the player accepts them (chosen).
#pragma once

#include "Options.h"

#include <QDialog>

#include <array>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // Opens showing `inForce`, window-modal, and returns at once. When the
    // player accepts with OK the dialog closes and says what was chosen;
    // cancelled or closed, it says nothing.
    void ask(const game::Options& inForce);

signals:
    void chosen(const game::Options& options);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void display(const game::Options& options);
    // OK: checks the number of rounds; a bad one is explained and the dialog stays open.
    void acceptIfValid();
    // "Сбросить": back to the game as it was first made, noughts and endless rounds.
    void showDefaults();

    QGroupBox* sideGroup_ = nullptr;
    QGroupBox* ruleGroup_ = nullptr;
    // The groups' radio buttons, in the order of the tables in the .cpp.
    std::array<QRadioButton*, 2> sideChoices_{};
    std::array<QRadioButton*, 3> ruleChoices_{};
    QLineEdit* roundsField_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;

    game::Options inForce_;
};
