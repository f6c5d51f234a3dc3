/*
 * Plays rounds and matches as a chain of states: an input checks that it is expected, changes
 * state_, tells the view and returns. A placed mark goes through endTurn, which finds a win or a
 * draw or hands over to playOn, where the computer picks its answer. When something must be seen
 * or kept, state_.awaiting holds that fact, and no input but its acknowledge moves the game on.
 * revealPending marks the other pause, between the computer's mark entering the board and its
 * being shown.
 */
#include "Game.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

// Both opponents are built at once on the same random source, so new options only change which one
// computer() returns. The view and the source are held by reference and must outlive the game. A
// start state that still waits keeps its nextMark, because playOn reads it after the
// acknowledgement to see whether the computer opens.
Game::Game(GameView& view, RandomSource& random, const GameState& start, const Options& options)
    : view_(view), state_(start), options_(options), casual_(random), perfect_(random)
{
    // Against the computer a person moves whenever nothing else happens:
    // the computer answers at once.
    if (againstComputer() && !state_.awaiting)
        state_.nextMark = options_.playerMark;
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
    return !state_.awaiting && !state_.revealPending;
}

bool Game::canUndo() const
{
    if (state_.awaiting)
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

bool Game::roundLeftOut() const
{
    return againstComputer() && state_.assisted;
}

void Game::chooseSquare(Square square)
{
    if (!square.isOnBoard() || state_.awaiting)
        return;
    // Tested before the occupied squares, so choosing the square of the hidden mark is answered
    // like any other and does not give the mark away.
    if (state_.revealPending) {
        view_.squareRefused(square, Refusal::ComputerMoving);
        return;
    }
    if (state_.board[square] != Mark::None) {
        view_.squareRefused(square, Refusal::Occupied);
        return;
    }
    // Read before putMark, which flips nextMark.
    const Mark mark = state_.nextMark;
    putMark(square, mark);
    view_.markPlaced(square, mark, sideOf(mark));
    endTurn();
}

void Game::putMark(Square square, Mark mark)
{
    state_.board[square] = mark;
    state_.moves.push_back({square, mark});
    state_.nextMark = otherMark(mark);
}

void Game::revealComputerMark()
{
    if (!state_.revealPending || state_.awaiting)
        return;
    // The mark has been on the board since playOn; only now does endTurn look for its line, so a
    // computer's win is announced after its mark is seen.
    state_.revealPending = false;
    view_.markPlaced(state_.squareToReveal, computerMark(), Side::Computer);
    view_.setRevealDelay(false);
    endTurn();
}

void Game::endTurn()
{
    if (const auto line = findLine(state_.board)) {
        const Mark winner = state_.board[line->front()];
        // Counted before RoundWon is built, so the score shown includes this win. If the player
        // has the crosses, a line of crosses gives Side::Player, which is the left side, and left
        // goes up. The played count follows in endRound.
        ++(sideOf(winner) == score().left ? state_.score.left : state_.score.right);
        const RoundWon won{*line, winner, sideOf(winner), score()};
        view_.roundWon(won);
        state_.awaiting = won;
        return;
    }
    // Asked after the line test, because the ninth mark can fill the board and complete a line at
    // once; that round is won, not drawn.
    if (state_.board.isFull()) {
        view_.roundDrawn(score());
        clearBoard();
        endRound(Mark::None);
        return;
    }
    playOn();
}

void Game::acknowledge(const Awaited& awaited)
{
    // An empty optional equals no fact, so this also turns away an acknowledgement that comes
    // twice or when nothing is awaited.
    if (state_.awaiting != awaited)
        return;
    // A copy: `awaited` may be the very fact the game held.
    const Awaited seen = *std::exchange(state_.awaiting, std::nullopt);
    if (const auto* won = std::get_if<RoundWon>(&seen)) {
        clearBoard();  // the emptied board holds no further line
        endRound(won->mark);
    } else if (std::holds_alternative<RecordsToKeep>(seen)) {
        // endRound returned before it could tell the match's end, so the rule is asked again here;
        // the score cannot have changed while the game waited.
        if (matchOver(options_.rule, options_.rounds, state_.score))
            tellMatchOver();
        else
            playOn();
    } else {
        // nextMark is left alone, so marks keep alternating into the next match and the computer
        // may open it, unlike after newMatch.
        state_.score = {};
        view_.matchStarted(score());
        playOn();
    }
}

void Game::endRound(Mark winner)
{
    ++state_.score.played;
    const bool over = matchOver(options_.rule, options_.rounds, state_.score);
    if (againstComputer()) {
        RecordsChange change;
        // An assisted round leaves change.round untouched, but a match that ends with it is still
        // entered below.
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
        state_.assisted = false;
        // Kept before the match's end is told, in case the game is closed.
        state_.awaiting = RecordsToKeep{change};
        return;
    }
    state_.assisted = false;
    if (over)
        tellMatchOver();
    else
        playOn();
}

void Game::tellMatchOver()
{
    const MatchOver over{leader(score()), score()};
    view_.matchOver(over);
    state_.awaiting = over;
}

void Game::playOn()
{
    if (!againstComputer() || state_.nextMark != computerMark())
        return;
    // choose needs an empty square and no completed line: endTurn has ruled both out, or the board
    // was just cleared.
    const Square square = computer().choose(state_.board, computerMark());
    // This makes the player's mark next, so the playOn that follows the reveal returns without a
    // second computer move.
    putMark(square, computerMark());
    state_.squareToReveal = square;
    state_.revealPending = true;
    view_.setRevealDelay(true);
}

void Game::newMatch()
{
    if (state_.awaiting)
        return;
    if (state_.revealPending) {
        state_.revealPending = false;
        view_.setRevealDelay(false);
    }
    state_.score = {};
    // The player opens a new match; with two players, the noughts.
    state_.nextMark = againstComputer() ? options_.playerMark : Mark::Nought;
    state_.assisted = false;
    clearBoard();  // also takes the unrevealed mark off the board
    view_.matchStarted(score());
}

bool Game::applyOptions(const Options& options)
{
    if (state_.awaiting || validate(options) != OptionsProblem::None)
        return false;
    if (options == options_)
        return true;
    // Set before newMatch, which takes the opening mark and the sides of the score from options_.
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
    // With the player as noughts and moves O, X, the X goes first and then the O, and nought moves
    // again. If the computer opened, X, O, X goes back to the single X, which canUndo then leaves
    // in place.
    if (againstComputer() && state_.moves.back().mark == computerMark())
        takeBack(!pending);  // the answer
    state_.nextMark = takeBack(true);  // the side whose mark it was moves again
    state_.assisted = true;
    view_.marksTakenBack(taken);
}

Move Game::takeBackLastMove()
{
    // Needs a move in the list; undo makes sure of it through canUndo.
    const Move move = state_.moves.back();
    state_.moves.pop_back();
    state_.board[move.square] = Mark::None;
    return move;
}

void Game::hint()
{
    if (!canHint())
        return;
    const Mark mark = state_.nextMark;
    // The first best square, not a drawn one: asked twice, the hint stays the
    // same, and it never uses up the computer's draws.
    const Square square = bestSquares(state_.board, mark).front();
    state_.assisted = true;
    view_.hintGiven(square, mark);
}

void Game::clearBoard()
{
    // Board and move list are emptied together, or an undo could take back marks of an earlier
    // round.
    state_.board = Board{};
    state_.moves.clear();
    view_.boardCleared();
}

}  // namespace game
