/*
 * Runs the board window around one game object. Input enters through hand, which runs it on the
 * game; what the game reports comes back through the GameView overrides, which update the board,
 * score label, status line and speech. hand then has settle pass whatever the game waits for to
 * answer, which stores records at once or opens a message whose closing leads to acknowledge and
 * settle again. play has to come before any input, because game_ is null until then. An invisible
 * window is taken as the game ending, so answer opens no message and hideEvent settles what is
 * left.
 */
#include "MainWindow.h"

#include "AboutBox.h"
#include "Announcer.h"
#include "BoardSpeech.h"
#include "BoardView.h"
#include "Captions.h"
#include "HelpWindow.h"
#include "Look.h"
#include "MainMenu.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "PlayersDialog.h"
#include "RevealDelay.h"
#include "ScoreLine.h"
#include "SquareLabel.h"
#include "StatusLine.h"
#include "Wording.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTimer>

namespace {

// The score ends exactly at the client's lower edge (296 + 25 = 321) and the board ends at 281,
// which leaves 15 pixels between them. Changing one of these sizes means checking the other two.
constexpr QSize ClientSize{288, 321};
constexpr QRect BoardGeometry{8, 8, 273, 273};
constexpr QRect ScoreGeometry{8, 296, 273, 25};

}  // namespace

// Builds the widgets but connects no input; play does that once there is a game. The order
// matters: StatusLine is given the score label, and BoardSpeech the announcer and the board, so
// those have to exist first.
MainWindow::MainWindow(store::SettingsStore* settings, store::RecordsStore* records, QWidget* parent)
    : QMainWindow(parent), stores_(settings, records)
{
    setWindowTitle(Captions::mainWindowTitle());
    setAccessibleName(Captions::mainWindowSpokenTitle());
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button are asked for.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    // A plain child widget does not paint its palette's Window colour unless this is set, and the
    // black below would not show.
    client->setAutoFillBackground(true);
    look::setColour(*client, QPalette::Window, look::Black);
    setCentralWidget(client);

    scoreLine_ = new ScoreLine(client);
    scoreLine_->setObjectName("scoreLine");
    scoreLine_->setGeometry(ScoreGeometry);
    scoreLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scoreLine_->setFont(look::scoreFont());
    look::setColour(*scoreLine_, QPalette::WindowText, look::Green);
    statusLine_ = new StatusLine(*scoreLine_);

    auto* announcer = new Announcer(client);

    board_ = new BoardView(client);
    board_->setGeometry(BoardGeometry);
    speech_ = std::make_unique<BoardSpeech>(*announcer, *board_);
    revealDelay_ = new RevealDelay(this);
    menu_ = new MainMenu(*this);

    // The layout keeps the window at its size hint: the player cannot resize it, and it follows
    // when its contents need more or less height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    look::centreOnScreen(*this);
}

// Defaulted here because the header only declares BoardSpeech, and unique_ptr needs the full type
// to delete it. Members go before the base class deletes the child widgets, so speech_ is gone
// before the board and announcer it was given.
MainWindow::~MainWindow() = default;

void MainWindow::play(game::Game& game)
{
    game_ = &game;
    // Applied directly rather than through applyOptions, so that options just read are neither
    // spoken nor saved again.
    if (const auto keptOptions = stores_.loadOptions())
        game_->applyOptions(*keptOptions);
    if (const auto shown = stores_.statusLineShown()) {
        // setChecked emits toggled, not triggered, so showStatusLine does not run and the value
        // just read is not written back. That is why the next line applies it by hand.
        menu_->statusLine().setChecked(*shown);
        statusLine_->showInWindow(*shown);
    }
    scoreLine_->setText(Wording::scoreLine(game_->score()));
    updateCommands();

    connect(board_, &BoardView::squareChosen, this,
            [this](game::Square square) { hand([&] { game_->chooseSquare(square); }); });
    connect(revealDelay_, &RevealDelay::due, this,
            [this] { hand([this] { game_->revealComputerMark(); }); });
    connect(&menu_->newMatch(), &QAction::triggered, this, &MainWindow::startNewMatch);
    connect(&menu_->undo(), &QAction::triggered, this, &MainWindow::takeBackMove);
    connect(&menu_->hint(), &QAction::triggered, this, &MainWindow::showHint);
    connect(&menu_->readBoard(), &QAction::triggered, this, &MainWindow::readBoard);
    connect(&menu_->records(), &QAction::triggered, this, &MainWindow::showRecords);
    connect(&menu_->quit(), &QAction::triggered, this, &QWidget::close);
    connect(&menu_->settings(), &QAction::triggered, this, &MainWindow::editSettings);
    connect(&menu_->players(), &QAction::triggered, this, &MainWindow::chooseOpponent);
    connect(&menu_->howToPlay(), &QAction::triggered, this, &MainWindow::showHelp);
    connect(&menu_->about(), &QAction::triggered, this, &MainWindow::showAbout);
    connect(&menu_->statusLine(), &QAction::triggered, this, &MainWindow::showStatusLine);
}

// Stops listening to the former dialog but does not delete it. Null is accepted, and editSettings
// then builds a dialog when one is needed.
void MainWindow::setOptionsDialog(OptionsDialog* dialog)
{
    if (optionsDialog_)
        disconnect(optionsDialog_, nullptr, this, nullptr);
    optionsDialog_ = dialog;
    if (optionsDialog_)
        connect(optionsDialog_, &OptionsDialog::chosen, this, &MainWindow::applyOptions);
}

template <typename Input>
void MainWindow::hand(Input input)
{
    statusLine_->inputArrives();
    // Noted before the input runs: if the game was already waiting, its message is already open,
    // and settling again would open a second one.
    const bool waiting = game_->awaiting().has_value();
    input();
    if (!waiting)
        settle();
    updateCommands();
}

// The callback's result tells whether the matter was dealt with on the spot (true) or an open
// message will acknowledge it later (false).
void MainWindow::settle()
{
    game::settle(*game_, [this](const game::Awaited& awaited) { return answer(awaited); });
    updateCommands();  // once play goes on, or while a message is open
}

bool MainWindow::answer(const game::Awaited& awaited)
{
    updateCommands();  // before a message opens
    const bool ending = !isVisible();
    if (const auto* keep = std::get_if<game::RecordsToKeep>(&awaited)) {
        stores_.keepRecords(keep->change);
        // What could not be kept is told before play goes on.
        const QStringList problems = stores_.takeProblems();
        if (problems.isEmpty() || ending)
            return true;
        // The lambda copies awaited, because the message can close long after this call and its
        // reference have ended.
        messages::inform(this, problems, [this, awaited] { acknowledge(awaited); });
        return false;
    }
    if (ending)
        return true;
    // Records were handled above, so what is not a won round must be a match's end. Another kind
    // added to Awaited needs its own branch here, or std::get throws.
    const auto* won = std::get_if<game::RoundWon>(&awaited);
    const QString message =
        won ? Wording::roundWon(*won) : Wording::matchOver(std::get<game::MatchOver>(awaited));
    // A won round's message keeps clear of its line and the score.
    messages::inform(this, message, won ? boardAndScore() : QRect(),
                     [this, awaited] { acknowledge(awaited); });
    return false;
}

// Calls settle itself instead of going through hand: the game is still waiting when this starts,
// so hand would skip settling and a further matter, such as the match's end after its last round,
// would stay unanswered.
void MainWindow::acknowledge(const game::Awaited& awaited)
{
    game_->acknowledge(awaited);
    settle();
}

void MainWindow::startNewMatch()
{
    hand([this] { game_->newMatch(); });
}

void MainWindow::takeBackMove()
{
    hand([this] { game_->undo(); });
}

void MainWindow::showHint()
{
    hand([this] { game_->hint(); });
}

// Bypasses hand because it only reads, so it also works while the game waits for a message to be
// closed.
void MainWindow::readBoard()
{
    speech_->say(Wording::boardReadout(board_->shownMarks(), game_->sideToMove()));
    statusLine_->boardReadOut(board_->shownMarks());
}

void MainWindow::updateCommands()
{
    const game::Commands commands = game_->commands();
    menu_->undo().setEnabled(commands.undo);
    menu_->hint().setEnabled(commands.hint);
    statusLine_->showPlay(*game_);
}

// Joins the two rectangles in client coordinates, then moves the result to the screen. With the
// score at its designed place this gives 273 by 313 pixels, from 8,8 to the client's lower edge.
QRect MainWindow::boardAndScore() const
{
    const QRect area = board_->geometry().united({scoreLine_->pos(), ScoreGeometry.size()});
    return {centralWidget()->mapToGlobal(area.topLeft()), area.size()};
}

void MainWindow::showStatusLine(bool shown)
{
    statusLine_->showInWindow(shown);
    stores_.saveStatusLine(shown);
    messages::inform(this, stores_.takeProblems());
}

void MainWindow::showRecords()
{
    // What the database holds as the box opens, the rounds other copies
    // played included (and, after a cancelled reset, any round ended while
    // the question was open).
    const game::Records shown = stores_.records();
    // The records open from the callback, so storage problems are told first. shown is copied
    // because the callback may run after this method returns.
    messages::inform(this, stores_.takeProblems(), [this, shown] { offerRecords(shown); });
}

void MainWindow::offerRecords(const game::Records& shown)
{
    const QString reset = tr("Reset");
    const auto chosen = [this, reset](int button) {
        // The index follows the button list given to choose below: 0 is OK, 1 is Reset. Reordering
        // that list would change what this test means.
        if (button != 1)
            return;
        messages::confirm(this, tr("Reset all records? This cannot be undone."), reset, [this](bool yes) {
            if (!yes) {
                showRecords();  // cancelling the question returns to the records
                return;
            }
            stores_.resetRecords();
            messages::inform(this, stores_.takeProblems());
            updateCommands();
        });
    };
    messages::choose(this, Wording::records(shown), {Captions::ok(), reset}, 0, 0, chosen, Captions::records());
}

void MainWindow::editSettings()
{
    // Built when first asked for, not at start, and kept from then on.
    if (!optionsDialog_)
        setOptionsDialog(new OptionsDialog(this));
    optionsDialog_->ask(game_->options());
}

void MainWindow::chooseOpponent()
{
    auto* players = new PlayersDialog(this);
    players->setAttribute(Qt::WA_DeleteOnClose);
    // The options are read when the choice arrives and only the opponent is replaced, so the rule
    // and the number of rounds stay as they are in the game.
    connect(players, &PlayersDialog::chosen, this, [this](game::Opponent opponent) {
        game::Options options = game_->options();
        options.opponent = opponent;
        applyOptions(options);
    });
    players->ask(game_->options().opponent);
}

void MainWindow::showHelp()
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->showOrRaise();
}

void MainWindow::showAbout()
{
    auto* about = new AboutBox(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();  // over this window only, and no event loop of its own
}

// Both dialogs end here. Options the game refuses are neither spoken nor saved, and the same holds
// for options equal to the current ones. A change of opponent alone speaks one sentence; a change
// of rounds, say from 3 to 5, also speaks the match rule.
void MainWindow::applyOptions(const game::Options& options)
{
    // A copy taken before the game changes, needed for the comparisons after hand.
    const game::Options before = game_->options();
    const bool changed = options != before;
    bool applied = false;
    hand([&] { applied = game_->applyOptions(options); });
    if (!applied || !changed)
        return;
    speech_->say(Wording::opponents(options));
    if (options.rule != before.rule || options.rounds != before.rounds)
        speech_->say(Wording::matchRule(options));
    stores_.saveOptions(options);
    messages::inform(this, stores_.takeProblems());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    look::centreOnScreen(*this);  // now that the menu bar has its height
    // Problems found while loading are told once the window is there.
    QTimer::singleShot(0, this, [this] { messages::inform(this, stores_.takeProblems()); });
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // A minimised window still counts as visible in Qt, so only a real hide gets past this test.
    if (isVisible() || !game_)
        return;  // minimised, or never played
    // Closed: the game is ending (the player, the session's end, a quit).
    // What is open over the window closes as by Escape, no message opens any
    // more (Messages.h), and what the game waits for is answered at once.
    QList<QPointer<QDialog>> shown;
    // Collected first and held by QPointer, because rejecting one dialog can close or delete
    // others; the second loop therefore checks each again.
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->isVisible())
            shown << dialog;
    for (const QPointer<QDialog>& dialog : shown)
        if (dialog && dialog->isVisible())
            dialog->reject();
    settle();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager's frame is known only once the window is mapped:
    // centre the whole frame then, once.
    if (!frameCentred_ && isVisible() && frameGeometry().size() != size()) {
        // Set before centring, since that moves the window and can bring another move event here.
        frameCentred_ = true;
        look::centreOnScreen(*this);
    }
}

SquareLabel& MainWindow::square(game::Square at) const
{
    return board_->square(at);
}

void MainWindow::markPlaced(game::Square at, game::Mark mark, game::Side by)
{
    square(at).setMark(mark);
    // The computer's mark stands out until the player's next one.
    board_->setLastMark(by == game::Side::Computer ? std::optional(at) : std::nullopt);
    statusLine_->markPlaced();
    speech_->markPlaced(at, mark, by);
}

void MainWindow::squareRefused(game::Square, game::Refusal why)
{
    statusLine_->squareRefused(why);
}

void MainWindow::roundWon(const game::RoundWon& won)
{
    // Only the winning squares' mark colour changes; the marks themselves stay.
    for (const game::Square s : won.line)
        look::setColour(square(s), QPalette::WindowText, look::Red);
    const QString scoreLine = Wording::scoreLine(won.score);
    scoreLine_->setText(scoreLine);
    statusLine_->roundEnded(won.mark);
    speech_->markLeftUnread();  // the message takes the focus
    speech_->say(scoreLine);
    speech_->flush();  // before the message, which the screen reader reads next
}

// Opens no message, as answer has no case for a draw, so the speech is not flushed here.
void MainWindow::roundDrawn(const game::Score& score)
{
    speech_->markLeftUnread();  // the board empties at once
    speech_->say(Wording::roundDrawn(score));
    statusLine_->roundEnded(game::Mark::None);  // the sign that stays
}

void MainWindow::boardCleared()
{
    board_->clear();
}

// Only speech is handled here; the result's message is opened by answer when the game waits for
// it.
void MainWindow::matchOver(const game::MatchOver&)
{
    speech_->flush();  // a drawn last round is heard before the result
}

void MainWindow::matchStarted(const game::Score& score)
{
    scoreLine_->setText(Wording::scoreLine(score));
    statusLine_->matchStarted();
    speech_->say(Wording::matchStarted());
}

// The game starts and stops the delay through this call. When it runs out, due reveals the
// computer's mark through hand, like any other input.
void MainWindow::setRevealDelay(bool running)
{
    revealDelay_->setRunning(running);
    board_->setBusy(running);
}

// One sentence is spoken however many marks are removed.
void MainWindow::marksTakenBack(const std::vector<game::TakenBack>& marks)
{
    for (const game::TakenBack& taken : marks)
        square(taken.square).setMark(game::Mark::None);
    speech_->say(Wording::movesTakenBack());
}

void MainWindow::hintGiven(game::Square at, game::Mark mark)
{
    board_->showHint(at, mark);
    speech_->say(Wording::hint(at));
}
