// Endurance run of the game window. Drives the real main window, offscreen,
// through many rounds of random clicks, keys, menu commands, undos, hints,
// option and opponent changes and reveal ticks, against every opponent and
// from both sides, answering every message and dialog by itself. After every
// event it checks what the window shows against a tally of its own: the
// board and its captions, the lock and the reveal timer, the score, the
// match ends, the records (rounds with an undo or a hint left out), in the
// game and in the records file, which of "Отменить ход" and "Подсказка" are
// offered, and that a hint frames a best square. It stops at the first
// breach with a non-zero status.
//
//   QT_QPA_PLATFORM=offscreen veltiro_soak --rounds 100000 --seed 1
//
// For the memory figure prefer QT_QPA_PLATFORM=minimal, also headless: over
// 100 000 rounds the offscreen platform itself grows by about 2.7 MiB (it is
// activated for every modal), while under minimal the whole program stays
// flat after the warm-up.
//
// Prints rounds per second and the resident memory after a warm-up and at
// the end (with Qt's pixmap cache off, see run()); a growth of 1 MiB or more
// fails the run as well. Under AddressSanitizer, whose quarantine keeps freed
// memory on purpose, the growth is printed but not judged.
#include "Application.h"
#include "Language.h"
#include "BoardView.h"
#include "SquareLabel.h"
#include "Look.h"
#include "Stores.h"
#include "Wording.h"
#include "MainWindow.h"
#include "OptionsDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

using game::Mark;
using game::Mark::Cross;
using game::Mark::None;
using game::Mark::Nought;

constexpr long long DefaultRounds = 100000;
// Rounds played before the first memory reading, so that fonts, glyph and
// style caches already hold what the game needs.
constexpr long long WarmUpRounds = 500;
constexpr long GrowthLimitKiB = 1024;
// Every this many settled events the records file is read back.
constexpr long long RecordsFileEvery = 256;

// The computer's draws, repeatable from a seed.
class SeededRandom final : public game::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void reseed() override {}
    int below(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

private:
    std::mt19937 engine_;
};

// VmRSS of this process in KiB, or -1 when it cannot be read.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

struct Square {
    int row = 1;
    int col = 1;
};

// The marks that should be on the board, with lines of three found anew
// here rather than taken from the game.
class Marks {
public:
    Mark& at(Square s) { return marks_.at(index(s)); }
    Mark at(Square s) const { return marks_.at(index(s)); }
    void clear() { marks_ = {}; }
    bool full() const
    {
        for (Mark c : marks_)
            if (c == Mark::None)
                return false;
        return true;
    }
    // The mark that fills a row, column or diagonal, or Mark::None.
    Mark lineOwner() const
    {
        for (const auto& line : lines())
            if (marks_.at(line[0]) != Mark::None && marks_.at(line[0]) == marks_.at(line[1]) &&
                marks_.at(line[1]) == marks_.at(line[2]))
                return marks_.at(line[0]);
        return Mark::None;
    }
    static bool isLine(std::array<std::size_t, 3> squares)
    {
        for (const auto& line : lines())
            if (line == squares)
                return true;
        return false;
    }
    static std::size_t index(Square s) { return static_cast<std::size_t>((s.row - 1) * 3 + s.col - 1); }

private:
    static const std::array<std::array<std::size_t, 3>, 8>& lines()
    {
        static const std::array<std::array<std::size_t, 3>, 8> all{{
            {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
        }};
        return all;
    }

    std::array<Mark, 9> marks_{};
};

constexpr std::array<Square, 9> AllSquares{{
    {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3},
}};

Mark other(Mark mark);

// The best squares by plain search, worked out here rather than taken from
// the game. A move's worth to its side is k + 1 for a win that leaves k
// empty squares, 0 for a draw and -(k + 1) for a loss that leaves k.
class BestPlay {
public:
    std::vector<Square> bestSquares(const Marks& board, Mark toMove)
    {
        std::vector<Square> best;
        int bestWorth = 0;
        for (const Square s : AllSquares) {
            if (board.at(s) != Mark::None)
                continue;
            const int worth = moveWorth(board, s, toMove);
            if (best.empty() || worth > bestWorth) {
                best.clear();
                bestWorth = worth;
            }
            if (worth == bestWorth)
                best.push_back(s);
        }
        return best;
    }

private:
    int moveWorth(Marks board, Square s, Mark mover)
    {
        board.at(s) = mover;
        int empty = 0;
        for (const Square t : AllSquares)
            empty += board.at(t) == Mark::None ? 1 : 0;
        if (board.lineOwner() == mover)
            return empty + 1;
        if (empty == 0)
            return 0;
        return -bestWorth(board, other(mover));
    }

    int bestWorth(const Marks& board, Mark toMove)
    {
        int key = toMove == Mark::Cross ? 1 : 0;
        for (const Square s : AllSquares)
            key = key * 3 + static_cast<int>(board.at(s));
        if (const auto known = known_.find(key); known != known_.end())
            return known->second;
        int best = -10;
        for (const Square s : AllSquares)
            if (board.at(s) == Mark::None)
                best = std::max(best, moveWorth(board, s, toMove));
        known_.emplace(key, best);
        return best;
    }

    std::map<int, int> known_;
};

QString captionOf(Mark mark)
{
    return mark == Mark::Nought ? QStringLiteral("O") : mark == Mark::Cross ? QStringLiteral("X") : QString();
}

Mark other(Mark mark)
{
    return mark == Mark::Nought ? Mark::Cross : Mark::Nought;
}

// The key of a square in the keypad layout: 7 8 9 on top, 1 2 3 at the bottom.
Qt::Key digitKey(Square s)
{
    return static_cast<Qt::Key>(Qt::Key_1 + (3 - s.row) * 3 + (s.col - 1));
}

// What the number-of-rounds field accepts: a whole number 1..99, spaces or
// tabs around it, leading zeros allowed.
std::optional<int> roundsTyped(QString text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    while (text.size() > 1 && text.front() == '0')
        text.remove(0, 1);
    if (text.size() > 2)
        return std::nullopt;
    const int value = text.toInt();
    if (value < 1 || value > 99)
        return std::nullopt;
    return value;
}

// Texts typed into the number-of-rounds field: mostly short matches, some
// long ones, and some the dialog must turn down.
const std::array<const char*, 20> RoundsTexts{
    "1", "2", "3", "1", "2", "3", "4", "5", " 2 ", "02", "\t3", "7", "99",  // good
    "", "0", "100", "abc", "-3", "2.5", "3x",                              // bad
};

enum class Box { None, Win, MatchEnd, Records, ResetQuestion, About, BadRounds };
const char* const KindProperty = "soakBox";

const char* boxName(Box kind)
{
    switch (kind) {
    case Box::None: return "none";
    case Box::Win: return "round won";
    case Box::MatchEnd: return "match over";
    case Box::Records: return "records";
    case Box::ResetQuestion: return "reset question";
    case Box::About: return "about";
    case Box::BadRounds: return "bad number of rounds";
    }
    return "?";
}

// The game as it should be, kept from what the driver did and what the game
// announced.
struct Tally {
    game::Options options;
    Marks board;                  // including the computer's unrevealed mark
    bool revealPending = false;
    bool computerToMove = false;  // the computer's mark is due once the round's messages close
    Mark nextMark = Mark::Nought;   // two players: the mark of the next click
    int left = 0;                 // the player's (two players: the noughts') rounds won in the match
    int right = 0;
    int rounds = 0;               // rounds of the match, draws included
    game::Records records;
    std::deque<Mark> expectedWins;  // lines completed whose message is still to come
    bool matchEndDue = false;
    // The marks of the round in play in the order put down, the computer's
    // unrevealed one included, and whether a move was taken back or a hint
    // given in it.
    std::vector<std::pair<Square, Mark>> moves;
    bool assisted = false;
};

class Soak final : public QObject {
public:
    Soak(long long rounds, std::uint32_t seed, QString folder)
        : target_(rounds), seed_(seed), folder_(std::move(folder)), driver_(seed), random_(seed ^ 0x9e3779b9U),
          settingsPath_(folder_ + "/config/veltiro.conf"), recordsPath_(folder_ + "/data/records.json"),
          settings_(settingsPath_), records_(recordsPath_)
    {
    }

    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One event, then the next one queued; modal windows run their own
    // event loops, so the next event may run inside this one.
    void step();
    void actOnWindow();
    void actOnBox(QMessageBox& box, Box kind);
    void actOnOptions(QWidget& dialog);
    void actOnPlayers(QWidget& dialog);

    // The first sight of a message: what it says is taken into the tally.
    Box see(QMessageBox& box);
    void seeOptions(QWidget& dialog);
    void seePlayers(QWidget& dialog);
    void check();
    void checkSettled();
    void checkRecordsFile();
    void adoptComputerMark();

    // The game is about to take a square, or to be told the reveal delay ran out.
    void expectChoice(Square square);
    void expectTick();
    void roundEnded(Mark winner);
    void newMatch(const game::Options& options);
    // "Отменить ход" or "Подсказка" is about to be given: whether the game
    // takes it, and what it changes.
    bool expectUndo();
    bool undoable() const;
    bool expectHint();
    bool hintable() const;

    void choose(Square square);
    void pressDigit(Square square);
    void pressEnterOrSpace();
    void pressArrow();
    void tick();
    void trigger(const char* action);
    // A menu command for a roll of 900 or more out of 1000: "Новая" below
    // `newMatchBelow`, then "Рекорды", "Настройки", "Игроки", "Об игре...".
    void menuCommand(int roll, int newMatchBelow);
    void clickThroughWindow(Square square);
    // Ctrl+Z or Ctrl+H, by key, from the menu or straight to the window.
    void undoOrHint();
    void probeDirect(bool announcing);
    void probeThroughWindow();

    bool vsComputer() const { return tally_.options.opponent != game::Opponent::SecondPlayer; }
    Mark computerMark() const { return other(tally_.options.playerMark); }
    bool gameBoxOpen() const;
    Box topGameBox() const;
    SquareLabel& squareAt(Square s) const { return mainWindow_->findChild<BoardView*>("board")->square(s.row, s.col); }
    QWidget* focusInMainWindow() const;
    Square anySquare() { return AllSquares.at(pick(9)); }
    std::optional<Square> emptySquare();
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(driver_); }
    bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }
    void note(const std::string& event)
    {
        lastEvent_ = event;
        ++counts_[event];
        if (trace_)
            std::fprintf(stderr, "soak: event %lld, depth %d: %s\n", steps_, depth_, event.c_str());
    }
    QString scoreText() const;
    [[noreturn]] void fail(const std::string& what) const;

    const long long target_;
    const std::uint32_t seed_;
    const QString folder_;
    std::mt19937 driver_;
    SeededRandom random_;
    QString settingsPath_;
    QString recordsPath_;
    ui::SettingsStore settings_;
    ui::RecordsStore records_;
    MainWindow* mainWindow_ = nullptr;
    QTimer* timer_ = nullptr;

    Tally tally_;
    BestPlay bestPlay_;
    std::vector<QPointer<QMessageBox>> gameBoxes_;
    Box expectedBox_ = Box::None;
    bool optionsFresh_ = false;
    bool playersFresh_ = false;
    bool settingsChanged_ = false;
    int depth_ = 0;
    bool done_ = false;

    long long steps_ = 0;
    long long settledSteps_ = 0;
    long long totalRounds_ = 0;
    std::array<long long, 5> roundsBySide_{};  // computer O/X, perfect O/X, two players
    long long matchEnds_ = 0;
    long long assistedRounds_ = 0;  // against the computer
    std::string lastEvent_ = "start";
    std::map<std::string, long long> counts_;
    long rssStart_ = -1;
    long long nextProgress_ = 10000;
    QElapsedTimer clock_;

public:
    bool trace_ = false;  // --trace: every event on stderr
};

void Soak::fail(const std::string& what) const
{
    std::fprintf(stderr,
                 "soak: BREACH after %lld rounds, event %lld (seed %u), last event \"%s\": %s\n",
                 totalRounds_, steps_, seed_, lastEvent_.c_str(), what.c_str());
    std::fflush(stderr);
    QDir(folder_).removeRecursively();
    std::_Exit(EXIT_FAILURE);
}

int Soak::run()
{
    MainWindow mainWindow(random_, &settings_, &records_);
    OptionsDialog options(&mainWindow);
    mainWindow.setOptionsDialog(&options);
    mainWindow_ = &mainWindow;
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
    QTimer::singleShot(0, this, &Soak::step);
    QApplication::exec();
    const double seconds = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    checkRecordsFile();
    const long rssEnd = residentKiB();

    if (target_ >= 1000) {
        const std::array<const char*, 5> sides{"the computer as O", "the computer as X",
                                               "the perfect computer as O",
                                               "the perfect computer as X", "two players"};
        for (std::size_t i = 0; i < sides.size(); ++i)
            if (roundsBySide_.at(i) == 0)
                fail(std::string("no round was played against ") + sides.at(i));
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

    mainWindow_ = nullptr;
    if (rssStart_ < 0 || rssEnd < 0)
        return EXIT_SUCCESS;  // too short a run for a reading after the warm-up
#ifdef SOAK_UNDER_ASAN
    std::fprintf(stderr, "soak: memory growth not judged under AddressSanitizer\n");
    return EXIT_SUCCESS;
#else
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
    if (watched == timer_ && event->type() == QEvent::Timer && timer_->isActive()) {
        note("real reveal delay ran out");
        expectTick();
    }
    return QObject::eventFilter(watched, event);
}

void Soak::step()
{
    if (done_)
        return;
    QTimer::singleShot(0, this, &Soak::step);
    ++steps_;
    if (steps_ > 1000 * (target_ + 100))
        fail("no progress: too many events for the rounds played");

    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && depth_ > 0) {
        // A modal window has just closed and the code that opened it has not
        // resumed yet: wait for it.
        note("wait for a closed modal");
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    Box kind = Box::None;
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

    ++depth_;
    if (box)
        actOnBox(*box, kind);
    else if (modal && modal->objectName() == "optionsDialog")
        actOnOptions(*modal);
    else if (modal)
        actOnPlayers(*modal);
    else
        actOnWindow();
    --depth_;

    if (depth_ == 0) {
        // Everything the event set off has run: the window is at rest.
        check();
        checkSettled();
        ++settledSteps_;
        if (rssStart_ < 0 && target_ >= 2 * WarmUpRounds && totalRounds_ >= WarmUpRounds)
            rssStart_ = residentKiB();
        if (totalRounds_ >= nextProgress_) {
            nextProgress_ += 10000;
            std::fprintf(stderr, "soak: %lld rounds in %.0f s, RSS %ld KiB\n", totalRounds_,
                         static_cast<double>(clock_.elapsed()) / 1000, residentKiB());
        }
        if (totalRounds_ >= target_) {
            done_ = true;
            QCoreApplication::quit();
        }
    }
}

// ---- what the game announces ---------------------------------------------

Box Soak::see(QMessageBox& box)
{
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
        if (tally_.expectedWins.empty() || tally_.expectedWins.front() != winner)
            fail("a round was announced won that nobody won: " + text.toStdString());
        tally_.expectedWins.pop_front();
        const bool leftWon = vsComputer() ? winner == tally_.options.playerMark : winner == Mark::Nought;
        ++(leftWon ? tally_.left : tally_.right);
        if (tally_.options.opponent == game::Opponent::PerfectComputer && leftWon)
            fail("the player won a round against the perfect computer");
        box.setProperty("soakWinner", static_cast<int>(winner));
        gameBoxes_.emplace_back(&box);
    } else if (text.startsWith(QStringLiteral("Матч окончен"))) {
        kind = Box::MatchEnd;
        if (!tally_.matchEndDue)
            fail("a match ended that should have gone on: " + text.toStdString());
        tally_.matchEndDue = false;
        ++matchEnds_;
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
        if (vsComputer() && !drawn)
            ++(leftAhead ? tally_.records.matchesWon : tally_.records.matchesLost);
        gameBoxes_.emplace_back(&box);
    } else if (expectedBox_ != Box::None) {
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
    if (!std::exchange(optionsFresh_, false))
        return;
    // It opens showing the options in force.
    const auto sides = dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>();
    const auto rules = dialog.findChild<QGroupBox*>("ruleGroup")->findChildren<QRadioButton*>();
    const QString typed = dialog.findChild<QLineEdit*>("roundsField")->text();
    const game::Options& o = tally_.options;
    const bool crossShown = sides.at(0)->isChecked();
    int ruleShown = -1;
    for (qsizetype i = 0; i < rules.size(); ++i)
        if (rules.at(i)->isChecked())
            ruleShown = static_cast<int>(i);
    const int ruleInForce = o.rule == game::MatchRule::TotalRounds ? 0
                            : o.rule == game::MatchRule::Lead      ? 1
                            : o.rule == game::MatchRule::FirstTo   ? 2
                                                                   : -1;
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
    for (auto it = gameBoxes_.rbegin(); it != gameBoxes_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return static_cast<Box>((*it)->property(KindProperty).toInt());
    return Box::None;
}

void Soak::adoptComputerMark()
{
    const game::GameState& s = mainWindow_->state();
    if (!tally_.computerToMove || !s.revealPending)
        return;
    const Square at{s.computerMove.row, s.computerMove.col};
    if (at.row < 1 || at.row > 3 || at.col < 1 || at.col > 3 || tally_.board.at(at) != Mark::None)
        fail("the computer chose a square that was not empty");
    tally_.board.at(at) = computerMark();
    tally_.moves.emplace_back(at, computerMark());
    tally_.revealPending = true;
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
    adoptComputerMark();
    const game::GameState& s = mainWindow_->state();
    const Box gameBox = topGameBox();

    int hidden = 0;
    std::vector<std::size_t> red;
    for (const Square sq : AllSquares) {
        const auto mark = static_cast<Mark>(s.board(sq.row, sq.col));
        if (mark != tally_.board.at(sq))
            fail("square " + std::to_string(sq.row) + std::to_string(sq.col) + " holds " +
                 captionOf(mark).toStdString() + ", expected " + captionOf(tally_.board.at(sq)).toStdString());
        const SquareLabel& label = squareAt(sq);
        const bool unrevealed = s.revealPending && sq.row == s.computerMove.row && sq.col == s.computerMove.col;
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
    if (timer_->isActive() != s.revealPending)
        fail(std::string("the reveal timer is ") + (timer_->isActive() ? "running" : "stopped") + " while " +
             (s.revealPending ? "a reveal is pending" : "no reveal is pending"));
    // While the game announces the end of a round its board stays locked
    // mid-turn; otherwise the lock is exactly the pending reveal.
    if (gameBox == Box::None && mainWindow_->boardLocked() != s.revealPending)
        fail(std::string("the board is ") + (mainWindow_->boardLocked() ? "locked" : "free") + " while " +
             (s.revealPending ? "a reveal is pending" : "no reveal is pending"));
    if (gameBox == Box::Win) {
        const Mark winner = static_cast<Mark>(gameBoxes_.back()->property("soakWinner").toInt());
        if (red.size() != 3 || !Marks::isLine({red[0], red[1], red[2]}))
            fail("the won line is not shown in red");
        for (const std::size_t i : red)
            if (tally_.board.at(AllSquares.at(i)) != winner)
                fail("a red square is not the winner's");
    } else if (!red.empty()) {
        fail("red squares while no round is announced");
    }

    if (s.score.left != tally_.left || s.score.right != tally_.right)
        fail("the score is " + std::to_string(s.score.left) + ":" + std::to_string(s.score.right) +
             " but the wins announced are " + std::to_string(tally_.left) + ":" + std::to_string(tally_.right));
    if (s.score.rounds != tally_.rounds)
        fail("the match has " + std::to_string(s.score.rounds) + " rounds, expected " +
             std::to_string(tally_.rounds));
    const QString shown = mainWindow_->findChild<QLabel*>("scoreLine")->text();
    if (shown != scoreText())
        fail("the score line says \"" + shown.toStdString() + "\", expected \"" +
             scoreText().toStdString() + "\"");
    if (mainWindow_->game().options() != tally_.options)
        fail("the options in force are not those accepted");
    if (!vsComputer() && s.nextMark != tally_.nextMark)
        fail("the next mark of two players is wrong");
    if (mainWindow_->game().records() != tally_.records)
        fail("the records differ from the rounds played against the computer");
    // Offered exactly when the game takes them, never while it announces.
    const bool undoOffered = mainWindow_->findChild<QAction*>("undo")->isEnabled();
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
    if (!tally_.expectedWins.empty())
        fail("a line was completed but no win was announced");
    if (tally_.matchEndDue)
        fail("the match should have ended but no message said so");
    if (tally_.computerToMove)
        fail("the computer did not answer");
    if (expectedBox_ != Box::None)
        fail(std::string("the ") + boxName(expectedBox_) + " message never opened");
    if (std::exchange(settingsChanged_, false)) {
        ui::SettingsStore kept(settingsPath_);
        if (kept.load() != tally_.options || !kept.take().isEmpty())
            fail("the settings file does not hold the options accepted");
    }
    if (settledSteps_ % RecordsFileEvery == 0)
        checkRecordsFile();
}

void Soak::checkRecordsFile()
{
    ui::RecordsStore kept(recordsPath_);
    const game::Records read = kept.load();
    if (!kept.take().isEmpty() || read != tally_.records)
        fail("the records file does not hold the records played");
    if (!settings_.take().isEmpty() || !records_.take().isEmpty())
        fail("a store reported a problem");
}

// ---- what the game is expected to do ---------------------------------------

void Soak::expectChoice(Square square)
{
    if (tally_.revealPending || gameBoxOpen() || tally_.board.at(square) != Mark::None)
        return;  // refused
    const Mark mark = vsComputer() ? tally_.options.playerMark : tally_.nextMark;
    if (!vsComputer())
        tally_.nextMark = other(mark);
    tally_.board.at(square) = mark;
    tally_.moves.emplace_back(square, mark);
    if (const Mark owner = tally_.board.lineOwner(); owner != Mark::None) {
        tally_.expectedWins.push_back(owner);  // the board empties once the message is closed
    } else if (tally_.board.full()) {
        tally_.board.clear();
        roundEnded(Mark::None);
    }
    if (vsComputer())
        tally_.computerToMove = true;
}

void Soak::expectTick()
{
    if (!tally_.revealPending || gameBoxOpen())
        return;  // refused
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
            r.longestRun = std::max(r.longestRun, ++r.currentRun);
        } else {
            ++(winner == Mark::None ? r.draws : r.computerWins);
            r.currentRun = 0;
        }
    }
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
    if (options != tally_.options)
        settingsChanged_ = true;
    tally_.options = options;
    tally_.board.clear();
    tally_.moves.clear();
    tally_.assisted = false;
    tally_.revealPending = false;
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
        if (tally_.moves.back().second == computerMark())
            takeBack();  // the answer, shown or pending
        tally_.revealPending = false;
        takeBack();
    } else {
        tally_.nextMark = takeBack();  // that side moves again
    }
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
    tally_.assisted = true;
    return true;
}

// ---- events -----------------------------------------------------------------

std::optional<Square> Soak::emptySquare()
{
    std::vector<Square> empty;
    for (const Square sq : AllSquares)
        if (mainWindow_->state().board(sq.row, sq.col) == Mark::None)
            empty.push_back(sq);
    if (empty.empty())
        return std::nullopt;
    return empty.at(pick(empty.size()));
}

QWidget* Soak::focusInMainWindow() const
{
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
    expectChoice({focus->row(), focus->col()});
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
    const Square to{std::clamp(focus->row() + by.row, 1, 3), std::clamp(focus->col() + by.col, 1, 3)};
    QTest::keyClick(focus, key);
    if (QApplication::focusWidget() != &squareAt(to))
        fail("an arrow key did not move the focus to the next square");
}

void Soak::tick()
{
    expectTick();
    QMetaObject::invokeMethod(timer_, "timeout");
}

void Soak::trigger(const char* action)
{
    mainWindow_->findChild<QAction*>(action)->trigger();
}

void Soak::undoOrHint()
{
    const bool undo = chance(55);
    const std::size_t way = pick(5);  // 0, 1: the key; 2, 3: the menu; 4: straight to the window
    QWidget* focus = nullptr;
    if (way < 2 && !(focus = focusInMainWindow())) {
        note("activate window");
        return;
    }
    const auto send = [&](Qt::Key key, const char* action) {
        if (way < 2)
            QTest::keyClick(focus, key, Qt::ControlModifier);
        else if (way < 4)
            trigger(action);  // a disabled item does nothing, and the game refuses anyway
        else if (undo)
            mainWindow_->takeBackMove();
        else
            mainWindow_->showHint();
    };
    if (undo) {
        const bool pending = tally_.revealPending;
        const bool taken = expectUndo();
        note(!taken ? "undo refused" : pending ? "undo during reveal" : "undo");
        send(Qt::Key_Z, "undo");
        return;
    }

    const Mark toMove = vsComputer() ? tally_.options.playerMark : tally_.nextMark;
    const std::vector<Square> best = hintable() ? bestPlay_.bestSquares(tally_.board, toMove) : std::vector<Square>{};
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
    const Square at{framed->row(), framed->col()};
    if (std::none_of(best.begin(), best.end(), [&](Square s) { return s.row == at.row && s.col == at.col; }))
        fail("a hint framed square " + std::to_string(at.row) + std::to_string(at.col) + ", not a best one for " +
             captionOf(toMove).toStdString());
}

void Soak::clickThroughWindow(Square square)
{
    // Through the window system, as a mouse does: Qt keeps it from windows
    // that a modal window blocks.
    SquareLabel& label = squareAt(square);
    const QPointF at = label.mapTo(mainWindow_, label.rect().center());
    QWindow* window = mainWindow_->windowHandle();
    const QPointF global = window->mapToGlobal(at);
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
    const Square square = emptySquare().value_or(anySquare());
    switch (pick(announcing ? 5 : 2)) {
    case 0: QTest::mouseClick(&squareAt(square), Qt::LeftButton); break;
    case 1: QTest::keyClick(mainWindow_->findChild<BoardView*>("board"), digitKey(square)); break;
    // "Новая", "Отменить ход" and "Подсказка" are refused while a message is open.
    case 2: trigger("newMatch"); break;
    case 3:
        if (expectUndo())
            fail("the soak expects an undo while a message is open");
        mainWindow_->takeBackMove();
        break;
    default:
        if (expectHint())
            fail("the soak expects a hint while a message is open");
        mainWindow_->showHint();
        break;
    }
}

// A click that the open modal window must keep from the board.
void Soak::probeThroughWindow()
{
    note("probe through window");
    clickThroughWindow(emptySquare().value_or(anySquare()));
}

void Soak::actOnWindow()
{
    if (chance(4)) {
        undoOrHint();
        return;
    }
    const auto roll = static_cast<int>(pick(1000));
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
        choose(chance(85) ? emptySquare().value_or(anySquare()) : anySquare());
    } else if (roll < 680) {
        pressDigit(chance(85) ? emptySquare().value_or(anySquare()) : anySquare());
    } else if (roll < 760) {
        pressArrow();
    } else if (roll < 900) {
        pressEnterOrSpace();
    } else if (roll < 910) {
        note("tick while none is due");
        tick();
    } else {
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
        expectedBox_ = Box::Records;
        trigger("records");
    } else if (roll < 960) {
        note("options");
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
    if (!gameBox && tally_.revealPending && chance(20)) {
        // The reveal delay runs out while the player reads.
        note("tick in message");
        tick();
        return;
    }

    QAbstractButton* ok = nullptr;
    QAbstractButton* second = nullptr;  // "Сбросить", or "Отмена" in the question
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
        tally_.board.clear();
        roundEnded(static_cast<Mark>(box.property("soakWinner").toInt()));
        break;
    case Box::MatchEnd:
        tally_.left = tally_.right = tally_.rounds = 0;
        break;
    case Box::Records:
        if (second && chance(20)) {
            note("records: reset?");
            expectedBox_ = Box::ResetQuestion;
            QTest::mouseClick(second, Qt::LeftButton);
            return;
        }
        break;
    case Box::ResetQuestion:
        if (chance(50)) {
            note("records reset");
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
        tick();
        return;
    }
    if (chance(8)) {
        probeThroughWindow();
        return;
    }
    const auto sides = dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>();
    const auto rules = dialog.findChild<QGroupBox*>("ruleGroup")->findChildren<QRadioButton*>();
    auto* typed = dialog.findChild<QLineEdit*>("roundsField");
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
        if (text.contains('\t') || chance(50)) {
            typed->setText(text);
        } else {
            typed->clear();
            QTest::keyClicks(typed, text);  // typed key by key
        }
    }

    const auto answer = pick(100);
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
    chosen.playerMark = sides.at(0)->isChecked() ? Mark::Cross : Mark::Nought;
    chosen.rule = game::MatchRule::Endless;
    chosen.rounds = 0;
    const std::array ruleOf{game::MatchRule::TotalRounds, game::MatchRule::Lead, game::MatchRule::FirstTo};
    for (std::size_t i = 0; i < ruleOf.size(); ++i)
        if (rules.at(static_cast<qsizetype>(i))->isChecked())
            chosen.rule = ruleOf.at(i);
    bool accepted = true;
    if (chosen.rule != game::MatchRule::Endless) {
        const auto rounds = roundsTyped(typed->text());
        accepted = rounds.has_value();
        chosen.rounds = rounds.value_or(0);
    }
    if (trace_)
        std::fprintf(stderr, "soak: options shown: side %d rule %d rounds \"%s\"; in force: side %d rule %d rounds %d\n",
                     static_cast<int>(chosen.playerMark), static_cast<int>(chosen.rule), typed->text().toUtf8().constData(),
                     static_cast<int>(tally_.options.playerMark), static_cast<int>(tally_.options.rule), tally_.options.rounds);
    if (accepted) {
        note("options accepted");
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
    game::Options chosen = tally_.options;
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            chosen.opponent = static_cast<game::Opponent>(i);
    if (chosen != tally_.options)
        newMatch(chosen);
    if (chance(50))
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    else
        QTest::keyClick(&dialog, Qt::Key_Return);
}

}  // namespace

int main(int argc, char* argv[])
{
    long long rounds = DefaultRounds;
    std::uint32_t seed = 1;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoll(argv[++i]);
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    }
    if (rounds < 1) {
        std::fprintf(stderr, "usage: veltiro_soak [--rounds N] [--seed S]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform notes this for every dialog shown; nothing else is dropped.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
            qtHandler(type, context, text);
    });

    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::installTranslations(QStringLiteral("ru"));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "soak: no temporary folder\n");
        return 2;
    }
    Soak soak(rounds, seed, folder.path());
    soak.trace_ = trace;
    return soak.run();
}
