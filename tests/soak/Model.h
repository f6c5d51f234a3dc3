// The soak's own model of the game, worked out apart from the game's code:
// the marks that should be on the board and their lines, the best squares
// by plain search, what the rounds field accepts, and the tally of what the
// game should show.
#pragma once

#include "Computer.h"
#include "Options.h"
#include "Records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace soak {

using game::Mark;

// The computer's draws, repeatable from a seed.
class SeededRandom final : public game::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void reseed() override {}
    int below(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

private:
    std::mt19937 engine_;
};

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

inline constexpr std::array<Square, 9> AllSquares{{
    {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3},
}};

inline Mark other(Mark mark);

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

inline QString captionOf(Mark mark)
{
    return mark == Mark::Nought ? QStringLiteral("O") : mark == Mark::Cross ? QStringLiteral("X") : QString();
}

inline Mark other(Mark mark)
{
    return mark == Mark::Nought ? Mark::Cross : Mark::Nought;
}


// What the number-of-rounds field accepts: a whole number 1..99, spaces or
// tabs around it, leading zeros allowed.
inline std::optional<int> roundsTyped(QString text)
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
inline const std::array<const char*, 20> RoundsTexts{
    "1", "2", "3", "1", "2", "3", "4", "5", " 2 ", "02", "\t3", "7", "99",  // good
    "", "0", "100", "abc", "-3", "2.5", "3x",                              // bad
};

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

}  // namespace soak
