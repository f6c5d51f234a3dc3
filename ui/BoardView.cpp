/*
 * Lays nine SquareLabel children out at fixed pixel positions and turns both their clicks and the
 * panel's key presses into one signal, squareChosen. A choice puts no mark down here: marks are
 * set on the labels, and a label's markSet then takes any hint away. The labels sit in squares_ by
 * Square::index(), while rows and columns count from 1 at the top left. The focus frame is one
 * flag for the whole board, passed on to each label.
 */
#include "BoardView.h"

#include "Look.h"
#include "SquareLabel.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int SquareSide = 80;
constexpr std::array SquareLeft{9, 97, 186};
constexpr std::array SquareTop{9, 97, 185};

}  // namespace

BoardView::BoardView(QWidget* parent) : QFrame(parent)
{
    setObjectName("board");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    look::setColour(*this, QPalette::Window, look::Black);
    // The frame's shades worked out from a light button face, as on a light
    // desktop, so the board keeps its own look under a dark colour scheme
    // too (where even the style's standard palette may be the desktop's).
    const QPalette light(look::ButtonFace);
    for (const auto shade : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        look::setColour(*this, shade, light.color(QPalette::Active, shade));

    for (const game::Square at : game::AllSquares) {
        auto* label = new SquareLabel(at, this);
        // Squares count from 1 and the arrays from 0: row 2, column 3 lands at x 186, y 97.
        label->setGeometry(SquareLeft.at(static_cast<std::size_t>(at.col - 1)),
                           SquareTop.at(static_cast<std::size_t>(at.row - 1)), SquareSide, SquareSide);
        label->setLayoutDirection(Qt::LeftToRight);
        label->setFont(look::markFont());
        label->setAutoFillBackground(true);
        look::setColour(*label, QPalette::Window, look::White);
        look::setColour(*label, QPalette::WindowText, look::WindowText);
        // Focus events go to the label, not to the panel, so only a filter lets the board notice
        // Tab arriving on a square.
        label->installEventFilter(this);
        connect(label, &SquareLabel::pressed, this, [this] { showFocusFrame(false); });
        connect(label, &SquareLabel::markSet, this, &BoardView::clearHint);
        connect(label, &SquareLabel::clicked, this, [this, at] { emit squareChosen(at); });
        squares_.at(at.index()) = label;
    }
    setFocusProxy(squares_.front());
}

SquareLabel& BoardView::square(game::Square at) const
{
    return *squares_.at(at.index());
}

void BoardView::clear()
{
    clearHint();
    for (SquareLabel* label : squares_)
        label->setMark(game::Mark::None);
    for (SquareLabel* label : squares_)
        look::setColour(*label, QPalette::WindowText, look::WindowText);
}

std::optional<game::Square> BoardView::squareOfDigit(int key)
{
    if (key < Qt::Key_1 || key > Qt::Key_9)
        return std::nullopt;
    // Digits climb from the bottom row while rows count downwards, hence the 3 minus: 7 gives row
    // 3 - 6/3 = 1, column 6 % 3 + 1 = 1, the top left; 3 gives row 3, column 3.
    const int digit = key - Qt::Key_0;  // 1..9, 1 at the bottom left
    return game::Square{3 - (digit - 1) / 3, (digit - 1) % 3 + 1};
}

SquareLabel* BoardView::focusedSquare() const
{
    for (SquareLabel* label : squares_)
        if (label->hasFocus())
            return label;
    return nullptr;
}

void BoardView::showFocusFrame(bool shown)
{
    focusFrameShown_ = shown;
    for (SquareLabel* label : squares_)
        label->setFocusFrameShown(shown);
}

void BoardView::frameSquare(game::Square at)
{
    // eventFilter() shows the frame only for the Tab reasons, so with this reason it has to be
    // shown explicitly.
    square(at).setFocus(Qt::OtherFocusReason);
    showFocusFrame(true);
}

void BoardView::showHint(game::Square at, game::Mark mark)
{
    // The old hint goes first, so that no more than one square carries a hint.
    clearHint();
    square(at).setHint(mark);
    frameSquare(at);
}

void BoardView::clearHint()
{
    for (SquareLabel* label : squares_)
        label->setHint(game::Mark::None);
}

void BoardView::setLastMark(std::optional<game::Square> at)
{
    for (SquareLabel* label : squares_)
        label->setLastMark(at && label->square() == *at);
}

void BoardView::setBusy(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

game::Board BoardView::shownMarks() const
{
    game::Board shown;
    for (const SquareLabel* label : squares_)
        shown[label->square()] = label->mark();
    return shown;
}

void BoardView::moveFocus(int rowStep, int colStep)
{
    const SquareLabel* from = focusedSquare();
    // With no square focused the step starts from the centre, so Up goes to row 1, column 2. The
    // clamp keeps a step at the edge on the same square.
    const game::Square at = from ? from->square() : game::Square{2, 2};
    square({std::clamp(at.row + rowStep, 1, 3), std::clamp(at.col + colStep, 1, 3)})
        .setFocus(Qt::OtherFocusReason);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // Keypad digits arrive with KeypadModifier, so that one must pass. With Ctrl, Alt or Meta held
    // the key is left to the base class and chooses nothing.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (const auto digitSquare = squareOfDigit(key)) {
        showFocusFrame(true);
        SquareLabel& chosen = square(*digitSquare);
        // Asked before setFocus(), after which the answer would no longer tell whether the key
        // moved the focus.
        const bool focusMoves = !chosen.hasFocus();
        chosen.setFocus(Qt::OtherFocusReason);
        // Valid only while squareChosen is being emitted: directly connected slots can read it
        // through squareFocusedByKey(), a queued one would find it null again.
        focusedByKey_ = focusMoves ? &chosen : nullptr;
        emit squareChosen(*digitSquare);
        focusedByKey_ = nullptr;
        return;
    }
    switch (key) {
    case Qt::Key_Up: moveFocus(-1, 0); break;
    case Qt::Key_Down: moveFocus(1, 0); break;
    case Qt::Key_Left: moveFocus(0, -1); break;
    case Qt::Key_Right: moveFocus(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (const SquareLabel* focused = focusedSquare()) {
            showFocusFrame(true);
            emit squareChosen(focused->square());
        }
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // Only the arrows get here; the other cases have returned.
    showFocusFrame(true);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the base class's result is returned, so the label still gets its event. Focus
    // from a mouse press or from code leaves the frame as it was.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            showFocusFrame(true);
    }
    return QFrame::eventFilter(watched, event);
}
