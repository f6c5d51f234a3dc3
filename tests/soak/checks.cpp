// The soak's checks: what each message and dialog says is taken into the
// tally, and after every event the window is held against it.
#include "Soak.h"

namespace soak {

// Keeps a tally of what the game must do next and holds the running window against it. The expect
// methods, roundEnded and newMatch change the tally just before the driver sends an event, because
// the event can open a message whose loop runs further steps before the call returns. What cannot
// be foretold is taken in afterwards: see reads a message when it is first met, and
// adoptComputerMark takes over the square the computer picked. check then compares board,
// captions, timer, score and menu items, and checkSettled adds what must hold once no dialog is
// open. A mismatch ends the process.
Box Soak::see(QMessageBox& box)
{
    // A message can stay open over several steps. Its kind is stored on the box itself, so a win
    // is scored once and not again at each step that finds the box open.
    const QVariant seen = box.property(KindProperty);
    if (seen.isValid())
        return static_cast<Box>(seen.toInt());

    const QString text = box.text();
    Box kind = Box::None;
    if (text.startsWith(QStringLiteral("Выиграли "))) {
        kind = Box::Win;
        const Mark winner = text == QStringLiteral("Выиграли нолики")    ? Mark::Nought
                            : text == QStringLiteral("Выиграли крестики") ? Mark::Cross
                                                                          : Mark::None;
        if (winner == Mark::None)
            fail("a round-won message of an unknown winner: " + text.toStdString());
        // expectChoice and expectTick queue the owner of a completed line; a win announced without
        // one, or for the other side, is a breach.
        if (tally_.expectedWins.empty() || tally_.expectedWins.front() != winner)
            fail("a round was announced won that nobody won: " + text.toStdString());
        tally_.expectedWins.pop_front();
        // The left side of the score is the player against the computer, whichever mark he has,
        // and noughts between two players. A player with crosses scores on the left when crosses
        // win.
        const bool leftWon = vsComputer() ? winner == tally_.options.playerMark : winner == Mark::Nought;
        ++(leftWon ? tally_.left : tally_.right);
        if (tally_.options.opponent == game::Opponent::PerfectComputer && leftWon)
            fail("the player won a round against the perfect computer");
        // check needs the winner to judge the red squares, and actOnBox hands it to roundEnded
        // when the message is closed.
        box.setProperty("soakWinner", static_cast<int>(winner));
        gameBoxes_.emplace_back(&box);
    } else if (text.startsWith(QStringLiteral("Матч окончен"))) {
        kind = Box::MatchEnd;
        if (!tally_.matchEndDue)
            fail("a match ended that should have gone on: " + text.toStdString());
        tally_.matchEndDue = false;
        ++matchEnds_;
        // The sentence follows from the tallied score. At 3 to 1 against the computer it is "Матч
        // окончен. Вы победили!" with "Вы 3 : 1 Компьютер" on the second line.
        const bool drawn = tally_.left == tally_.right;
        const bool leftAhead = tally_.left > tally_.right;
        const char* sentence = drawn          ? "Матч окончен вничью."
                               : !vsComputer() ? (leftAhead ? "Матч окончен. Победили нолики."
                                                            : "Матч окончен. Победили крестики.")
                               : leftAhead    ? "Матч окончен. Вы победили!"
                                              : "Матч окончен. Победил компьютер.";
        const QString expected = QString::fromUtf8(sentence) + '\n' + scoreText();
        if (text != expected)
            fail("the match-over message says \"" + text.toStdString() + "\", expected \"" +
                 expected.toStdString() + "\"");
        // A drawn match counts for neither side. An undo or a hint keeps a round out of the
        // records but not the match.
        if (vsComputer() && !drawn)
            ++(leftAhead ? tally_.records.matchesWon : tally_.records.matchesLost);
        gameBoxes_.emplace_back(&box);
    } else if (expectedBox_ != Box::None) {
        // The expectation is used up here, so a second message of the same kind needs a new one.
        // The game's own messages are recognised above and leave it alone, since a tick may
        // announce a win before the expected box is seen.
        kind = std::exchange(expectedBox_, Box::None);
        switch (kind) {
        case Box::Records:
            if (text != Wording::records(tally_.records))
                fail("the records shown are not those played: " + text.toStdString());
            break;
        case Box::ResetQuestion:
            if (text != QStringLiteral("Сбросить все рекорды? Вернуть их будет нельзя."))
                fail("unexpected question: " + text.toStdString());
            break;
        case Box::About:
            if (!text.contains(QApplication::applicationVersion()))
                fail("the about box names no version: " + text.toStdString());
            break;
        case Box::BadRounds:
            if (!text.contains(QStringLiteral("Введите целое число от 1 до 99.")))
                fail("a bad number of rounds is explained unclearly: " + text.toStdString());
            break;
        default:
            break;
        }
    } else {
        fail("an unexpected message: " + text.toStdString());
    }
    box.setProperty(KindProperty, static_cast<int>(kind));
    return kind;
}

void Soak::seeOptions(QWidget& dialog)
{
    // Compared just once per opening: from the next step on, the driver's own clicks may have
    // changed what the dialog shows.
    if (!std::exchange(optionsFresh_, false))
        return;
    // It opens showing the options in force.
    const auto sides = dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>();
    const auto rules = dialog.findChild<QGroupBox*>("ruleGroup")->findChildren<QRadioButton*>();
    const QString typed = testing_support::roundsField(dialog).text();
    const game::Options& o = tally_.options;
    const bool crossShown = sides.at(0)->isChecked();
    // Minus one means that no rule is checked, which is how an endless match is shown. The field's
    // text is then not compared.
    int ruleShown = -1;
    for (qsizetype i = 0; i < rules.size(); ++i)
        if (rules.at(i)->isChecked())
            ruleShown = static_cast<int>(i);
    const int ruleInForce = o.rule == game::MatchRule::TotalRounds ? 0
                            : o.rule == game::MatchRule::Lead      ? 1
                            : o.rule == game::MatchRule::FirstTo   ? 2
                                                                   : -1;
    // The side group must be enabled exactly when the opponent is a computer.
    if (crossShown != (o.playerMark == Mark::Cross) || ruleShown != ruleInForce ||
        (ruleInForce >= 0 && typed != QString::number(o.rounds)) ||
        dialog.findChild<QGroupBox*>("sideGroup")->isEnabled() == !vsComputer())
        fail("the options dialog opened without the options in force");
}

void Soak::seePlayers(QWidget& dialog)
{
    if (!std::exchange(playersFresh_, false))
        return;
    const auto choices = dialog.findChildren<QRadioButton*>();
    // The radio buttons are taken to stand in the order of the Opponent enumerators. actOnPlayers
    // reads the choice back by the same order.
    const auto inForce = static_cast<qsizetype>(tally_.options.opponent);
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked() != (i == inForce))
            fail("the players dialog opened without the opponent in force");
}

// ---- the checks -----------------------------------------------------------

bool Soak::gameBoxOpen() const
{
    return topGameBox() != Box::None;
}

Box Soak::topGameBox() const
{
    // Newest first, so that a later message wins over an earlier one. A closed box may exist for a
    // while before it is deleted, hence the visibility test beside the null test.
    for (auto it = gameBoxes_.rbegin(); it != gameBoxes_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return static_cast<Box>((*it)->property(KindProperty).toInt());
    return Box::None;
}

void Soak::adoptComputerMark()
{
    const game::GameState& s = game_->state();
    // The answer is taken over only when one is due and the game has picked a square. A reveal
    // that nobody caused is left alone here and fails in check.
    if (!tally_.computerToMove || !s.revealPending)
        return;
    const Square at{s.squareToReveal.row, s.squareToReveal.col};
    // The range is tested first, because the tally's board may be indexed only with rows and
    // columns 1 to 3.
    if (at.row < 1 || at.row > 3 || at.col < 1 || at.col > 3 || tally_.board.at(at) != Mark::None)
        fail("the computer chose a square that was not empty");
    tally_.board.at(at) = computerMark();
    tally_.moves.emplace_back(at, computerMark());
    tally_.revealPending = true;
    // One answer per move: a further computer mark would no longer be adopted and would show up as
    // a wrong square.
    tally_.computerToMove = false;
}

QString Soak::scoreText() const
{
    return vsComputer() ? QStringLiteral("Вы %1 : %2 Компьютер").arg(tally_.left).arg(tally_.right)
                        : QStringLiteral("Нолики %1 : %2 Крестики").arg(tally_.left).arg(tally_.right);
}

void Soak::check()
{
    // Drop the messages that have closed.
    std::erase_if(gameBoxes_, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
    // Must run before the comparisons, or a fresh answer of the computer would look like a mark
    // that nothing placed.
    adoptComputerMark();
    const game::GameState& s = game_->state();
    const Box gameBox = topGameBox();

    int hidden = 0;
    std::vector<std::size_t> red;
    for (const Square sq : AllSquares) {
        const auto mark = static_cast<Mark>(s.board(sq.row, sq.col));
        if (mark != tally_.board.at(sq))
            fail("square " + std::to_string(sq.row) + std::to_string(sq.col) + " holds " +
                 captionOf(mark).toStdString() + ", expected " + captionOf(tally_.board.at(sq)).toStdString());
        const SquareLabel& label = squareAt(sq);
        // The game's board already holds the computer's mark while the reveal is pending; only the
        // caption is held back. So this one square must look empty, and the others must show
        // exactly their mark.
        const bool unrevealed = s.revealPending && sq.row == s.squareToReveal.row && sq.col == s.squareToReveal.col;
        if (unrevealed && mark == Mark::None)
            fail("a reveal is pending on an empty square");
        hidden += mark != Mark::None && label.text().isEmpty() ? 1 : 0;
        if (label.text() != (unrevealed ? QString() : captionOf(mark)))
            fail("square " + std::to_string(sq.row) + std::to_string(sq.col) + " shows \"" +
                 label.text().toStdString() + "\" but holds " + captionOf(mark).toStdString());
        if (label.palette().color(QPalette::WindowText) == look::Red)
            red.push_back(Marks::index(sq));
    }
    if (hidden > 1)
        fail(std::to_string(hidden) + " computer marks are not shown");
    if (s.revealPending != tally_.revealPending)
        fail(s.revealPending ? "a reveal is pending that nothing started" : "the reveal pending was lost");
    // The timer and the pending reveal go together, also while a dialog is open over the window.
    if (timer_->isActive() != s.revealPending)
        fail(std::string("the reveal timer is ") + (timer_->isActive() ? "running" : "stopped") + " while " +
             (s.revealPending ? "a reveal is pending" : "no reveal is pending"));
    // The game takes squares exactly when no reveal is pending and no
    // message of the game is open.
    if (game_->takesSquares() != (gameBox == Box::None && !s.revealPending))
        fail(std::string("the game ") + (game_->takesSquares() ? "takes" : "refuses") +
             " squares while " + (s.revealPending ? "a reveal is pending" : "no reveal is pending"));
    if (gameBox == Box::Win) {
        const Mark winner = static_cast<Mark>(gameBoxes_.back()->property("soakWinner").toInt());
        // The count is tested first, since the three indices are read only if there are exactly
        // three.
        if (red.size() != 3 || !Marks::isLine({red[0], red[1], red[2]}))
            fail("the won line is not shown in red");
        for (const std::size_t i : red)
            if (tally_.board.at(AllSquares.at(i)) != winner)
                fail("a red square is not the winner's");
    } else if (!red.empty()) {
        fail("red squares while no round is announced");
    }

    // The tally's sides grow when a win message is first seen, so the game must have scored the
    // win by the time it announces it. The number of rounds grows later, when the message is
    // closed.
    if (s.score.left != tally_.left || s.score.right != tally_.right)
        fail("the score is " + std::to_string(s.score.left) + ":" + std::to_string(s.score.right) +
             " but the wins announced are " + std::to_string(tally_.left) + ":" + std::to_string(tally_.right));
    if (s.score.played != tally_.rounds)
        fail("the match has " + std::to_string(s.score.played) + " rounds, expected " +
             std::to_string(tally_.rounds));
    const QString shown = mainWindow_->findChild<QLabel*>("scoreLine")->text();
    if (shown != scoreText())
        fail("the score line says \"" + shown.toStdString() + "\", expected \"" +
             scoreText().toStdString() + "\"");
    if (game_->options() != tally_.options)
        fail("the options in force are not those accepted");
    // Against a computer the tally does not follow the next mark, so it is compared for two
    // players only.
    if (!vsComputer() && s.nextMark != tally_.nextMark)
        fail("the next mark of two players is wrong");
    // Offered exactly when the game takes them, never while it announces.
    const bool undoOffered = mainWindow_->findChild<QAction*>("undo")->isEnabled();
    // undoable looks at the moves alone, so the open message is tested here. A pending reveal does
    // not forbid an undo, though it does forbid a hint.
    if (undoOffered != (gameBox == Box::None && undoable()))
        fail(std::string("\"Отменить ход\" is ") + (undoOffered ? "offered" : "not offered") +
             " with " + std::to_string(tally_.moves.size()) + " moves in the round" +
             (gameBox == Box::None ? "" : " and a message open"));
    const bool hintOffered = mainWindow_->findChild<QAction*>("hint")->isEnabled();
    if (hintOffered != (gameBox == Box::None && hintable()))
        fail(std::string("\"Подсказка\" is ") + (hintOffered ? "offered" : "not offered") +
             (tally_.revealPending ? " with a reveal pending" : "") +
             (gameBox == Box::None ? "" : " with a message open"));
}

void Soak::checkSettled()
{
    // Valid only with no modal window open: until then a queued win may still be waiting for its
    // message to be seen.
    if (!tally_.expectedWins.empty())
        fail("a line was completed but no win was announced");
    if (tally_.matchEndDue)
        fail("the match should have ended but no message said so");
    // adoptComputerMark or newMatch clears this. If it is still set at rest, the game owed a mark
    // and placed none.
    if (tally_.computerToMove)
        fail("the computer did not answer");
    // The About box opens without an event loop of its own: it is seen at
    // the next step.
    if (expectedBox_ != Box::None && !(expectedBox_ == Box::About && QApplication::activeModalWidget()))
        fail(std::string("the ") + boxName(expectedBox_) + " message never opened");
    // Read through a second store on the same path, not through settings_, to test what was
    // written. newMatch sets the flag only when the options really differ.
    if (std::exchange(settingsChanged_, false)) {
        store::SettingsStore kept(settingsPath_);
        if (kept.load() != tally_.options || !kept.take().isEmpty())
            fail("the settings file does not hold the options accepted");
    }
    // The counter is raised after this call, so the settled steps 0, 256, 512 and so on read the
    // database.
    if (settledSteps_ % RecordsFileEvery == 0)
        checkRecordsFile();
}

void Soak::checkRecordsFile()
{
    const auto read = store::RecordsStore::readOnly(recordsPath_, {});
    if (!read.problem.isEmpty() || read.records != tally_.records)
        fail("the records database does not hold the records played");
    if (!settings_.take().isEmpty() || !records_.take().isEmpty())
        fail("a store reported a problem");
}

// ---- what the game is expected to do ---------------------------------------

void Soak::expectChoice(Square square)
{
    // A refused choice must leave the tally untouched; check then proves that the game refused it
    // too.
    if (tally_.revealPending || gameBoxOpen() || tally_.board.at(square) != Mark::None)
        return;  // refused
    const Mark mark = vsComputer() ? tally_.options.playerMark : tally_.nextMark;
    if (!vsComputer())
        tally_.nextMark = other(mark);
    tally_.board.at(square) = mark;
    tally_.moves.emplace_back(square, mark);
    // The line is tested before the full board, so a ninth mark that completes a line is a win and
    // not a draw.
    if (const Mark owner = tally_.board.lineOwner(); owner != Mark::None) {
        tally_.expectedWins.push_back(owner);  // the board empties once the message is closed
    } else if (tally_.board.full()) {
        // A draw has no message: the board empties and the round counts at once.
        tally_.board.clear();
        roundEnded(Mark::None);
    }
    // Set after a finished round as well: when the player's mark wins or fills the board, the
    // computer's mark opens the next round.
    if (vsComputer())
        tally_.computerToMove = true;
}

void Soak::expectTick()
{
    if (!tally_.revealPending || gameBoxOpen())
        return;  // refused
    // The computer's mark has been on the tally's board since it was adopted, but a line or a full
    // board counts only now that it is revealed.
    tally_.revealPending = false;
    if (const Mark owner = tally_.board.lineOwner(); owner != Mark::None) {
        tally_.expectedWins.push_back(owner);
    } else if (tally_.board.full()) {
        tally_.board.clear();
        roundEnded(Mark::None);
    }
}

void Soak::roundEnded(Mark winner)
{
    ++tally_.rounds;
    ++totalRounds_;
    const auto& o = tally_.options;
    // Index into roundsBySide_: the perfect computer adds 2 and a player with crosses adds 1, so
    // crosses against the perfect computer are 3. Two players are 4.
    const std::size_t side = !vsComputer() ? 4
                             : (o.opponent == game::Opponent::PerfectComputer ? 2U : 0U) +
                                   (o.playerMark == Mark::Cross ? 1U : 0U);
    ++roundsBySide_.at(side);
    tally_.moves.clear();
    const bool assisted = std::exchange(tally_.assisted, false);
    if (vsComputer() && assisted) {
        tally_.records.currentRun = 0;  // left out, but the run of unaided wins is over
        ++assistedRounds_;
    } else if (vsComputer()) {
        game::Records& r = tally_.records;
        ++r.roundsPlayed;
        if (winner == o.playerMark) {
            ++r.playerWins;
            // The run grows before the comparison: with both at 4, a win makes both 5. A draw ends
            // the run just as a loss does.
            r.longestRun = std::max(r.longestRun, ++r.currentRun);
        } else {
            ++(winner == Mark::None ? r.draws : r.computerWins);
            r.currentRun = 0;
        }
    }
    // A won round is already in left and right, because see counted it. With a lead of 2 required,
    // 3 to 1 ends the match and 3 to 2 does not.
    const int n = o.rounds;
    switch (o.rule) {
    case game::MatchRule::Endless: break;
    case game::MatchRule::TotalRounds: tally_.matchEndDue = tally_.rounds >= n; break;
    case game::MatchRule::Lead: tally_.matchEndDue = std::abs(tally_.left - tally_.right) >= n; break;
    case game::MatchRule::FirstTo: tally_.matchEndDue = tally_.left >= n || tally_.right >= n; break;
    }
}

void Soak::newMatch(const game::Options& options)
{
    // Compared before the assignment below. The plain "Новая" command passes the options in force
    // and so asks for no look at the settings file.
    if (options != tally_.options)
        settingsChanged_ = true;
    tally_.options = options;
    tally_.board.clear();
    tally_.moves.clear();
    tally_.assisted = false;
    tally_.revealPending = false;
    // No answer is due: the player makes the first mark of a new match, whichever mark he has.
    tally_.computerToMove = false;
    tally_.nextMark = Mark::Nought;
    tally_.left = tally_.right = tally_.rounds = 0;
}

bool Soak::undoable() const
{
    if (!vsComputer())
        return !tally_.moves.empty();
    // A computer's opening mark answered nothing: there must be a player's.
    return std::any_of(tally_.moves.begin(), tally_.moves.end(),
                       [this](const auto& move) { return move.second == tally_.options.playerMark; });
}

bool Soak::expectUndo()
{
    if (gameBoxOpen() || !undoable())
        return false;  // refused
    const auto takeBack = [this] {
        const auto [square, mark] = tally_.moves.back();
        tally_.moves.pop_back();
        tally_.board.at(square) = Mark::None;
        return mark;
    };
    if (vsComputer()) {
        // With moves computer 5, player 1, computer 9, both 9 and 1 are taken back and the opening
        // 5 stays. undoable has made sure that a player's mark is there for the second call.
        if (tally_.moves.back().second == computerMark())
            takeBack();  // the answer, shown or pending
        tally_.revealPending = false;
        takeBack();
    } else {
        tally_.nextMark = takeBack();  // that side moves again
    }
    // The whole round stays marked until it ends, even if the same move is made again.
    tally_.assisted = true;
    return true;
}

bool Soak::hintable() const
{
    return !tally_.revealPending && !gameBoxOpen() && !tally_.board.full();
}

bool Soak::expectHint()
{
    if (!hintable())
        return false;  // refused
    // The board does not change. Which square the hint frames is checked by undoOrHint.
    tally_.assisted = true;
    return true;
}

// ---- events -----------------------------------------------------------------

}  // namespace soak
