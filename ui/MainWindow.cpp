#include "MainWindow.h"

#include "AboutText.h"
#include "Accessibility.h"
#include "Announcer.h"
#include "BoardSpeech.h"
#include "BoardView.h"
#include "Captions.h"
#include "Look.h"
#include "MainMenu.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "PlayersDialog.h"
#include "RevealDelay.h"
#include "ScoreLine.h"
#include "SquareLabel.h"
#include "Wording.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {

constexpr QSize ClientSize{288, 321};
constexpr QRect BoardGeometry{8, 8, 273, 273};
constexpr QRect ScoreGeometry{8, 296, 273, 25};

}  // namespace

MainWindow::MainWindow(game::RandomSource& random, store::SettingsStore* settings,
                       store::RecordsStore* records, QWidget* parent)
    : QMainWindow(parent), stores_(*this, settings, records), game_(*this, random)
{
    ui::installAccessibleInterfaces();  // before the widgets are made
    setWindowTitle(Captions::mainWindowTitle());
    setAccessibleName(Captions::mainWindowSpokenTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    client->setAutoFillBackground(true);
    look::setColour(*client, QPalette::Window, look::Black);
    setCentralWidget(client);

    scoreLine_ = new ScoreLine(client);
    scoreLine_->setObjectName("scoreLine");
    scoreLine_->setGeometry(ScoreGeometry);
    scoreLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scoreLine_->setFont(look::scoreFont());
    look::setColour(*scoreLine_, QPalette::WindowText, look::Green);

    auto* announcer = new Announcer(client);

    board_ = new BoardView(client);
    board_->setGeometry(BoardGeometry);
    speech_ = std::make_unique<BoardSpeech>(*announcer, *board_);
    connect(board_, &BoardView::squareChosen, this,
            [this](game::Square square) { play([&] { game_.chooseSquare(square); }); });

    revealDelay_ = new RevealDelay(this);
    connect(revealDelay_, &RevealDelay::due, this,
            [this] { play([this] { game_.revealComputerMark(); }); });

    menu_ = new MainMenu(*this);
    connect(&menu_->newMatch(), &QAction::triggered, this, &MainWindow::startNewMatch);
    connect(&menu_->undo(), &QAction::triggered, this, &MainWindow::takeBackMove);
    connect(&menu_->hint(), &QAction::triggered, this, &MainWindow::showHint);
    connect(&menu_->readBoard(), &QAction::triggered, this, &MainWindow::readBoard);
    connect(&menu_->records(), &QAction::triggered, this, &MainWindow::showRecords);
    connect(&menu_->quit(), &QAction::triggered, this, &QWidget::close);
    connect(&menu_->settings(), &QAction::triggered, this, &MainWindow::editSettings);
    connect(&menu_->players(), &QAction::triggered, this, &MainWindow::chooseOpponent);
    connect(&menu_->about(), &QAction::triggered, this, &MainWindow::showAbout);

    if (const auto keptOptions = stores_.loadOptions())
        game_.applyOptions(*keptOptions);
    scoreLine_->setText(Wording::scoreLine(game_.score()));
    updateCommands();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    look::centreOnScreen(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::setOptionsDialog(OptionsDialog* dialog)
{
    optionsDialog_ = dialog;
}

template <typename Input>
void MainWindow::play(Input input)
{
    input();
    settle();
}

void MainWindow::settle()
{
    if (settling_)
        return;
    settling_ = true;
    for (;;) {
        updateCommands();  // before a message opens, and once play goes on
        switch (game_.awaiting()) {
        case game::Awaiting::Nothing:
            settling_ = false;
            return;
        case game::Awaiting::RoundWonSeen:
        case game::Awaiting::MatchOverSeen:
            messages::inform(this, message_);
            break;
        case game::Awaiting::RecordsKept:
            keepRecords();
            break;
        }
        game_.seen();
    }
}

void MainWindow::keepRecords()
{
    stores_.keepRecords(game_.state().recordsToKeep);
    stores_.tellProblems();
}

void MainWindow::startNewMatch()
{
    play([this] { game_.newMatch(); });
}

void MainWindow::takeBackMove()
{
    play([this] { game_.undo(); });
}

void MainWindow::showHint()
{
    play([this] { game_.hint(); });
}

void MainWindow::readBoard()
{
    speech_->say(Wording::boardReadout(board_->shownMarks(), game_.sideToMove()));
}

void MainWindow::updateCommands()
{
    const game::Commands commands = game_.commands();
    menu_->undo().setEnabled(commands.undo);
    menu_->hint().setEnabled(commands.hint);
}

void MainWindow::showRecords()
{
    const QString reset = tr("Reset");
    // Cancelling the question returns to the records.
    for (;;) {
        // What the database holds as the box opens, the rounds other copies
        // played included (and any round ended while the question was open).
        const game::Records shown = stores_.records();
        stores_.tellProblems();
        if (messages::choose(this, Wording::records(shown), {Captions::ok(), reset}, 0, 0, Captions::records()) != 1)
            return;
        if (messages::confirm(this, tr("Reset all records? This cannot be undone."), reset)) {
            stores_.resetRecords();
            stores_.tellProblems();
            updateCommands();
            return;
        }
        if (!isVisible())
            return;  // the game is closing: the question was closed with it
    }
}

void MainWindow::editSettings()
{
    if (!optionsDialog_)
        return;
    if (const auto chosen = optionsDialog_->ask(game_.options()))
        applyOptions(*chosen);
}

void MainWindow::chooseOpponent()
{
    PlayersDialog players(this);
    if (const auto opponent = players.ask(game_.options().opponent)) {
        game::Options options = game_.options();
        options.opponent = *opponent;
        applyOptions(options);
    }
}

void MainWindow::showAbout()
{
    messages::inform(this, about::text());
}

void MainWindow::applyOptions(const game::Options& options)
{
    const game::Options before = game_.options();
    const bool changed = options != before;
    bool applied = false;
    play([&] { applied = game_.applyOptions(options); });
    if (!applied || !changed)
        return;
    speech_->say(Wording::opponents(options));
    if (options.rule != before.rule || options.rounds != before.rounds)
        speech_->say(Wording::matchRule(options));
    stores_.saveOptions(options);
    stores_.tellProblems();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    look::centreOnScreen(*this);  // now that the menu bar has its height
    // Problems found while loading are told once the window is there.
    QTimer::singleShot(0, this, [this] { stores_.tellProblems(); });
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager's frame is known only once the window is mapped:
    // centre the whole frame then, once.
    if (!frameCentred_ && isVisible() && frameGeometry().size() != size()) {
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
    speech_->markPlaced(at, mark, by);
}

void MainWindow::roundWon(const game::RoundWon& won)
{
    for (const game::Square s : won.line)
        look::setColour(square(s), QPalette::WindowText, look::Red);
    const QString scoreLine = Wording::scoreLine(won.score);
    scoreLine_->setText(scoreLine);
    speech_->markLeftUnread();  // the message takes the focus
    speech_->say(scoreLine);
    speech_->flush();  // before the message, which the screen reader reads next
    message_ = Wording::roundWon(won);
}

void MainWindow::roundDrawn(const game::Score& score)
{
    speech_->markLeftUnread();  // the board empties at once
    speech_->say(Wording::roundDrawn(score));
}

void MainWindow::boardCleared()
{
    board_->clear();
}

void MainWindow::matchOver(const game::MatchOver& over)
{
    speech_->flush();  // a drawn last round is heard before the result
    message_ = Wording::matchOver(over);
}

void MainWindow::matchStarted(const game::Score& score)
{
    scoreLine_->setText(Wording::scoreLine(score));
    speech_->say(Wording::matchStarted());
}

void MainWindow::setRevealDelay(bool running)
{
    revealDelay_->setRunning(running);
    board_->setBusy(running);
}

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
