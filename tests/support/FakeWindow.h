// A window for the game that records what the game did to it.
#pragma once

#include "Game.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Takes the calls the game makes on its window and turns them into plain state a test can read. A
// setter overwrites the field it concerns, which then shows the window as it stands now, and adds
// a line to log, which keeps the order across different calls. Keeping records is the exception:
// it leaves a copy and a count but no log line. Squares are numbered from 1, while the grids
// behind them start at 0.
struct FakeWindow final : game::WindowOps {
    template <typename T>
    using Grid = std::array<std::array<T, game::BoardSize>, game::BoardSize>;

    Grid<std::string> captions{};
    Grid<game::MarkColour> colours{};
    std::string score;
    bool locked = false;
    bool delayRunning = false;
    std::vector<std::string> messages;
    // The records last handed over for keeping, and how often they were.
    game::Records records;
    int recordsKept = 0;
    // Every call, in order, e.g. "caption 1 2 O", "colour 2 2 red", "lock".
    std::vector<std::string> log;
    // Runs while a message is open, before it is dismissed.
    std::function<void(const std::string&)> whileMessageOpen;

    const std::string& caption(int row, int col) const { return at(captions, row, col); }
    game::MarkColour colour(int row, int col) const { return at(colours, row, col); }

    // Shows every mark of the board, as the window does between moves.
    void show(const game::Board& board)
    {
        // Writes the captions directly, not through setCellCaption, so nothing is added to log.
        for (int row = 1; row <= game::BoardSize; ++row)
            for (int col = 1; col <= game::BoardSize; ++col)
                at(captions, row, col) = board(row, col) == game::Mark::Nought     ? "O"
                                         : board(row, col) == game::Mark::Cross ? "X"
                                                                                 : "";
    }

    bool anyRed() const
    {
        for (const auto& row : colours)
            for (const auto colour : row)
                if (colour == game::MarkColour::Red)
                    return true;
        return false;
    }

    void setCellCaption(int row, int col, const std::string& text) override
    {
        // A square off the board throws here, before anything is logged.
        at(captions, row, col) = text;
        // An empty text still leaves the space before it, so clearing a square logs "caption 1 2 "
        // with a trailing space.
        log.push_back("caption " + address(row, col) + " " + text);
    }
    void setCellColour(int row, int col, game::MarkColour colour) override
    {
        at(colours, row, col) = colour;
        log.push_back("colour " + address(row, col) +
                      (colour == game::MarkColour::Red ? " red" : " normal"));
    }
    void setScoreLine(const std::string& line) override
    {
        score = line;
        log.push_back("score " + line);
    }
    void setBoardLocked(bool lock) override
    {
        // Only noted: the other calls work the same while locked.
        locked = lock;
        log.emplace_back(lock ? "lock" : "unlock");
    }
    void setRevealDelay(bool running) override
    {
        // No timer runs here; the flag just holds the last request.
        delayRunning = running;
        log.emplace_back(running ? "delay on" : "delay off");
    }
    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        // Recorded before the callback runs, so the callback finds its message already in messages
        // and log, and whatever it makes the game do is logged after it.
        log.push_back("message " + text);
        if (whileMessageOpen)
            whileMessageOpen(text);
    }
    void keepRecords(const game::Records& kept) override
    {
        records = kept;
        ++recordsKept;
    }

private:
    template <typename T>
    static T& at(Grid<T>& grid, int row, int col)
    {
        // Row 1 becomes index 0. Row 0 becomes -1, which the cast turns into a huge index, so the
        // array's at() throws std::out_of_range.
        return grid.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
    }
    template <typename T>
    static const T& at(const Grid<T>& grid, int row, int col)
    {
        return grid.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
    }
    static std::string address(int row, int col)
    {
        return std::to_string(row) + " " + std::to_string(col);
    }
};

}  // namespace testing_support
