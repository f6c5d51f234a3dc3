#include "Game.h"

#include "Texts.h"

namespace game {
namespace {

std::string_view word(Cell mark)
{
    return mark == CellNought ? texts::NoughtsWord : texts::CrossesWord;
}

std::string composeScore(std::string_view prefix, int left, int right, std::string_view suffix)
{
    std::string line{prefix};
    line += std::to_string(left);
    line += texts::ScoreSeparator;
    line += std::to_string(right);
    line += suffix;
    return line;
}

// Marks the game as showing a message for as long as it lives.
class Announcing {
public:
    explicit Announcing(bool& flag) : flag_(flag) { flag_ = true; }
    ~Announcing() { flag_ = false; }
    Announcing(const Announcing&) = delete;
    Announcing& operator=(const Announcing&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::string scoreLine(int playerScore, int computerScore)
{
    return composeScore(texts::ScorePrefix, playerScore, computerScore, texts::ScoreSuffix);
}

std::string twoPlayersScoreLine(int noughtsScore, int crossesScore)
{
    return composeScore(texts::TwoPlayersScorePrefix, noughtsScore, crossesScore,
                        texts::TwoPlayersScoreSuffix);
}

std::string markCaption(std::int32_t cell)
{
    switch (cell) {
    case CellNought: return std::string{texts::NoughtMark};
    case CellCross: return std::string{texts::CrossMark};
    default: return {};
    }
}

Game::Game(WindowOps& window, RandomSource& random, const GameState& start, const Options& options)
    : window_(window), s_(start), options_(options), casual_(random, s_), perfect_(random)
{
}

std::string Game::currentScoreLine() const
{
    return againstComputer() ? scoreLine(s_.PlayerScore, s_.ComputerScore)
                             : twoPlayersScoreLine(s_.PlayerScore, s_.ComputerScore);
}

bool Game::takesSquares() const
{
    return !announcing_ && !s_.RevealPending;
}

Computer& Game::computer()
{
    if (options_.opponent == Opponent::PerfectComputer)
        return perfect_;
    return casual_;
}

void Game::cellClick(int row, int col)
{
    if (!BoardGrid::contains(row, col) || !takesSquares() || s_.Board(row, col) != CellEmpty)
        return;
    if (!againstComputer()) {
        twoPlayerMove({row, col});
        return;
    }
    s_.Board(row, col) = options_.playerMark;
    window_.setCellCaption(row, col, markCaption(options_.playerMark));
    randomX();
}

void Game::twoPlayerMove(Square square)
{
    const Cell mark = s_.NextMark;
    s_.Board[square] = mark;
    window_.setCellCaption(square.row, square.col, markCaption(mark));
    s_.NextMark = opponentOf(mark);  // alternation goes on across rounds
    Check();
    endRoundIfFull();
}

void Game::Timer1Timer()
{
    if (!s_.RevealPending || announcing_)
        return;
    s_.RevealPending = false;
    window_.setCellCaption(s_.MoveRow, s_.MoveCol, markCaption(computerMark()));
    window_.setRevealDelay(false);
    Check();
    endRoundIfFull();  // the computer filled the board: the player opens the next round
    s_.RetryCount = 0;
    window_.setBoardLocked(false);
}

void Game::randomX()
{
    window_.setBoardLocked(true);
    Check();
    endRoundIfFull();  // the player filled the board: the computer opens the next round
    placeComputerMark(computer().choose(s_.Board, computerMark()));
}

bool Game::strat()
{
    if (!casual_.strat(s_.Board))
        return false;
    placeComputerMark({s_.MoveRow, s_.MoveCol});
    return true;
}

void Game::placeComputerMark(Square square)
{
    s_.Board[square] = computerMark();
    s_.MoveRow = square.row;
    s_.MoveCol = square.col;
    s_.RevealPending = true;
    window_.setRevealDelay(true);
}

void Game::Check()
{
    const auto line = findLine(s_.Board);
    if (!line)
        return;

    for (const auto& [row, col] : *line)
        window_.setCellColour(row, col, MarkColour::Red);

    const auto winner = static_cast<Cell>(s_.Board[line->front()]);
    const bool leftWon =
        againstComputer() ? winner == options_.playerMark : winner == CellNought;
    ++(leftWon ? s_.PlayerScore : s_.ComputerScore);
    window_.setScoreLine(currentScoreLine());

    std::string message{texts::WinPrefix};
    message += word(winner);
    {
        const Announcing announcing(announcing_);
        window_.showMessage(message);
    }

    emptyBoard();  // the emptied board holds no further line
    endRound(winner);
}

void Game::endRoundIfFull()
{
    scanFreeCells();
    if (!s_.FreeCellFound) {
        emptyBoard();
        endRound(CellEmpty);
    }
}

void Game::endRound(Cell winner)
{
    ++s_.RoundsPlayed;
    if (againstComputer()) {
        addRound(records_, winner == CellEmpty            ? RoundOutcome::Drawn
                           : winner == options_.playerMark ? RoundOutcome::PlayerWon
                                                           : RoundOutcome::ComputerWon);
    }
    const MatchScore score{s_.PlayerScore, s_.ComputerScore, s_.RoundsPlayed};
    if (matchOver(options_.rule, options_.rounds, score)) {
        endMatch();
        return;
    }
    if (againstComputer()) {
        // The window may say in a message, mid-turn, that it could not keep them.
        const Announcing announcing(announcing_);
        window_.keepRecords(records_);
    }
}

void Game::endMatch()
{
    const auto ahead = leader({s_.PlayerScore, s_.ComputerScore, s_.RoundsPlayed});
    std::string message{
        !ahead                         ? texts::MatchDrawn
        : !againstComputer()           ? (*ahead == ScoreSide::Left ? texts::MatchWonByNoughts
                                                                    : texts::MatchWonByCrosses)
        : *ahead == ScoreSide::Left    ? texts::MatchWonByPlayer
                                       : texts::MatchWonByComputer};
    message += '\n';
    message += currentScoreLine();

    if (againstComputer()) {
        addMatch(records_, ahead ? std::optional<bool>(*ahead == ScoreSide::Left) : std::nullopt);
        const Announcing announcing(announcing_);
        window_.keepRecords(records_);  // kept before the message, in case the game is closed
    }
    {
        const Announcing announcing(announcing_);
        window_.showMessage(message);
    }

    s_.PlayerScore = 0;
    s_.ComputerScore = 0;
    s_.RoundsPlayed = 0;
    window_.setScoreLine(currentScoreLine());
}

void Game::newMatch()
{
    if (announcing_)
        return;
    if (s_.RevealPending) {
        s_.RevealPending = false;
        window_.setRevealDelay(false);
    }
    s_.RetryCount = 0;
    s_.PlayerScore = 0;
    s_.ComputerScore = 0;
    s_.RoundsPlayed = 0;
    s_.NextMark = CellNought;
    emptyBoard();  // also takes the unrevealed mark off the board
    window_.setScoreLine(currentScoreLine());
    window_.setBoardLocked(false);
}

bool Game::apply(const Options& options)
{
    if (announcing_ || !validate(options).empty())
        return false;
    if (options == options_)
        return true;
    options_ = options;
    newMatch();
    return true;
}

bool Game::setRecords(const Records& records)
{
    if (!validate(records).empty())
        return false;
    records_ = records;
    return true;
}

void Game::resetRecords()
{
    records_ = {};
    window_.keepRecords(records_);
}

void Game::ClearMas()
{
    s_.Board = BoardGrid{};
}

void Game::ClearLabel()
{
    for (const auto& [row, col] : AllSquares)
        window_.setCellCaption(row, col, {});
    for (const auto& [row, col] : AllSquares)
        window_.setCellColour(row, col, MarkColour::WindowText);
}

void Game::emptyBoard()
{
    ClearMas();
    ClearLabel();
}

void Game::scanFreeCells()
{
    s_.FreeCellFound = !s_.Board.isFull();
}

}  // namespace game
