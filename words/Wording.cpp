/*
 * Turns marks, squares, scores, results and options into translated text for windows and for a
 * screen reader. The functions keep no state and build on one another: a match result and a draw
 * both end in scoreLine(), and the board readout is made of markName() and turn(). Changing the
 * words of one of these small functions therefore changes every sentence that contains it.
 */
#include "Wording.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

QString Wording::markGlyph(game::Mark mark)
{
    switch (mark) {
    case game::Mark::Nought: return QStringLiteral("O");
    case game::Mark::Cross: return QStringLiteral("X");
    case game::Mark::None: break;
    }
    return {};
}

QString Wording::place(game::Square square)
{
    return tr("Row %1, column %2").arg(square.row).arg(square.col);
}

// The left side decides the wording: Noughts there means two players at one screen, and any other
// side gives the player's score against the computer's.
QString Wording::scoreLine(const game::Score& score)
{
    if (score.left == game::Side::Noughts)
        return tr("Noughts %1 : %2 Crosses").arg(score.match.left).arg(score.match.right);
    return tr("You %1 : %2 Computer").arg(score.match.left).arg(score.match.right);
}

QString Wording::roundWon(const game::RoundWon& won)
{
    // Anything but a nought counts as crosses here, so the caller must pass the mark of a real
    // winner and not Mark::None.
    return won.mark == game::Mark::Nought ? tr("Noughts won") : tr("Crosses won");
}

QString Wording::matchOver(const game::MatchOver& over)
{
    QString result;
    // No winner means a draw. In both cases the final score follows on a line of its own.
    if (!over.winner) {
        result = tr("Match over: a draw.");
    } else {
        switch (*over.winner) {
        case game::Side::Player: result = tr("Match over. You won!"); break;
        case game::Side::Computer: result = tr("Match over. The computer won."); break;
        case game::Side::Noughts: result = tr("Match over. Noughts won."); break;
        case game::Side::Crosses: result = tr("Match over. Crosses won."); break;
        }
    }
    return result + QLatin1Char('\n') + scoreLine(over.score);
}

namespace {

// The rows of the records, a label and a count each.
std::vector<std::pair<QString, int>> recordsRows(const game::Records& r)
{
    // Both records() and recordsText() draw on this list, so the two forms show the same rows in
    // the same order, and a new count is added once.
    return {{Wording::tr("Rounds played:"), r.roundsPlayed},    {Wording::tr("Rounds won:"), r.playerWins},
            {Wording::tr("Rounds lost:"), r.computerWins},      {Wording::tr("Rounds drawn:"), r.draws},
            {Wording::tr("Longest winning streak:"), r.longestRun}, {Wording::tr("Matches won:"), r.matchesWon},
            {Wording::tr("Matches lost:"), r.matchesLost}};
}

}  // namespace

// The records as rich text for a window, with the counts aligned by a table; recordsText() does
// the same job with blanks.
QString Wording::records(const game::Records& r)
{
    QString table = QStringLiteral("<p>%1</p><table>").arg(tr("Games against the computer:"));
    for (const auto& [label, count] : recordsRows(r))
        table += QStringLiteral("<tr><td>%1</td><td align=right>%2</td></tr>").arg(label).arg(count);
    return table + QStringLiteral("</table><p>%1</p>").arg(tr("Two-player games are not counted.")) +
           assistedRounds();
}

// The records as plain text in two columns. It takes two passes, because no row can be padded
// before the widest label and the longest count are known.
QString Wording::recordsText(const game::Records& r)
{
    const auto rows = recordsRows(r);
    qsizetype labelWidth = 0;
    qsizetype countWidth = 0;
    // Widths are taken from the translated labels, so they differ by language. In English the
    // longest label, "Longest winning streak:", has 23 characters, so "Rounds won:" with 11 gets
    // 12 blanks; if the longest count is 12, a count of 5 is written with one blank before it. The
    // columns line up only in a fixed-width font.
    for (const auto& [label, count] : rows) {
        labelWidth = std::max(labelWidth, label.size());
        countWidth = std::max(countWidth, QString::number(count).size());
    }
    QString text = tr("Games against the computer:") + QLatin1Char('\n');
    for (const auto& [label, count] : rows)
        text += QStringLiteral("  %1 %2\n").arg(label.leftJustified(labelWidth), QString::number(count).rightJustified(countWidth));
    return text + tr("Two-player games are not counted.") + QLatin1Char('\n') +
           tr("Rounds with an undo or a hint are not counted and end a winning streak.") + QLatin1Char('\n');
}

// Returns a finished paragraph with its tags, so it can be appended to other rich text as
// records() does, but does not suit plain text.
QString Wording::assistedRounds()
{
    return QStringLiteral("<p>%1</p>")
        .arg(tr("Rounds with an undo or a hint are not counted and end a winning streak."));
}

QString Wording::hint(game::Square square)
{
    return tr("hint: row %1, column %2").arg(square.row).arg(square.col);
}

QString Wording::roundsProblem(game::RoundsProblem problem)
{
    // Holds only the reason; the advice on what to type is common to all reasons and is added once
    // below.
    QString why;
    switch (problem) {
    case game::RoundsProblem::None: return {};
    case game::RoundsProblem::Missing: why = tr("The number of rounds is missing."); break;
    case game::RoundsProblem::NotANumber: why = tr("The number of rounds must be a whole number."); break;
    case game::RoundsProblem::OutOfRange: why = tr("That number of rounds is out of range."); break;
    }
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
        // The limits come from the game's constants, so the sentence stays true when they change.
        return tr("The number of rounds is not from %1 to %2.")
            .arg(game::MinRounds)
            .arg(game::MaxRounds);
    }
    return {};
}

// Unlike markGlyph(), which gives an empty string for an empty square, this has a word for it, so
// that a readout names every square and the listener can count along.
QString Wording::markName(game::Mark mark)
{
    switch (mark) {
    case game::Mark::Nought: return tr("nought");
    case game::Mark::Cross: return tr("cross");
    case game::Mark::None: break;
    }
    return tr("empty");
}

// Mark::None comes out as noughts, so this is for a side's mark and not for the content of a
// square.
QString Wording::marksName(game::Mark mark)
{
    return mark == game::Mark::Cross ? tr("crosses") : tr("noughts");
}

QString Wording::markAt(game::Square square, game::Mark mark)
{
    // A cross in the middle square reads "cross, row 2, column 2".
    return tr("%1, row %2, column %3").arg(markName(mark)).arg(square.row).arg(square.col);
}

// With a score of 2 to 1 against the computer this gives "Draw. You 2 : 1 Computer".
QString Wording::roundDrawn(const game::Score& score)
{
    return tr("Draw. %1").arg(scoreLine(score));
}

// Reads the board from the top row down, counting rows and columns from 1. A top row of a cross,
// an empty square and a nought becomes "Row 1: cross, empty, nought".
QString Wording::boardReadout(const game::Board& shown, game::Side toMove)
{
    QStringList rows;
    for (int row = 1; row <= game::BoardSize; ++row) {
        QStringList squares;
        for (int col = 1; col <= game::BoardSize; ++col)
            squares << markName(shown(row, col));
        rows << tr("Row %1: %2").arg(row).arg(squares.join(QStringLiteral(", ")));
    }
    // Joined like another row, so whose move it is comes last, and no full stop follows it.
    rows << turn(toMove);
    return rows.join(QStringLiteral(". "));
}

// The status line and the board readout both take their words from here, so they name the side to
// move alike.
QString Wording::turn(game::Side toMove)
{
    switch (toMove) {
    case game::Side::Player: return tr("Your move");
    case game::Side::Computer: return tr("The computer is moving");
    case game::Side::Noughts: return tr("Noughts to move");
    case game::Side::Crosses: return tr("Crosses to move");
    }
    return {};
}

QString Wording::matchStarted()
{
    return tr("New match");
}

QString Wording::movesTakenBack()
{
    return tr("Move taken back");
}

QString Wording::opponents(const game::Options& options)
{
    // Used only against the computer; with two players the player's mark plays no part in the
    // sentence.
    const bool noughts = options.playerMark == game::Mark::Nought;
    switch (options.opponent) {
    case game::Opponent::Computer:
        return noughts ? tr("You play noughts against the computer")
                       : tr("You play crosses against the computer");
    case game::Opponent::PerfectComputer:
        return noughts ? tr("You play noughts against the unbeatable computer")
                       : tr("You play crosses against the unbeatable computer");
    case game::Opponent::SecondPlayer: return tr("Two players, noughts first");
    }
    return {};
}

// Describes the length of the match. The number of rounds is ignored for rounds without end.
QString Wording::matchRule(const game::Options& options)
{
    switch (options.rule) {
    case game::MatchRule::Endless: return tr("Rounds without end");
    // The count is the third argument, after an empty disambiguation, and selects the plural form.
    // English needs its own translation file for this too; without one "round(s)" would appear as
    // written.
    case game::MatchRule::TotalRounds: return tr("A match of %n round(s)", nullptr, options.rounds);
    case game::MatchRule::Lead:
        return tr("A match until one side leads by %n round(s)", nullptr, options.rounds);
    case game::MatchRule::FirstTo:
        return tr("A match to the first to win %n round(s)", nullptr, options.rounds);
    }
    return {};
}
