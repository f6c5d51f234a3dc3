// The soak's driver: random clicks, keys, menu commands and answers to
// every message and dialog, one event at a time.
#include "Soak.h"

namespace soak {

// VmRSS of this process in KiB, or -1 when it cannot be read.
long residentKiB()
{
    // In a line such as "VmRSS:    12345 kB" the first six characters are dropped, and stol skips
    // the blanks and stops at the unit. Without /proc the stream does not open and the loop is
    // never entered.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void Soak::fail(const std::string& what) const
{
    std::fprintf(stderr,
                 "soak: BREACH after %lld rounds, event %lld (seed %u), last event \"%s\": %s\n",
                 totalRounds_, steps_, seed_, lastEvent_.c_str(), what.c_str());
    std::fflush(stderr);
    // _Exit runs no destructors and flushes no streams, so the temporary folder is removed and
    // stderr flushed by hand. Ending here also avoids unwinding through the nested event loops of
    // open dialogs.
    QDir(folder_).removeRecursively();
    std::_Exit(EXIT_FAILURE);
}

int Soak::run()
{
    app::Play play(random_, &settings_, &records_);
    MainWindow& mainWindow = play.window();
    mainWindow_ = &mainWindow;
    game_ = &play.game();
    timer_ = mainWindow.findChild<QTimer*>("revealTimer");
    if (!timer_)
        fail("the main window has no reveal timer");
    // A real expiry of the reveal delay (the machine stalled for a second)
    // is taken as a tick like the driver's own.
    timer_->installEventFilter(this);
    mainWindow.show();
    mainWindow.activateWindow();
    // Qt's style keeps pieces of buttons and frames it has drawn in its
    // pixmap cache, up to 10 MiB, and fills it slowly over tens of thousands
    // of rounds. The cache is off here, so that the memory measured is what
    // the game itself keeps alive.
    QPixmapCache::setCacheLimit(0);

    clock_.start();
    // Queued before the loop starts, so the first step runs inside play.run(). That call returns
    // after step has asked the application to quit.
    QTimer::singleShot(0, this, &Soak::step);
    play.run();
    const double seconds = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    // The end of the run need not fall on one of the periodic readings, so the database is read
    // once more.
    checkRecordsFile();
    const long rssEnd = residentKiB();

    // A short run may by chance miss a rare event, so full coverage is demanded only from 1000
    // rounds on.
    if (target_ >= 1000) {
        const std::array<const char*, 5> sides{"the computer as O", "the computer as X",
                                               "the perfect computer as O",
                                               "the perfect computer as X", "two players"};
        for (std::size_t i = 0; i < sides.size(); ++i)
            if (roundsBySide_.at(i) == 0)
                fail(std::string("no round was played against ") + sides.at(i));
        // These must be spelled exactly as they are passed to note. The lookup adds a missing name
        // with a count of zero, which then fails.
        for (const char* event : {"tick in options", "bad rounds typed", "probe through window",
                                  "probe direct", "records reset", "options accepted",
                                  "opponent accepted", "undo", "undo during reveal", "undo refused",
                                  "hint", "hint refused"})
            if (counts_[event] == 0)
                fail(std::string("the run never had a \"") + event + "\"");
        if (matchEnds_ == 0)
            fail("no match ended");
        if (assistedRounds_ == 0)
            fail("no round against the computer was played with an undo or a hint");
    }

    std::fprintf(stderr, "soak: %lld events, %lld matches ended; rounds as O/X against the computer "
                         "%lld/%lld, the perfect computer %lld/%lld, two players %lld; %lld rounds "
                         "against a computer with an undo or a hint\n",
                 steps_, matchEnds_, roundsBySide_[0], roundsBySide_[1], roundsBySide_[2],
                 roundsBySide_[3], roundsBySide_[4], assistedRounds_);
    for (const auto& [event, count] : counts_)
        std::fprintf(stderr, "soak:   %-28s %lld\n", event.c_str(), count);
    std::printf("soak: %lld rounds, %.0f rounds/s, RSS start %ld KiB, end %ld KiB\n", totalRounds_,
                static_cast<double>(totalRounds_) / seconds, rssStart_, rssEnd);
    std::fflush(stdout);

    // Both point into play, which is destroyed when this function returns.
    mainWindow_ = nullptr;
    game_ = nullptr;
    if (rssStart_ < 0 || rssEnd < 0)
        return EXIT_SUCCESS;  // too short a run for a reading after the warm-up
#ifdef SOAK_UNDER_ASAN
    std::fprintf(stderr, "soak: memory growth not judged under AddressSanitizer\n");
    return EXIT_SUCCESS;
#else
    // Growth of 1023 KiB passes and 1024 KiB fails.
    if (rssEnd - rssStart_ >= GrowthLimitKiB) {
        std::fprintf(stderr, "soak: resident memory grew by %ld KiB (limit %ld KiB)\n",
                     rssEnd - rssStart_, GrowthLimitKiB);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
#endif
}

bool Soak::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the timer does, so the tally changes before the game
    // reacts. The driver's own ticks emit the signal without a timer event and are not counted
    // here a second time.
    if (watched == timer_ && event->type() == QEvent::Timer && timer_->isActive()) {
        note("real reveal delay ran out");
        expectTick();
    }
    return QObject::eventFilter(watched, event);
}

void Soak::step()
{
    // A step may still be queued when the run has ended; it must not start another event.
    if (done_)
        return;
    // Queued before anything is done: an event that opens a dialog does not return until the
    // dialog closes, and the next step has to run in the dialog's loop to close it. Queued at the
    // end, the run would hang. Steps therefore nest.
    QTimer::singleShot(0, this, &Soak::step);
    ++steps_;
    // For 100000 rounds the limit is 100100000 events. The extra 100 gives very short runs enough
    // room.
    if (steps_ > 1000 * (target_ + 100))
        fail("no progress: too many events for the rounds played");

    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    Box kind = Box::None;
    // Must come before check: see adds the announced win to the score that check compares with the
    // game's.
    if (box)
        kind = see(*box);
    else if (modal && modal->objectName() == "optionsDialog")
        seeOptions(*modal);
    else if (modal && modal->objectName() == "playersDialog")
        seePlayers(*modal);
    else if (modal)
        fail(std::string("an unexpected modal window is open: ") +
             modal->metaObject()->className() + " " + modal->objectName().toStdString());
    check();

    if (modal && !modal->isActiveWindow()) {
        // A window manager activates a window before the player can click in
        // it; the offscreen platform does so a little later.
        modal->activateWindow();
        note("activate modal");
        return;
    }

    if (box)
        actOnBox(*box, kind);
    else if (modal && modal->objectName() == "optionsDialog")
        actOnOptions(*modal);
    else if (modal)
        actOnPlayers(*modal);
    else
        actOnWindow();

    // Asked afresh, since the event may have opened or closed a window. An outer step gets here
    // only after the steps nested in it have returned.
    if (!QApplication::activeModalWidget()) {
        // Everything the event set off has run and nothing is open over the
        // window: it is at rest.
        check();
        checkSettled();
        ++settledSteps_;
        // Taken once, at the first rest after 500 rounds, and only if the run has at least 1000.
        // Shorter runs keep -1 and are not judged on memory.
        if (rssStart_ < 0 && target_ >= 2 * WarmUpRounds && totalRounds_ >= WarmUpRounds)
            rssStart_ = residentKiB();
        if (totalRounds_ >= nextProgress_) {
            nextProgress_ += 10000;
            std::fprintf(stderr, "soak: %lld rounds in %.0f s, RSS %ld KiB\n", totalRounds_,
                         static_cast<double>(clock_.elapsed()) / 1000, residentKiB());
        }
        // The run ends only at rest, so no message is left open and no expectation unanswered.
        if (totalRounds_ >= target_) {
            done_ = true;
            QCoreApplication::quit();
        }
    }
}

// ---- what the game announces ---------------------------------------------

std::optional<Square> Soak::emptySquare()
{
    std::vector<Square> empty;
    // Read from the game's board, which includes a computer's mark not yet revealed. Its square
    // looks empty in the window but is not offered here.
    for (const Square sq : AllSquares)
        if (game_->state().board(sq.row, sq.col) == Mark::None)
            empty.push_back(sq);
    if (empty.empty())
        return std::nullopt;
    return empty.at(pick(empty.size()));
}

QWidget* Soak::focusInMainWindow() const
{
    // A null result means that the window has no focus yet. The callers then give up their turn,
    // and a later step tries again.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == mainWindow_)
        return focus;
    // The offscreen platform does not hand the activation back when a modal
    // window closes, as a window manager does; the driver does.
    mainWindow_->activateWindow();
    return nullptr;
}

void Soak::choose(Square square)
{
    if (chance(20)) {
        note("click through window");
        // The tally goes first, here and in the other events: a winning click opens its message
        // inside the click, and the steps run there already compare with the tally.
        expectChoice(square);
        clickThroughWindow(square);
    } else {
        note("click");
        expectChoice(square);
        QTest::mouseClick(&squareAt(square), Qt::LeftButton);
    }
}

void Soak::pressDigit(Square square)
{
    QWidget* focus = focusInMainWindow();
    if (!focus) {
        note("activate window");
        return;
    }
    note("digit key");
    // Only after the focus is known, or the tally would hold a mark whose key was never sent.
    expectChoice(square);
    QTest::keyClick(focus, digitKey(square));
}

void Soak::pressEnterOrSpace()
{
    auto* focus = qobject_cast<SquareLabel*>(focusInMainWindow());
    if (!focus) {
        note("activate window");
        return;
    }
    note("enter or space");
    // The focused square may well be taken or a reveal pending; expectChoice then expects a
    // refusal.
    expectChoice({focus->square().row, focus->square().col});
    QTest::keyClick(focus, chance(50) ? Qt::Key_Return : Qt::Key_Space);
}

void Soak::pressArrow()
{
    auto* focus = qobject_cast<SquareLabel*>(focusInMainWindow());
    if (!focus) {
        note("activate window");
        return;
    }
    note("arrow key");
    constexpr std::array<std::pair<Qt::Key, Square>, 4> arrows{{
        {Qt::Key_Up, {-1, 0}}, {Qt::Key_Down, {1, 0}}, {Qt::Key_Left, {0, -1}}, {Qt::Key_Right, {0, 1}},
    }};
    const auto& [key, by] = arrows.at(pick(4));
    // At the edge the focus stays: Up from row 1 gives 0, which is clamped back to 1.
    const Square to{std::clamp(focus->square().row + by.row, 1, 3), std::clamp(focus->square().col + by.col, 1, 3)};
    QTest::keyClick(focus, key);
    if (QApplication::focusWidget() != &squareAt(to))
        fail("an arrow key did not move the focus to the next square");
}

void Soak::tick()
{
    expectTick();
    // Emits the timer's signal without waiting for the delay, and also when the timer is not
    // running. The game must then stop the timer or ignore the signal, as check verifies.
    QMetaObject::invokeMethod(timer_, "timeout");
}

void Soak::trigger(const char* action)
{
    menuItem(action).trigger();
}

void Soak::undoOrHint()
{
    const bool undo = chance(55);
    const std::size_t way = pick(5);  // 0, 1: the key; 2, 3: the menu; 4: straight to the window
    QWidget* focus = nullptr;
    // The focus matters only for the two ways that use a key. Giving up comes before any
    // expectation is set.
    if (way < 2 && !(focus = focusInMainWindow())) {
        note("activate window");
        return;
    }
    const auto send = [&](Qt::Key key, const char* action) {
        if (way < 2)
            QTest::keyClick(focus, key, Qt::ControlModifier);
        else if (way < 4)
            trigger(action);  // a disabled item does nothing, and the game refuses anyway
        else
            emit menuItem(action).triggered();  // past the item's enabled state: the game decides
    };
    if (undo) {
        // Read before expectUndo, which clears the pending reveal.
        const bool pending = tally_.revealPending;
        const bool taken = expectUndo();
        note(!taken ? "undo refused" : pending ? "undo during reveal" : "undo");
        send(Qt::Key_Z, "undo");
        return;
    }

    const Mark toMove = vsComputer() ? tally_.options.playerMark : tally_.nextMark;
    // Worked out before the hint is sent. It stays empty when a refusal is expected, as there is
    // then no square to compare.
    const std::vector<Square> best = hintable() ? bestPlay_.bestSquares(tally_.board, toMove) : std::vector<Square>{};
    // The window's own focus widget is used, not the application's, so it can be compared even
    // while the window is not active.
    const QWidget* before = mainWindow_->focusWidget();
    const bool given = expectHint();
    note(given ? "hint" : "hint refused");
    send(Qt::Key_H, "hint");
    if (!given) {
        if (mainWindow_->focusWidget() != before)
            fail("a refused hint moved the focus");
        return;
    }
    const auto* framed = qobject_cast<SquareLabel*>(mainWindow_->focusWidget());
    if (!framed || !mainWindow_->findChild<BoardView*>("board")->focusFrameShown())
        fail("a hint framed no square");
    const Square at{framed->square().row, framed->square().col};
    if (std::none_of(best.begin(), best.end(), [&](Square s) { return s.row == at.row && s.col == at.col; }))
        fail("a hint framed square " + std::to_string(at.row) + std::to_string(at.col) + ", not a best one for " +
             captionOf(toMove).toStdString());
}

void Soak::clickThroughWindow(Square square)
{
    // Through the window system, as a mouse does: Qt keeps it from windows
    // that a modal window blocks.
    SquareLabel& label = squareAt(square);
    // The same point is needed twice, in window and in screen coordinates, as the window system
    // delivers it.
    const QPointF at = label.mapTo(mainWindow_, label.rect().center());
    QWindow* window = mainWindow_->windowHandle();
    const QPointF global = window->mapToGlobal(at);
    // The clock jumps a second before the press and again after the release, so that two clicks in
    // a row are not joined into a double click.
    QTest::lastMouseTimestamp += 1000;
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, QTest::lastMouseTimestamp + 1);
    QTest::lastMouseTimestamp += 1000;
}

// A click or key sent straight to the board, past any modal window: the
// game itself must refuse it while it announces or a reveal is pending.
void Soak::probeDirect(bool announcing)
{
    note("probe direct");
    // An empty square is preferred, because a taken one would be refused for that reason alone.
    // The argument of value_or is evaluated in any case and takes a draw from the random sequence.
    const Square square = emptySquare().value_or(anySquare());
    // The last three commands are tried only under a message. With merely a reveal pending, a new
    // match and an undo would rightly be taken. Nothing is expected of the clicks and keys, so
    // check fails if the game accepts one.
    switch (pick(announcing ? 5 : 2)) {
    case 0: QTest::mouseClick(&squareAt(square), Qt::LeftButton); break;
    case 1: QTest::keyClick(mainWindow_->findChild<BoardView*>("board"), digitKey(square)); break;
    // "Новая", "Отменить ход" and "Подсказка" are refused while a message is open.
    case 2: trigger("newMatch"); break;
    case 3:
        // Checks the tally's own rule: if it allowed the undo, it would have changed already and
        // the later comparison would mislead.
        if (expectUndo())
            fail("the soak expects an undo while a message is open");
        emit menuItem("undo").triggered();  // past the disabled item
        break;
    default:
        if (expectHint())
            fail("the soak expects a hint while a message is open");
        emit menuItem("hint").triggered();
        break;
    }
}

// A click that the open modal window must keep from the board.
void Soak::probeThroughWindow()
{
    note("probe through window");
    // No expectation is set: should the click get past the modal window and place a mark, the next
    // check finds it.
    clickThroughWindow(emptySquare().value_or(anySquare()));
}

void Soak::actOnWindow()
{
    if (chance(4)) {
        undoOrHint();
        return;
    }
    const auto roll = static_cast<int>(pick(1000));
    // While a reveal is pending, 600 rolls in 1000 let it fall due, and most of the others are
    // choices that must be refused.
    if (tally_.revealPending) {
        if (roll < 600) {
            note("tick");
            tick();
        } else if (roll < 700) {
            probeDirect(false);
        } else if (roll < 780) {
            choose(anySquare());
        } else if (roll < 830) {
            pressDigit(anySquare());
        } else if (roll < 870) {
            pressEnterOrSpace();
        } else if (roll < 900) {
            pressArrow();
        } else {
            menuCommand(roll, 915);
        }
        return;
    }
    if (roll < 470) {
        // Mostly an empty square, so that rounds move on; the remaining 15 in 100 may hit a taken
        // one and test the refusal.
        choose(chance(85) ? emptySquare().value_or(anySquare()) : anySquare());
    } else if (roll < 680) {
        pressDigit(chance(85) ? emptySquare().value_or(anySquare()) : anySquare());
    } else if (roll < 760) {
        pressArrow();
    } else if (roll < 900) {
        pressEnterOrSpace();
    } else if (roll < 910) {
        // expectTick refuses, so the game must not change either.
        note("tick while none is due");
        tick();
    } else {
        // Rolls 910 to 917 start a new match, 8 in 1000. During a reveal it is 900 to 914.
        menuCommand(roll, 918);
    }
}

void Soak::menuCommand(int roll, int newMatchBelow)
{
    if (roll < newMatchBelow) {
        note("new match");
        newMatch(tally_.options);
        trigger("newMatch");
    } else if (roll < 930) {
        note("records");
        // Set before the command, because the message may be seen by steps that run inside
        // trigger.
        expectedBox_ = Box::Records;
        trigger("records");
    } else if (roll < 960) {
        note("options");
        // Makes seeOptions compare the dialog with the options in force at its first step.
        optionsFresh_ = true;
        trigger("settings");
    } else if (roll < 990) {
        note("players");
        playersFresh_ = true;
        trigger("players");
    } else {
        note("about");
        expectedBox_ = Box::About;
        trigger("about");
    }
}

void Soak::actOnBox(QMessageBox& box, Box kind)
{
    const bool gameBox = kind == Box::Win || kind == Box::MatchEnd;
    if (chance(gameBox ? 25 : 10)) {
        if (gameBox && chance(60))
            probeDirect(true);
        else
            probeThroughWindow();
        return;
    }
    // Such a tick can complete a line, and the win message then opens over this one and is
    // answered first. The game's own messages are left out, as the tick is refused under them.
    if (!gameBox && tally_.revealPending && chance(20)) {
        // The reveal delay runs out while the player reads.
        note("tick in message");
        tick();
        return;
    }

    QAbstractButton* ok = nullptr;
    QAbstractButton* second = nullptr;  // "Сбросить", or "Отмена" in the question
    // Buttons are told apart by caption. "Сбросить" confirms in the question but is the second
    // button in the records window, so the kind is tested first.
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("OK") ||
            (kind == Box::ResetQuestion && button->text() == QStringLiteral("Сбросить")))
            ok = button;
        else if (button->text() == QStringLiteral("Сбросить") ||
                 button->text() == QStringLiteral("Отмена"))
            second = button;
    }
    if (!ok)
        fail(std::string("the ") + boxName(kind) + " message has no button to close it");

    switch (kind) {
    case Box::Win:
        // The round is closed in the tally before the button is pressed, because the press may
        // bring up the match-over message or the computer's opening mark at once.
        tally_.board.clear();
        roundEnded(static_cast<Mark>(box.property("soakWinner").toInt()));
        break;
    case Box::MatchEnd:
        // The score starts again, but an opening mark still owed by the computer stays due.
        tally_.left = tally_.right = tally_.rounds = 0;
        break;
    case Box::Records:
        if (second && chance(20)) {
            note("records: reset?");
            // The question opens from within the click, so its kind is announced first. The
            // records window is not answered in this turn.
            expectedBox_ = Box::ResetQuestion;
            QTest::mouseClick(second, Qt::LeftButton);
            return;
        }
        break;
    case Box::ResetQuestion:
        if (chance(50)) {
            note("records reset");
            // Emptied before the click, as the game clears its own. No records window is expected
            // after a reset, unlike after a refusal.
            tally_.records = {};
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            note("records kept");
            expectedBox_ = Box::Records;  // the records window opens again
            QTest::keyClick(&box, chance(50) ? Qt::Key_Escape : Qt::Key_Return);  // "Отмена" either way
        }
        return;
    default:
        break;
    }
    note(std::string("answer ") + boxName(kind));
    // Enter, Escape and the button must all close the message with the same effect.
    switch (pick(3)) {
    case 0: QTest::keyClick(&box, Qt::Key_Return); break;
    case 1: QTest::keyClick(&box, Qt::Key_Escape); break;
    default: QTest::mouseClick(ok, Qt::LeftButton); break;
    }
}

void Soak::actOnOptions(QWidget& dialog)
{
    if (tally_.revealPending && chance(15)) {
        note("tick in options");  // the reveal falls due while the dialog is open
        // If the revealed mark wins, its message opens over the dialog, and the next steps answer
        // it before they come back here.
        tick();
        return;
    }
    if (chance(8)) {
        probeThroughWindow();
        return;
    }
    const auto sides = dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>();
    const auto rules = dialog.findChild<QGroupBox*>("ruleGroup")->findChildren<QRadioButton*>();
    QLineEdit* typed = &testing_support::roundsField(dialog);
    if (chance(15)) {
        note("options reset");
        QTest::mouseClick(dialog.findChild<QPushButton*>("reset"), Qt::LeftButton);
    }
    if (chance(60))
        sides.at(static_cast<qsizetype>(pick(2)))->click();  // does nothing while the side cannot be chosen
    if (chance(60))
        rules.at(static_cast<qsizetype>(pick(3)))->click();
    if (chance(70)) {
        const QString text = QString::fromUtf8(RoundsTexts.at(pick(RoundsTexts.size())));
        // A tab typed as a key would move the focus out of the field, so such a text is set
        // directly.
        if (text.contains('\t') || chance(50)) {
            typed->setText(text);
        } else {
            typed->clear();
            QTest::keyClicks(typed, text);  // typed key by key
        }
    }

    const auto answer = pick(100);
    // The tally is left alone, so check and checkSettled fail if a cancelled dialog changed
    // anything.
    if (answer < 20) {
        note("options cancelled");
        if (chance(50))
            QTest::mouseClick(dialog.findChild<QPushButton*>("cancel"), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    // OK, by button or Enter: what the dialog shows becomes the options.
    game::Options chosen = tally_.options;
    // Read from the buttons and not from the clicks made above, since a click on a disabled side
    // changes nothing and a reset may have changed several at once.
    chosen.playerMark = sides.at(0)->isChecked() ? Mark::Cross : Mark::Nought;
    // With no rule checked the match is endless, and its number of rounds is zero whatever the
    // field holds.
    chosen.rule = game::MatchRule::Endless;
    chosen.rounds = 0;
    const std::array ruleOf{game::MatchRule::TotalRounds, game::MatchRule::Lead, game::MatchRule::FirstTo};
    for (std::size_t i = 0; i < ruleOf.size(); ++i)
        if (rules.at(static_cast<qsizetype>(i))->isChecked())
            chosen.rule = ruleOf.at(i);
    bool accepted = true;
    if (chosen.rule != game::MatchRule::Endless) {
        const auto rounds = roundsTyped(typed->text());
        // The field matters only under a rule. A text that roundsTyped does not take must be
        // refused with a message.
        accepted = rounds.has_value();
        chosen.rounds = rounds.value_or(0);
    }
    if (trace_)
        std::fprintf(stderr, "soak: options shown: side %d rule %d rounds \"%s\"; in force: side %d rule %d rounds %d\n",
                     static_cast<int>(chosen.playerMark), static_cast<int>(chosen.rule), typed->text().toUtf8().constData(),
                     static_cast<int>(tally_.options.playerMark), static_cast<int>(tally_.options.rule), tally_.options.rounds);
    if (accepted) {
        note("options accepted");
        // Accepting the options already in force must not disturb the match, so the tally starts
        // anew only if something differs.
        if (chosen != tally_.options)
            newMatch(chosen);
    } else {
        note("bad rounds typed");
        expectedBox_ = Box::BadRounds;  // explained; the dialog stays open
    }
    // Enter presses the focused button, so after a click on "Сбросить" it
    // would press that one again: OK by mouse then.
    auto* ok = dialog.findChild<QPushButton*>("ok");
    auto* focused = qobject_cast<QPushButton*>(dialog.focusWidget());
    // Enter goes to the dialog only when OK or no button has the focus, and then in about half the
    // cases.
    if ((focused && focused != ok) || chance(50))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(&dialog, Qt::Key_Return);
}

void Soak::actOnPlayers(QWidget& dialog)
{
    if (tally_.revealPending && chance(15)) {
        note("tick in players");
        tick();
        return;
    }
    if (chance(8)) {
        probeThroughWindow();
        return;
    }
    const auto choices = dialog.findChildren<QRadioButton*>();
    // In one turn out of five the choice stays as it is, so that accepting an unchanged opponent
    // is tested too.
    if (chance(80))
        choices.at(static_cast<qsizetype>(pick(3)))->click();
    if (chance(20)) {
        note("players cancelled");
        if (chance(50))
            QTest::mouseClick(dialog.findChild<QPushButton*>("cancel"), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    note("opponent accepted");
    // Starts from the options in force: side, rule and rounds survive a change of opponent.
    game::Options chosen = tally_.options;
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            chosen.opponent = static_cast<game::Opponent>(i);
    // The same opponent leaves the running match alone; another one starts a new match and asks
    // for a look at the settings file.
    if (chosen != tally_.options)
        newMatch(chosen);
    if (chance(50))
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    else
        QTest::keyClick(&dialog, Qt::Key_Return);
}

}  // namespace soak
