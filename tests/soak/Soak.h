// Endurance run of the game window. Runs a game in its window as the program
// does (app::Play), offscreen, through many rounds of random clicks, keys,
// menu commands, undos, hints, option and opponent changes and reveal ticks,
// against every opponent and from both sides, answering every message and
// dialog by itself. After every event it checks the window and the game it
// owns against a tally of its own: the board and its captions, the lock and
// the reveal timer, the score, the match ends, the records (rounds with an
// undo or a hint left out), in the records box and in the database, which of
// "Отменить ход" and "Подсказка" are offered, and that a hint frames a best
// square. It stops at the first breach with a non-zero status.
//
//   QT_QPA_PLATFORM=offscreen veltiro_soak --rounds 100000 --seed 1
//
// For the memory figure prefer QT_QPA_PLATFORM=minimal, also headless: over
// 100 000 rounds the offscreen platform itself grows by about 2.7 MiB (it is
// activated for every modal), while under minimal the whole program stays
// flat after the warm-up.
//
// Prints rounds per second and the resident memory after a warm-up and at
#pragma once

#include "Model.h"

#include "Application.h"
#include "BoardView.h"
#include "Language.h"
#include "Look.h"
#include "Play.h"
#include "SquareLabel.h"
#include "Stores.h"
#include "WindowDriver.h"
#include "Wording.h"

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


namespace soak {

using game::Mark::Cross;
using game::Mark::None;
using game::Mark::Nought;

inline constexpr long long DefaultRounds = 100000;
// Rounds played before the first memory reading, so that fonts, glyph and
// style caches already hold what the game needs.
inline constexpr long long WarmUpRounds = 500;
inline constexpr long GrowthLimitKiB = 1024;
// Every this many settled events the records database is read back.
inline constexpr long long RecordsFileEvery = 256;

// VmRSS of this process in KiB, or -1 when it cannot be read.
long residentKiB();

// The key of a square in the keypad layout: 7 8 9 on top, 1 2 3 at the bottom.
inline Qt::Key digitKey(Square s)
{
    return static_cast<Qt::Key>(Qt::Key_1 + (3 - s.row) * 3 + (s.col - 1));
}


enum class Box { None, Win, MatchEnd, Records, ResetQuestion, About, BadRounds };
inline const char* const KindProperty = "soakBox";

inline const char* boxName(Box kind)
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

class Soak final : public QObject {
public:
    Soak(long long rounds, std::uint32_t seed, QString folder)
        : target_(rounds), seed_(seed), folder_(std::move(folder)), driver_(seed), random_(seed ^ 0x9e3779b9U),
          settingsPath_(folder_ + "/config/veltiro.conf"), recordsPath_(folder_ + "/data/records.sqlite"),
          settings_(settingsPath_), records_(recordsPath_)
    {
    }

    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One event, then the next one queued. A dialog or message opened by an
    // event stays open after it; the next events act on it.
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
    SquareLabel& squareAt(Square s) const { return mainWindow_->findChild<BoardView*>("board")->square({s.row, s.col}); }
    QAction& menuItem(const char* name) const { return *mainWindow_->findChild<QAction*>(name); }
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
            std::fprintf(stderr, "soak: event %lld: %s\n", steps_, event.c_str());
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
    store::SettingsStore settings_;
    store::RecordsStore records_;
    MainWindow* mainWindow_ = nullptr;
    const game::Game* game_ = nullptr;
    QTimer* timer_ = nullptr;

    Tally tally_;
    BestPlay bestPlay_;
    std::vector<QPointer<QMessageBox>> gameBoxes_;
    Box expectedBox_ = Box::None;
    bool optionsFresh_ = false;
    bool playersFresh_ = false;
    bool settingsChanged_ = false;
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

}  // namespace soak
