#include "MainWindow.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "BoardView.h"
#include "Captions.h"
#include "Look.h"
#include "MainMenu.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "PlayersDialog.h"
#include "ScoreLine.h"
#include "SquareLabel.h"
#include "Stores.h"
#include "Wording.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <chrono>

namespace {

constexpr QSize ClientSize{288, 321};
constexpr QRect BoardGeometry{8, 8, 273, 273};
constexpr QRect ScoreGeometry{8, 296, 273, 25};
constexpr std::chrono::milliseconds RevealDelay{1000};

}  // namespace

MainWindow::MainWindow(game::RandomSource& random, ui::SettingsStore* settings,
                       ui::RecordsStore* records, QWidget* parent)
    : QMainWindow(parent), settings_(settings), records_(records), game_(*this, random)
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

    announcer_ = new Announcer(client);

    board_ = new BoardView(client);
    board_->setGeometry(BoardGeometry);
    connect(board_, &BoardView::squareChosen, this,
            [this](int row, int col) {
                game_.chooseSquare(row, col);
                updateCommands();
            });

    revealTimer_ = new QTimer(this);
    revealTimer_->setObjectName("revealTimer");
    revealTimer_->setInterval(RevealDelay);
    revealTimer_->setSingleShot(true);
    revealTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may be 50 ms off
    connect(revealTimer_, &QTimer::timeout, this, &MainWindow::revealDue);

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

    if (records_)
        game_.setRecords(records_->load());
    if (settings_)
        game_.applyOptions(settings_->load());
    scoreLine_->setText(Wording::scoreLine(game_.score()));
    updateCommands();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    look::centreOnScreen(*this);
}

void MainWindow::setOptionsDialog(OptionsDialog* dialog)
{
    optionsDialog_ = dialog;
}

bool MainWindow::boardLocked() const
{
    return board_->isLocked();
}

void MainWindow::revealDue()
{
    game_.revealComputerMark();
    updateCommands();
}

void MainWindow::startNewMatch()
{
    game_.newMatch();
    updateCommands();
}

void MainWindow::takeBackMove()
{
    game_.undo();
    updateCommands();
}

void MainWindow::showHint()
{
    game_.hint();
    updateCommands();
}

void MainWindow::readBoard()
{
    announce(Wording::boardReadout(board_->shownMarks(), game_.sideToMove()));
}

void MainWindow::updateCommands()
{
    menu_->undo().setEnabled(game_.canUndo());
    menu_->hint().setEnabled(game_.canHint());
}

void MainWindow::showRecords()
{
    const QString reset = tr("Reset");
    // Cancelling the question returns to the records.
    while (messages::choose(this, Wording::records(game_.records()), {Captions::ok(), reset}, 0, 0,
                            Captions::records()) == 1) {
        if (messages::confirm(this, tr("Reset all records? This cannot be undone."), reset)) {
            game_.resetRecords();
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
    messages::inform(
        this,
        tr("<p><b>Veltiro</b>, version %1</p>"
           "<p>Noughts and crosses on a 3 × 3 board. Put your mark in an empty square; whoever "
           "first lines up three of their marks in a row, a column or a diagonal wins the round. "
           "Moves alternate across the end of a round too, so the next round is opened by the "
           "side that did not make the last move.</p>"
           "<p>Keys: the digits 1–9 put your mark in a square laid out as on the numeric keypad "
           "(7 8 9 the top row, 1 2 3 the bottom one); the arrows choose a square, Enter or "
           "Space puts your mark in it.<br>"
           "Ctrl+N a new match, Ctrl+Z take back a move, Ctrl+H a hint, Ctrl+B the board read "
           "aloud, Ctrl+Q quit, F1 this help, F10 the menu.</p>")
            .arg(QApplication::applicationVersion()));
}

void MainWindow::applyOptions(const game::Options& options)
{
    const game::Options before = game_.options();
    const bool changed = options != before;
    const bool applied = game_.applyOptions(options);
    updateCommands();
    if (!applied || !changed)
        return;
    announce(Wording::opponents(options));
    if (options.rule != before.rule || options.rounds != before.rounds)
        announce(Wording::matchRule(options));
    if (settings_)
        settings_->save(options);
    reportStoreProblems();
}

void MainWindow::reportStoreProblems()
{
    updateCommands();  // a message may open while the game is mid-turn
    QStringList problems;
    if (settings_)
        problems << settings_->take();
    if (records_)
        problems << records_->take();
    for (const QString& problem : problems)
        messages::inform(this, problem);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    look::centreOnScreen(*this);  // now that the menu bar has its height
    // Problems found while loading are told once the window is there.
    QTimer::singleShot(0, this, &MainWindow::reportStoreProblems);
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

SquareLabel& MainWindow::square(int row, int col) const
{
    return board_->square(row, col);
}

void MainWindow::markPlaced(game::Square at, game::Mark mark, game::Side by)
{
    square(at.row, at.col).setMark(mark);
    announceMark(at, mark, by);
}

void MainWindow::roundWon(const game::RoundWon& won)
{
    for (const game::Square s : won.line)
        look::setColour(square(s.row, s.col), QPalette::WindowText, look::Red);
    const QString scoreLine = Wording::scoreLine(won.score);
    scoreLine_->setText(scoreLine);
    updateCommands();
    announceMarkLeftUnread();  // the message takes the focus
    announce(scoreLine);
    announcer_->flush();  // before the message, which the screen reader reads next
    messages::inform(this, Wording::roundWon(won));
}

void MainWindow::roundDrawn(const game::Score& score)
{
    announceMarkLeftUnread();  // the board empties at once
    announce(Wording::roundDrawn(score));
}

void MainWindow::boardCleared()
{
    board_->clear();
}

void MainWindow::matchOver(const game::MatchOver& over)
{
    updateCommands();
    announcer_->flush();  // a drawn last round is heard before the result
    messages::inform(this, Wording::matchOver(over));
}

void MainWindow::matchStarted(const game::Score& score)
{
    scoreLine_->setText(Wording::scoreLine(score));
    announce(Wording::matchStarted());
}

void MainWindow::setBoardLocked(bool locked)
{
    board_->setLocked(locked);
}

void MainWindow::setRevealDelay(bool running)
{
    if (running)
        revealTimer_->start();
    else
        revealTimer_->stop();
    board_->setBusy(running);
}

void MainWindow::recordsChanged(const game::Records& records)
{
    if (!records_)
        return;
    // Other copies of the game may have added to the file: carry on from it.
    if (records_->save(records))
        game_.setRecords(records_->kept());
    reportStoreProblems();
}

void MainWindow::recordsReset()
{
    if (!records_)
        return;
    // Carries on from the file: empty, or as it was if it could not be written.
    records_->reset();
    game_.setRecords(records_->kept());
    reportStoreProblems();
}

void MainWindow::marksTakenBack(const std::vector<game::TakenBack>& marks)
{
    for (const game::TakenBack& taken : marks)
        square(taken.square.row, taken.square.col).setMark(game::Mark::None);
    announce(Wording::movesTakenBack());
}

void MainWindow::hintGiven(game::Square at, game::Mark mark)
{
    board_->showHint(at, mark);
    announce(Wording::hint(at));
}

void MainWindow::announce(const QString& text)
{
    announcer_->say(text);
}

void MainWindow::announceMark(game::Square at, game::Mark mark, game::Side by)
{
    if (by == game::Side::Computer) {
        announce(Wording::markAt(at, mark));
        return;
    }
    // A person knows where they put their mark: the mark confirms the move.
    // A digit key moves the focus onto the square it fills, and the screen
    // reader reads the square with its new mark then.
    if (board_->squareFocusedByKey() != &square(at.row, at.col))
        announce(Wording::markName(mark));
}

void MainWindow::announceMarkLeftUnread()
{
    // When the round ends with the move, the screen reader reads the square
    // the focus moved to empty, or not at all behind a message.
    if (const SquareLabel* focused = board_->squareFocusedByKey())
        announce(Wording::markName(focused->mark()));
}
