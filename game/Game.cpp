#include "Game.h"

#include "Texts.h"

namespace game {
namespace {

std::string_view word(Mark mark)
{
    return mark == Mark::Nought ? texts::NoughtsWord : texts::CrossesWord;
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

std::string markCaption(Mark mark)
{
    switch (mark) {
    case Mark::Nought: return std::string{texts::NoughtMark};
    case Mark::Cross: return std::string{texts::CrossMark};
    case Mark::None: break;
    }
    return {};
}

Game::Game(WindowOps& window, RandomSource& random, const GameState& start, const Options& options)
    : window_(window), s_(start), options_(options), casual_(random, s_), perfect_(random)
{
}

std::string Game::currentScoreLine() const
{
    return againstComputer() ? scoreLine(s_.score.left, s_.score.right)
                             : twoPlayersScoreLine(s_.score.left, s_.score.right);
}

bool Game::takesSquares() const
{
    return !announcing_ && !s_.revealPending;
}

Computer& Game::computer()
{
    if (options_.opponent == Opponent::PerfectComputer)
        return perfect_;
    return casual_;
}

void Game::chooseSquare(int row, int col)
{
    if (!Board::contains(row, col) || !takesSquares() || s_.board(row, col) != Mark::None)
        return;
    if (!againstComputer()) {
        twoPlayerMove({row, col});
        return;
    }
    s_.board(row, col) = options_.playerMark;
    window_.setCellCaption(row, col, markCaption(options_.playerMark));
    computerTurn();
}

void Game::twoPlayerMove(Square square)
{
    const Mark mark = s_.nextMark;
    s_.board[square] = mark;
    window_.setCellCaption(square.row, square.col, markCaption(mark));
    s_.nextMark = otherMark(mark);  // alternation goes on across rounds
    endRoundOnLine();
    endRoundIfFull();
}

void Game::revealComputerMark()
{
    if (!s_.revealPending || announcing_)
        return;
    s_.revealPending = false;
    window_.setCellCaption(s_.computerMove.row, s_.computerMove.col, markCaption(computerMark()));
    window_.setRevealDelay(false);
    endRoundOnLine();
    endRoundIfFull();  // the computer filled the board: the player opens the next round
    s_.refusals = 0;
    window_.setBoardLocked(false);
}

void Game::computerTurn()
{
    window_.setBoardLocked(true);
    endRoundOnLine();
    endRoundIfFull();  // the player filled the board: the computer opens the next round
    placeComputerMark(computer().choose(s_.board, computerMark()));
}

bool Game::acceptDrawnSquare()
{
    if (!casual_.acceptsDrawnSquare(s_.board))
        return false;
    placeComputerMark(s_.computerMove);
    return true;
}

void Game::placeComputerMark(Square square)
{
    s_.board[square] = computerMark();
    s_.computerMove = square;
    s_.revealPending = true;
    window_.setRevealDelay(true);
}

void Game::endRoundOnLine()
{
    const auto line = findLine(s_.board);
    if (!line)
        return;

    for (const auto& [row, col] : *line)
        window_.setCellColour(row, col, MarkColour::Red);

    const Mark winner = s_.board[line->front()];
    const bool leftWon =
        againstComputer() ? winner == options_.playerMark : winner == Mark::Nought;
    ++(leftWon ? s_.score.left : s_.score.right);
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
    if (s_.board.isFull()) {
        emptyBoard();
        endRound(Mark::None);
    }
}

void Game::endRound(Mark winner)
{
    ++s_.score.rounds;
    if (againstComputer()) {
        addRound(records_, winner == Mark::None           ? RoundOutcome::Drawn
                           : winner == options_.playerMark ? RoundOutcome::PlayerWon
                                                           : RoundOutcome::ComputerWon);
    }
    if (matchOver(options_.rule, options_.rounds, s_.score)) {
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
    const auto ahead = leader(s_.score);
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

    s_.score = {};
    window_.setScoreLine(currentScoreLine());
}

void Game::newMatch()
{
    if (announcing_)
        return;
    if (s_.revealPending) {
        s_.revealPending = false;
        window_.setRevealDelay(false);
    }
    s_.refusals = 0;
    s_.score = {};
    s_.nextMark = Mark::Nought;
    emptyBoard();  // also takes the unrevealed mark off the board
    window_.setScoreLine(currentScoreLine());
    window_.setBoardLocked(false);
}

bool Game::applyOptions(const Options& options)
{
    if (announcing_ || validate(options) != OptionsProblem::None)
        return false;
    if (options == options_)
        return true;
    options_ = options;
    newMatch();
    return true;
}

bool Game::setRecords(const Records& records)
{
    if (validate(records) != RecordsProblem::None)
        return false;
    records_ = records;
    return true;
}

void Game::resetRecords()
{
    records_ = {};
    window_.keepRecords(records_);
}

void Game::clearBoard()
{
    s_.board = Board{};
}

void Game::clearCaptions()
{
    for (const auto& [row, col] : AllSquares)
        window_.setCellCaption(row, col, {});
    for (const auto& [row, col] : AllSquares)
        window_.setCellColour(row, col, MarkColour::WindowText);
}

void Game::emptyBoard()
{
    clearBoard();
    clearCaptions();
}

}  // namespace game
