#include "MainWindow.h"

#include "BoardView.h"
#include "Captions.h"
#include "Look.h"
#include "MainMenu.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "PlayersDialog.h"
#include "SquareLabel.h"
#include "Stores.h"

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
    setWindowTitle(captions::text(captions::MainCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    client->setAutoFillBackground(true);
    look::setColour(*client, QPalette::Window, look::Black);
    setCentralWidget(client);

    scoreLine_ = new QLabel(client);
    scoreLine_->setObjectName("scoreLine");
    scoreLine_->setGeometry(ScoreGeometry);
    scoreLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scoreLine_->setFont(look::scoreFont());
    look::setColour(*scoreLine_, QPalette::WindowText, look::Green);

    board_ = new BoardView(client);
    board_->setGeometry(BoardGeometry);
    connect(board_, &BoardView::squareChosen, this,
            [this](int row, int col) { game_.chooseSquare(row, col); });

    revealTimer_ = new QTimer(this);
    revealTimer_->setObjectName("revealTimer");
    revealTimer_->setInterval(RevealDelay);
    revealTimer_->setSingleShot(true);
    revealTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may be 50 ms off
    connect(revealTimer_, &QTimer::timeout, this, &MainWindow::revealDue);

    menu_ = new MainMenu(*this);
    connect(&menu_->newMatch(), &QAction::triggered, this, &MainWindow::startNewMatch);
    connect(&menu_->records(), &QAction::triggered, this, &MainWindow::showRecords);
    connect(&menu_->quit(), &QAction::triggered, this, &QWidget::close);
    connect(&menu_->settings(), &QAction::triggered, this, &MainWindow::editSettings);
    connect(&menu_->players(), &QAction::triggered, this, &MainWindow::chooseOpponent);
    connect(&menu_->about(), &QAction::triggered, this, &MainWindow::showAbout);

    if (records_)
        game_.setRecords(records_->load());
    if (settings_)
        game_.applyOptions(settings_->load());
    scoreLine_->setText(QString::fromStdString(game_.currentScoreLine()));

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
}

void MainWindow::startNewMatch()
{
    game_.newMatch();
}

void MainWindow::showRecords()
{
    const int chosen = messages::choose(
        this, captions::recordsText(game_.records()),
        {captions::text(captions::Ok), captions::text(captions::RecordsReset)}, 0, 0);
    if (chosen == 1 && messages::confirm(this, captions::text(captions::RecordsResetQuestion),
                                         captions::text(captions::RecordsReset)))
        game_.resetRecords();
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
    messages::inform(this, captions::aboutText(QApplication::applicationVersion()));
}

void MainWindow::applyOptions(const game::Options& options)
{
    const bool changed = options != game_.options();
    if (!game_.applyOptions(options) || !changed)
        return;
    if (settings_)
        settings_->save(options);
    reportStoreProblems();
}

void MainWindow::reportStoreProblems()
{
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

void MainWindow::setCellCaption(int row, int col, const std::string& caption)
{
    square(row, col).setText(QString::fromStdString(caption));
}

void MainWindow::setCellColour(int row, int col, game::MarkColour colour)
{
    look::setColour(square(row, col), QPalette::WindowText,
                    colour == game::MarkColour::Red ? look::Red : look::WindowText);
}

void MainWindow::setScoreLine(const std::string& line)
{
    scoreLine_->setText(QString::fromStdString(line));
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
}

void MainWindow::showMessage(const std::string& text)
{
    messages::inform(this, QString::fromStdString(text));
}

void MainWindow::keepRecords(const game::Records& records)
{
    if (!records_)
        return;
    // Other copies of the game may have added to the file: carry on from it.
    if (records_->save(records))
        game_.setRecords(records_->kept());
    reportStoreProblems();
}
