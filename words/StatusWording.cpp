/*
 * Composes the status line from a snapshot of facts, without keeping any state. text() gathers
 * what happens in play in one list and the match and records in another, then joins each with full
 * stops and puts the second on its own line if it has anything.
 */
#include "StatusWording.h"

#include "Wording.h"

#include <QStringList>

QString StatusWording::text(const StatusFacts& facts)
{
    const QString sentenceEnd = QStringLiteral(". ");
    QStringList play;
    // A board read out takes the place of the other news of play, since the readout ends with
    // whose move it is.
    if (facts.readOut) {
        play << Wording::boardReadout(*facts.readOut, facts.toMove);
    } else if (facts.refused == game::Refusal::ComputerMoving) {
        play << refusal(*facts.refused);  // says whose move it is too
    } else {
        if (facts.refused)
            play << refusal(*facts.refused);
        // An empty optional does not equal Mark::None, so a draw and no finished round stay apart.
        if (facts.lastRound == game::Mark::None) {
            play << tr("Draw");
        } else if (facts.lastRound) {
            game::RoundWon won{};
            won.mark = *facts.lastRound;
            play << Wording::roundWon(won);  // the words of the round's message
        }
        // Whose move it is once nothing is to be seen or kept first.
        if (!facts.awaiting)
            play << Wording::turn(facts.toMove);
    }

    QStringList match;
    // The round in play is one more than those played: with 1 played of 5 this gives "Round 2 of
    // 5". Rounds without end give an empty string and add nothing.
    if (facts.awaiting && std::holds_alternative<game::MatchOver>(*facts.awaiting))
        match << tr("Match over");
    else if (const QString standing = matchStanding(facts.rule, facts.rounds, facts.roundsPlayed + 1);
             !standing.isEmpty())
        match << standing;
    if (facts.roundLeftOut)
        match << tr("This round won’t count in the records");

    QString text = play.join(sentenceEnd);
    if (!match.isEmpty())
        text += QLatin1Char('\n') + match.join(sentenceEnd);
    return text;
}

QString StatusWording::refusal(game::Refusal why)
{
    switch (why) {
    case game::Refusal::Occupied: return tr("That square is taken");
    case game::Refusal::ComputerMoving: return tr("Wait: the computer is moving");
    }
    return {};
}

QString StatusWording::matchStanding(game::MatchRule rule, int rounds, int round)
{
    switch (rule) {
    case game::MatchRule::Endless: return {};
    case game::MatchRule::TotalRounds: return tr("Round %1 of %2").arg(round).arg(rounds);
    // tr() itself fills %n and picks the plural form for rounds; arg() then fills %1.
    case game::MatchRule::FirstTo: return tr("Round %1, first to %n win(s)", nullptr, rounds).arg(round);
    case game::MatchRule::Lead:
        return tr("Round %1, until one side leads by %n round(s)", nullptr, rounds).arg(round);
    }
    return {};
}
