#include "Game.h"

#include <algorithm>
#include <optional>

namespace game {

Game::Game(GameView& view, RandomSource& random, const GameState& start, const Options& options)
    : view_(view), state_(start), options_(options), casual_(random), perfect_(random)
{
}

Score Game::score() const
{
    if (againstComputer())
        return {Side::Player, Side::Computer, state_.score};
    return {Side::Noughts, Side::Crosses, state_.score};
}

Side Game::sideOf(Mark mark) const
{
    if (!againstComputer())
        return mark == Mark::Nought ? Side::Noughts : Side::Crosses;
    return mark == options_.playerMark ? Side::Player : Side::Computer;
}

bool Game::takesSquares() const
{
    return state_.awaiting == Awaiting::Nothing && !state_.revealPending;
}

bool Game::canUndo() const
{
    if (state_.awaiting != Awaiting::Nothing)
        return false;
    if (!againstComputer())
        return !state_.moves.empty();
    return std::any_of(state_.moves.begin(), state_.moves.end(),
                       [this](const Move& move) { return move.mark == options_.playerMark; });
}

bool Game::canHint() const
{
    return takesSquares() && !state_.board.isFull() && !findLine(state_.board);
}

Computer& Game::computer()
{
    if (options_.opponent == Opponent::PerfectComputer)
        return perfect_;
    return casual_;
}

void Game::chooseSquare(Square square)
{
    if (!square.isOnBoard() || !takesSquares() || state_.board[square] != Mark::None)
        return;
    if (!againstComputer()) {
        twoPlayerMove(square);
        return;
    }
    state_.board[square] = options_.playerMark;
    state_.moves.push_back({square, options_.playerMark});
    view_.markPlaced(square, options_.playerMark, Side::Player);
    computerTurn();
}

void Game::twoPlayerMove(Square square)
{
    const Mark mark = state_.nextMark;
    state_.board[square] = mark;
    state_.moves.push_back({square, mark});
    view_.markPlaced(square, mark, sideOf(mark));
    state_.nextMark = otherMark(mark);  // alternation goes on across rounds
    state_.turnEnd = TurnEnd::PersonMoves;
    endTurn();
}

void Game::revealComputerMark()
{
    if (!state_.revealPending || state_.awaiting != Awaiting::Nothing)
        return;
    state_.revealPending = false;
    view_.markPlaced(state_.squareToReveal, computerMark(), Side::Computer);
    view_.setRevealDelay(false);
    state_.turnEnd = TurnEnd::PersonMoves;  // also when the computer ended the round: the player opens the next
    endTurn();
}

void Game::computerTurn()
{
    state_.turnEnd = TurnEnd::ComputerMoves;  // a round the player ended is opened by the computer
    endTurn();
}

void Game::placeComputerMark(Square square)
{
    state_.board[square] = computerMark();
    state_.moves.push_back({square, computerMark()});
    state_.squareToReveal = square;
    state_.revealPending = true;
    view_.setRevealDelay(true);
}

void Game::endTurn()
{
    if (const auto line = findLine(state_.board)) {
        const Mark winner = state_.board[line->front()];
        ++(sideOf(winner) == score().left ? state_.score.left : state_.score.right);
        view_.roundWon({*line, winner, sideOf(winner), score()});
        state_.roundWinner = winner;
        state_.awaiting = Awaiting::RoundWonSeen;
        return;
    }
    if (state_.board.isFull()) {
        view_.roundDrawn(score());
        clearBoard();
        endRound(Mark::None);
        return;
    }
    finishTurn();
}

void Game::seen()
{
    const Awaiting seen = state_.awaiting;
    state_.awaiting = Awaiting::Nothing;
    switch (seen) {
    case Awaiting::Nothing:
        return;
    case Awaiting::RoundWonSeen:
        clearBoard();  // the emptied board holds no further line
        endRound(state_.roundWinner);
        return;
    case Awaiting::RecordsKept:
        if (matchOver(options_.rule, options_.rounds, state_.score))
            tellMatchOver();
        else
            finishTurn();
        return;
    case Awaiting::MatchOverSeen:
        state_.score = {};
        view_.matchStarted(score());
        finishTurn();
        return;
    }
}

void Game::endRound(Mark winner)
{
    ++state_.score.played;
    const bool over = matchOver(options_.rule, options_.rounds, state_.score);
    if (againstComputer()) {
        RecordsChange change;
        if (!state_.assisted)
            change.round = winner == Mark::None               ? Outcome::Drawn
                           : winner == options_.playerMark ? Outcome::PlayerWon
                                                           : Outcome::ComputerWon;
        if (over) {
            const auto ahead = leader(score());
            change.match = !ahead                    ? Outcome::Drawn
                           : *ahead == Side::Player ? Outcome::PlayerWon
                                                    : Outcome::ComputerWon;
        }
        state_.recordsToKeep = change;
    }
    state_.assisted = false;
    if (againstComputer()) {
        // Kept before the match's end is told, in case the game is closed.
        state_.awaiting = Awaiting::RecordsKept;
        return;
    }
    if (over)
        tellMatchOver();
    else
        finishTurn();
}

void Game::tellMatchOver()
{
    view_.matchOver({leader(score()), score()});
    state_.awaiting = Awaiting::MatchOverSeen;
}

void Game::finishTurn()
{
    if (state_.turnEnd == TurnEnd::ComputerMoves) {
        state_.turnEnd = TurnEnd::PersonMoves;
        placeComputerMark(computer().choose(state_.board, computerMark()));
    }
}

void Game::newMatch()
{
    if (state_.awaiting != Awaiting::Nothing)
        return;
    if (state_.revealPending) {
        state_.revealPending = false;
        view_.setRevealDelay(false);
    }
    state_.score = {};
    state_.nextMark = Mark::Nought;
    state_.assisted = false;
    clearBoard();  // also takes the unrevealed mark off the board
    view_.matchStarted(score());
}

bool Game::applyOptions(const Options& options)
{
    if (state_.awaiting != Awaiting::Nothing || validate(options) != OptionsProblem::None)
        return false;
    if (options == options_)
        return true;
    options_ = options;
    newMatch();
    return true;
}

void Game::undo()
{
    if (!canUndo())
        return;
    const bool pending = state_.revealPending;
    if (pending) {
        // The computer's turn is called off: its unrevealed mark leaves with
        // the player's, and its next turn starts afresh.
        state_.revealPending = false;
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
        if (state_.moves.back().mark == computerMark())
            takeBack(!pending);  // the answer
        takeBack(true);          // the player's mark
    } else {
        state_.nextMark = takeBack(true);
    }
    state_.assisted = true;
    view_.marksTakenBack(taken);
}

Move Game::takeBackLastMove()
{
    const Move move = state_.moves.back();
    state_.moves.pop_back();
    state_.board[move.square] = Mark::None;
    return move;
}

void Game::hint()
{
    if (!canHint())
        return;
    const Mark mark = markToMove();
    // The first best square, not a drawn one: asked twice, the hint stays the
    // same, and it never uses up the computer's draws.
    const Square square = bestSquares(state_.board, mark).front();
    state_.assisted = true;
    view_.hintGiven(square, mark);
}

void Game::clearBoard()
{
    state_.board = Board{};
    state_.moves.clear();
    view_.boardCleared();
}

}  // namespace game
