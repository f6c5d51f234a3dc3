// The one place where what the game reports becomes words, for the screen
// and for a screen reader alike, in the player's language.
#pragma once

#include "Options.h"
#include "Records.h"

#include <QCoreApplication>
#include <QString>

class Wording {
    Q_DECLARE_TR_FUNCTIONS(Wording)

public:
    // Why a typed number of rounds cannot be used, and what to type instead.
    static QString roundsProblem(game::RoundsProblem problem);
    // Why stored options cannot be played.
    static QString optionsProblem(game::OptionsProblem problem);
    // Why stored records cannot be true.
    static QString recordsProblem(game::RecordsProblem problem);
};
