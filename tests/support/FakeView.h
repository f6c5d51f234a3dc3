// A view for the game that records the facts the game reports, and keeps
// the board as a window would show it.
#pragma once

#include "Game.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

inline std::string markText(game::Mark mark)
{
    return mark == game::Mark::Nought ? "O" : mark == game::Mark::Cross ? "X" : "";
}

inline std::string sideText(game::Side side)
{
    switch (side) {
    case game::Side::Player: return "player";
    case game::Side::Computer: return "computer";
    case game::Side::Noughts: return "noughts";
    case game::Side::Crosses: return "crosses";
    }
    return "?";
}

// "player 1 : 0 computer"
inline std::string scoreText(const game::Score& score)
{
    return sideText(score.left) + " " + std::to_string(score.match.left) + " : " +
           std::to_string(score.match.right) + " " + sideText(score.right);
}

struct FakeView final : game::GameView {
    template <typename T>
    using Grid = std::array<std::array<T, game::BoardSize>, game::BoardSize>;

    // What the board shows: "O", "X" or "", and which squares are red.
    Grid<std::string> captions{};
    Grid<bool> red{};
    // The score last reported, as scoreText words it.
    std::string score;
    bool delayRunning = false;
    // Every round won ("O player") and match over ("player 3 : 1 computer",
    // "drawn 2 : 2"), in order.
    std::vector<std::string> wins;
    std::vector<std::string> matchEnds;
    int draws = 0;
    // The records as a store keeps them (starting from these), each change
    // the game handed over added when it waited for it, and how often.
    game::Records records;
    int recordsKept = 0;
    // What each round changed in the records, in the order they were kept.
    std::vector<game::RecordsChange> changes;
    // Every fact, in order, e.g. "mark 1 2 O player", "won 2 1 2 2 2 3 O
    // player", "drawn", "cleared", "taken back 2 2 X computer, 1 1 O
    // player", "hint 2 2 O".
    std::vector<std::string> log;
    // Every refused choice of a square: "1 1 occupied", "2 2 computer moving".
    std::vector<std::string> refusals;
    // Runs while the game waits for a won round or a match's end to be
    // seen, as a window's message would be open then (GameFixture::settle).
    std::function<void()> whileTelling;

    const std::string& caption(int row, int col) const { return at(captions, row, col); }
    bool isRed(int row, int col) const { return at(red, row, col); }

    // Shows every mark of the board, as the window does between moves.
    void show(const game::Board& board)
    {
        for (const game::Square s : game::AllSquares)
            at(captions, s.row, s.col) = markText(board[s]);
    }

    bool anyRed() const
    {
        for (const auto& row : red)
            for (const bool r : row)
                if (r)
                    return true;
        return false;
    }

    void markPlaced(game::Square s, game::Mark mark, game::Side by) override
    {
        at(captions, s.row, s.col) = markText(mark);
        log.push_back("mark " + address(s) + " " + markText(mark) + " " + sideText(by));
    }
    void squareRefused(game::Square s, game::Refusal why) override
    {
        refusals.push_back(address(s) +
                           (why == game::Refusal::Occupied ? " occupied" : " computer moving"));
    }
    void roundWon(const game::RoundWon& won) override
    {
        std::string line;
        for (const game::Square s : won.line) {
            at(red, s.row, s.col) = true;
            line += " " + address(s);
        }
        score = scoreText(won.score);
        wins.push_back(markText(won.mark) + " " + sideText(won.winner));
        log.push_back("won" + line + " " + wins.back() + ", " + score);
    }
    void roundDrawn(const game::Score& s) override
    {
        ++draws;
        score = scoreText(s);
        log.push_back("drawn, " + score);
    }
    void boardCleared() override
    {
        captions = {};
        red = {};
        log.emplace_back("cleared");
    }
    void matchOver(const game::MatchOver& over) override
    {
        matchEnds.push_back((over.winner ? sideText(*over.winner) : std::string("drawn")) + " " +
                            std::to_string(over.score.match.left) + " : " +
                            std::to_string(over.score.match.right));
        log.push_back("match over " + matchEnds.back());
    }
    void matchStarted(const game::Score& s) override
    {
        score = scoreText(s);
        log.push_back("match started, " + score);
    }
    void setRevealDelay(bool running) override
    {
        delayRunning = running;
        log.emplace_back(running ? "delay on" : "delay off");
    }
    void marksTakenBack(const std::vector<game::TakenBack>& marks) override
    {
        std::string taken;
        for (const game::TakenBack& m : marks) {
            at(captions, m.square.row, m.square.col).clear();
            taken += (taken.empty() ? " " : ", ") + address(m.square) + " " + markText(m.mark) + " " +
                     sideText(m.by);
        }
        log.push_back("taken back" + taken);
    }
    void hintGiven(game::Square s, game::Mark mark) override
    {
        log.push_back("hint " + address(s) + " " + markText(mark));
    }

private:
    template <typename T>
    static T& at(Grid<T>& grid, int row, int col)
    {
        return grid.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
    }
    template <typename T>
    static const T& at(const Grid<T>& grid, int row, int col)
    {
        return grid.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
    }
    static std::string address(game::Square s)
    {
        return std::to_string(s.row) + " " + std::to_string(s.col);
    }
};

}  // namespace testing_support
