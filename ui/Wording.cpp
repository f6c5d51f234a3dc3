/*
 * Turns the game's problem codes into translated sentences for the player. None gives an empty
 * string, so a caller can take an empty result to mean that there is nothing to report.
 */
#include "Wording.h"

QString Wording::roundsProblem(game::RoundsProblem problem)
{
    QString why;
    switch (problem) {
    case game::RoundsProblem::None: return {};
    case game::RoundsProblem::Missing: why = tr("The number of rounds is missing."); break;
    case game::RoundsProblem::NotANumber: why = tr("The number of rounds must be a whole number."); break;
    case game::RoundsProblem::OutOfRange: why = tr("That number of rounds will not do."); break;
    }
    // Each arg() fills the lowest marker left: the reason goes into %1, then the limits into %2
    // and %3. A translated reason must therefore contain no such marker itself.
    return tr("%1 Type a whole number from %2 to %3.")
        .arg(why)
        .arg(game::MinRounds)
        .arg(game::MaxRounds);
}

QString Wording::optionsProblem(game::OptionsProblem problem)
{
    switch (problem) {
    case game::OptionsProblem::None: return {};
    case game::OptionsProblem::UnknownSide: return tr("Unknown side.");
    case game::OptionsProblem::UnknownOpponent: return tr("Unknown opponent.");
    case game::OptionsProblem::UnknownRule: return tr("Unknown kind of match.");
    case game::OptionsProblem::RoundsOutOfRange:
        return tr("The number of rounds is not from %1 to %2.")
            .arg(game::MinRounds)
            .arg(game::MaxRounds);
    }
    // Reached only by a value outside the enum; leaving out a default lets compilers warn about an
    // unhandled enumerator.
    return {};
}

QString Wording::recordsProblem(game::RecordsProblem problem)
{
    switch (problem) {
    case game::RecordsProblem::None: return {};
    case game::RecordsProblem::Negative: return tr("The records hold negative numbers.");
    case game::RecordsProblem::Inconsistent: return tr("The numbers in the records do not add up.");
    }
    return {};
}
