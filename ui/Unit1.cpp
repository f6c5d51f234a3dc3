/*
 * Joins the game logic in game_ to the main window's widgets, dialogs and stores. Clicks and
 * chosen squares meet in choose(), which passes them to game_; the game works back on the window
 * through setters such as setCellCaption(), setBoardLocked() and setRevealDelay(). Changed options
 * go through applyOptions(), records through keepRecords(), and both then show what the stores
 * could not do. The stores may be null, and then nothing is loaded or saved.
 */
#include "Unit1.h"

#include "BoardView.h"
#include "Captions.h"
#include "CellLabel.h"
#include "Look.h"
#include "Messages.h"
#include "Players.h"
#include "Stores.h"
#include "Unit2.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include <chrono>

namespace {

// The parts below fit this size: the board ends at 8 + 273 = 281 both ways, and the score line at
// 296 + 25 = 321, the bottom edge. Change them together.
constexpr QSize ClientSize{288, 321};
constexpr QRect BoardGeometry{8, 8, 273, 273};
constexpr QRect ScoreGeometry{8, 296, 273, 25};
constexpr std::chrono::milliseconds RevealDelay{1000};

// The platform's keys for a standard command, or `fallback` where the
// platform has none (there is no standard quit key on some).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

}  // namespace

// game_ receives this window before any widget exists, so nothing may make it call back until the
// label, the board and the timer are built.
TForm1::TForm1(game::RandomSource& random, ui::SettingsStore* settings,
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

    count = new QLabel(client);
    count->setObjectName("count");
    count->setGeometry(ScoreGeometry);
    count->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    count->setFont(look::scoreFont());
    look::setColour(*count, QPalette::WindowText, look::Green);

    buildBoard(*client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(RevealDelay);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);  // a coarse timer may be 50 ms off
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    buildMenu();

    // Loaded only now because the setters open to the game use the label, the board and the timer.
    // Problems met here wait in the stores until showEvent() has them told.
    if (records_)
        game_.setRecords(records_->load());
    if (settings_)
        game_.apply(settings_->load());
    count->setText(QString::fromStdString(game_.currentScoreLine()));

    // Ties the window to its layout's size hint, so the fixed client area and the menu bar decide
    // its size and the player cannot change it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    look::centreOnScreen(*this);
}

void TForm1::buildBoard(QWidget& client)
{
    Panel1 = new BoardView(&client);
    Panel1->setGeometry(BoardGeometry);
    l11 = &Panel1->cell(1, 1);
    l12 = &Panel1->cell(1, 2);
    l13 = &Panel1->cell(1, 3);
    l21 = &Panel1->cell(2, 1);
    l22 = &Panel1->cell(2, 2);
    l23 = &Panel1->cell(2, 3);
    l31 = &Panel1->cell(3, 1);
    l32 = &Panel1->cell(3, 2);
    l33 = &Panel1->cell(3, 3);
    // Each label is paired with a handler that names its own row and column, counted from 1. A
    // wrong pair would play another square than the one clicked.
    const std::array<std::pair<CellLabel*, void (TForm1::*)()>, 9> clicks{{
        {l11, &TForm1::l11Click}, {l12, &TForm1::l12Click}, {l13, &TForm1::l13Click},
        {l21, &TForm1::l21Click}, {l22, &TForm1::l22Click}, {l23, &TForm1::l23Click},
        {l31, &TForm1::l31Click}, {l32, &TForm1::l32Click}, {l33, &TForm1::l33Click},
    }};
    for (const auto& [label, click] : clicks)
        connect(label, &CellLabel::clicked, this, click);
    // This signal brings its own row and column, so it goes straight to choose() and needs no
    // handler for each square.
    connect(Panel1, &BoardView::squareChosen, this, &TForm1::choose);
}

void TForm1::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    const auto menu = [this](const char* name, std::string_view caption) {
        QMenu* item = MainMenu1->addMenu(captions::text(caption));
        item->setObjectName(name);
        // The menu and its action are separate objects; both get the name, so either can be found
        // by it.
        item->menuAction()->setObjectName(name);
        return item;
    };
    // The handlers take no arguments: connect() drops the checked flag that triggered() carries.
    // Without keys the list is empty and the action has no shortcut.
    const auto action = [this](QMenu* under, const char* name, std::string_view caption,
                               void (TForm1::*handler)(), const QList<QKeySequence>& keys = {}) {
        QAction* item = under->addAction(captions::text(caption));
        item->setObjectName(name);
        item->setShortcuts(keys);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };

    A1 = menu("A1", captions::MenuGame);
    N1 = action(A1, "N1", captions::MenuNew, &TForm1::N1Click,
                standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    N2 = action(A1, "N2", captions::MenuRecords, &TForm1::N2Click);
    N3 = action(A1, "N3", captions::MenuExit, &TForm1::N3Click,
                standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    N4 = menu("N4", captions::MenuOptions);
    N5 = action(N4, "N5", captions::MenuSettings, &TForm1::N5Click);
    N6 = action(N4, "N6", captions::MenuPlayers, &TForm1::N6Click);
    N7 = menu("N7", captions::MenuHelp);
    N8 = action(N7, "N8", captions::MenuAbout, &TForm1::N8Click,
                standardKeys(QKeySequence::HelpContents, Qt::Key_F1));

    // F10 opens the menu bar, as in other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this, [this] {
        MainMenu1->setFocus(Qt::ShortcutFocusReason);
        MainMenu1->setActiveAction(A1->menuAction());
    });
}

// Only the pointer is kept and N5Click() uses it later, so the dialog must live as long as it can
// be asked. With null, that menu entry does nothing.
void TForm1::setOptions(TOptions* options)
{
    options_ = options;
}

bool TForm1::boardLocked() const
{
    return Panel1->isLocked();
}

void TForm1::choose(int row, int col)
{
    game_.cellClick(row, col);
}

void TForm1::l11Click() { choose(1, 1); }
void TForm1::l12Click() { choose(1, 2); }
void TForm1::l13Click() { choose(1, 3); }
void TForm1::l21Click() { choose(2, 1); }
void TForm1::l22Click() { choose(2, 2); }
void TForm1::l23Click() { choose(2, 3); }
void TForm1::l31Click() { choose(3, 1); }
void TForm1::l32Click() { choose(3, 2); }
void TForm1::l33Click() { choose(3, 3); }

void TForm1::Timer1Timer()
{
    game_.Timer1Timer();
}

void TForm1::N1Click()
{
    game_.newMatch();
}

void TForm1::N2Click()
{
    // The result is the index of the chosen button: 0 is Ok, 1 is the reset, which needs a second
    // confirmation before the records are cleared.
    const int chosen = messages::choose(
        this, captions::recordsText(game_.records()),
        {captions::text(captions::Ok), captions::text(captions::RecordsReset)}, 0, 0);
    if (chosen == 1 && messages::confirm(this, captions::text(captions::RecordsResetQuestion),
                                         captions::text(captions::RecordsReset)))
        game_.resetRecords();
}

void TForm1::N3Click()
{
    close();
}

void TForm1::N5Click()
{
    if (!options_)
        return;
    // An empty answer means nothing was chosen, and the current options stay.
    if (const auto chosen = options_->ask(game_.options()))
        applyOptions(*chosen);
}

void TForm1::N6Click()
{
    TPlayers players(this);
    if (const auto opponent = players.ask(game_.options().opponent)) {
        // Starts from a copy of the current options, so that only the opponent changes and the
        // other choices are kept.
        game::Options options = game_.options();
        options.opponent = *opponent;
        applyOptions(options);
    }
}

void TForm1::N8Click()
{
    messages::inform(this, captions::aboutText(QApplication::applicationVersion()));
}

void TForm1::applyOptions(const game::Options& options)
{
    // Compared before apply(), after which game_.options() may already equal the new ones and no
    // change would be seen.
    const bool changed = options != game_.options();
    // apply() stands first, so it runs even when the options are the same. Refused or unchanged
    // options are not written.
    if (!game_.apply(options) || !changed)
        return;
    if (settings_)
        settings_->save(options);
    reportStoreProblems();
}

void TForm1::reportStoreProblems()
{
    // Both stores are emptied before the first message opens, so a call arriving while it is shown
    // does not repeat these problems.
    QStringList problems;
    if (settings_)
        problems << settings_->take();
    if (records_)
        problems << records_->take();
    for (const QString& problem : problems)
        messages::inform(this, problem);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window gets a show event each time it is shown again; centring and the first report belong
    // to the first one only.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    look::centreOnScreen(*this);  // now that the menu bar has its height
    // Problems found while loading are told once the window is there.
    QTimer::singleShot(0, this, &TForm1::reportStoreProblems);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager's frame is known only once the window is mapped:
    // centre the whole frame then, once.
    if (!frameCentred_ && isVisible() && frameGeometry().size() != size()) {
        // Set before centring, because that moves the window and can bring another move event into
        // this method.
        frameCentred_ = true;
        look::centreOnScreen(*this);
    }
}

CellLabel& TForm1::cell(int row, int col) const
{
    return Panel1->cell(row, col);
}

void TForm1::setCellCaption(int row, int col, const std::string& caption)
{
    cell(row, col).setText(QString::fromStdString(caption));
}

void TForm1::setCellColour(int row, int col, game::MarkColour colour)
{
    // Any colour other than Red is drawn in the ordinary window text colour.
    look::setColour(cell(row, col), QPalette::WindowText,
                    colour == game::MarkColour::Red ? look::Red : look::WindowText);
}

void TForm1::setScoreLine(const std::string& line)
{
    count->setText(QString::fromStdString(line));
}

void TForm1::setBoardLocked(bool locked)
{
    Panel1->setLocked(locked);
}

void TForm1::setRevealDelay(bool running)
{
    // Starting a timer that already runs begins the full delay again; stopping it keeps
    // Timer1Timer() from being called.
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::showMessage(const std::string& text)
{
    messages::inform(this, QString::fromStdString(text));
}

void TForm1::keepRecords(const game::Records& records)
{
    if (!records_)
        return;
    records_->save(records);
    // Told at once after the save. A lasting write failure does not bring a message every time,
    // since the store reports it only once.
    reportStoreProblems();
}
