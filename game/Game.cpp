#include "Game.h"

#include <algorithm>
#include <optional>

namespace game {

Game::Game(GameView& view, RandomSource& random, const GameState& start, const Options& options)
    : view_(view), s_(start), options_(options), casual_(random), perfect_(random)
{
}

Score Game::score() const
{
    if (againstComputer())
        return {Side::Player, Side::Computer, s_.score};
    return {Side::Noughts, Side::Crosses, s_.score};
}

Side Game::sideOf(Mark mark) const
{
    if (!againstComputer())
        return mark == Mark::Nought ? Side::Noughts : Side::Crosses;
    return mark == options_.playerMark ? Side::Player : Side::Computer;
}

bool Game::takesSquares() const
{
    return s_.awaiting == Awaiting::Nothing && !s_.revealPending;
}

bool Game::canUndo() const
{
    if (s_.awaiting != Awaiting::Nothing)
        return false;
    if (!againstComputer())
        return !s_.moves.empty();
    return std::any_of(s_.moves.begin(), s_.moves.end(),
                       [this](const Move& move) { return move.mark == options_.playerMark; });
}

bool Game::canHint() const
{
    return takesSquares() && !s_.board.isFull() && !findLine(s_.board);
}

Computer& Game::computer()
{
    if (options_.opponent == Opponent::PerfectComputer)
        return perfect_;
    return casual_;
}

void Game::chooseSquare(Square square)
{
    if (!square.isOnBoard() || !takesSquares() || s_.board[square] != Mark::None)
        return;
    if (!againstComputer()) {
        twoPlayerMove(square);
        return;
    }
    s_.board[square] = options_.playerMark;
    s_.moves.push_back({square, options_.playerMark});
    view_.markPlaced(square, options_.playerMark, Side::Player);
    computerTurn();
}

void Game::twoPlayerMove(Square square)
{
    const Mark mark = s_.nextMark;
    s_.board[square] = mark;
    s_.moves.push_back({square, mark});
    view_.markPlaced(square, mark, sideOf(mark));
    s_.nextMark = otherMark(mark);  // alternation goes on across rounds
    s_.turnEnd = TurnEnd::PersonMoves;
    endTurn();
}

void Game::revealComputerMark()
{
    if (!s_.revealPending || s_.awaiting != Awaiting::Nothing)
        return;
    s_.revealPending = false;
    view_.markPlaced(s_.squareToReveal, computerMark(), Side::Computer);
    view_.setRevealDelay(false);
    s_.turnEnd = TurnEnd::PersonMoves;  // also when the computer ended the round: the player opens the next
    endTurn();
}

void Game::computerTurn()
{
    s_.turnEnd = TurnEnd::ComputerMoves;  // a round the player ended is opened by the computer
    endTurn();
}

void Game::placeComputerMark(Square square)
{
    s_.board[square] = computerMark();
    s_.moves.push_back({square, computerMark()});
    s_.squareToReveal = square;
    s_.revealPending = true;
    view_.setRevealDelay(true);
}

void Game::endTurn()
{
    if (const auto line = findLine(s_.board)) {
        const Mark winner = s_.board[line->front()];
        ++(sideOf(winner) == score().left ? s_.score.left : s_.score.right);
        view_.roundWon({*line, winner, sideOf(winner), score()});
        s_.roundWinner = winner;
        s_.awaiting = Awaiting::RoundWonSeen;
        return;
    }
    if (s_.board.isFull()) {
        view_.roundDrawn(score());
        clearBoard();
        endRound(Mark::None);
        return;
    }
    finishTurn();
}

void Game::seen()
{
    const Awaiting seen = s_.awaiting;
    s_.awaiting = Awaiting::Nothing;
    switch (seen) {
    case Awaiting::Nothing:
        return;
    case Awaiting::RoundWonSeen:
        clearBoard();  // the emptied board holds no further line
        endRound(s_.roundWinner);
        return;
    case Awaiting::RecordsKept:
        if (matchOver(options_.rule, options_.rounds, s_.score))
            tellMatchOver();
        else
            finishTurn();
        return;
    case Awaiting::MatchOverSeen:
        s_.score = {};
        view_.matchStarted(score());
        finishTurn();
        return;
    }
}

void Game::endRound(Mark winner)
{
    ++s_.score.rounds;
    const bool over = matchOver(options_.rule, options_.rounds, s_.score);
    if (againstComputer()) {
        if (s_.assisted) {
            leaveOutRound(records_);
        } else {
            addRound(records_, winner == Mark::None               ? RoundOutcome::Drawn
                               : winner == options_.playerMark ? RoundOutcome::PlayerWon
                                                               : RoundOutcome::ComputerWon);
        }
        if (over)
            addMatch(records_, matchWinner() ? std::optional<bool>(*matchWinner() == Side::Player)
                                             : std::nullopt);
    }
    s_.assisted = false;
    if (againstComputer()) {
        // Kept before the match's end is told, in case the game is closed.
        s_.awaiting = Awaiting::RecordsKept;
        return;
    }
    if (over)
        tellMatchOver();
    else
        finishTurn();
}

std::optional<Side> Game::matchWinner() const
{
    const auto ahead = leader(s_.score);
    if (!ahead)
        return std::nullopt;
    return *ahead == ScoreSide::Left ? score().left : score().right;
}

void Game::tellMatchOver()
{
    view_.matchOver({matchWinner(), score()});
    s_.awaiting = Awaiting::MatchOverSeen;
}

void Game::finishTurn()
{
    if (s_.turnEnd == TurnEnd::ComputerMoves) {
        s_.turnEnd = TurnEnd::PersonMoves;
        placeComputerMark(computer().choose(s_.board, computerMark()));
    }
}

void Game::newMatch()
{
    if (s_.awaiting != Awaiting::Nothing)
        return;
    if (s_.revealPending) {
        s_.revealPending = false;
        view_.setRevealDelay(false);
    }
    s_.score = {};
    s_.nextMark = Mark::Nought;
    s_.assisted = false;
    clearBoard();  // also takes the unrevealed mark off the board
    view_.matchStarted(score());
}

bool Game::applyOptions(const Options& options)
{
    if (s_.awaiting != Awaiting::Nothing || validate(options) != OptionsProblem::None)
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
}

void Game::undo()
{
    if (!canUndo())
        return;
    const bool pending = s_.revealPending;
    if (pending) {
        // The computer's turn is called off: its unrevealed mark leaves with
        // the player's, and its next turn starts afresh.
        s_.revealPending = false;
        view_.setRevealDelay(false);
    }
    std::vector<TakenBack> taken;
    const auto takeBack = [&](bool shown) {
        const Move move = takeBackLastMove();
        if (shown)
            taken.push_back({move.square, move.mark, sideOf(move.mark)});
        return move.mark;
    };
    if (againstComputer()) {
        if (s_.moves.back().mark == computerMark())
            takeBack(!pending);  // the answer
        takeBack(true);          // the player's mark
    } else {
        s_.nextMark = takeBack(true);
    }
    s_.assisted = true;
    view_.marksTakenBack(taken);
}

Move Game::takeBackLastMove()
{
    const Move move = s_.moves.back();
    s_.moves.pop_back();
    s_.board[move.square] = Mark::None;
    return move;
}

void Game::hint()
{
    if (!canHint())
        return;
    const Mark mark = markToMove();
    // The first best square, not a drawn one: asked twice, the hint stays the
    // same, and it never uses up the computer's draws.
    const Square square = bestSquares(s_.board, mark).front();
    s_.assisted = true;
    view_.hintGiven(square, mark);
}

void Game::clearBoard()
{
    s_.board = Board{};
    s_.moves.clear();
    view_.boardCleared();
}

}  // namespace game
