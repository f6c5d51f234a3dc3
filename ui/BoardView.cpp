#include "BoardView.h"

#include "CellLabel.h"
#include "Look.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int CellSide = 80;
constexpr std::array CellLeft{9, 97, 186};
constexpr std::array CellTop{9, 97, 185};

std::size_t indexOf(int row, int col)
{
    return static_cast<std::size_t>((row - 1) * 3 + (col - 1));
}

}  // namespace

BoardView::BoardView(QWidget* parent) : QFrame(parent)
{
    setObjectName("Panel1");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    look::setColour(*this, QPalette::Window, look::Black);

    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            auto* label = new CellLabel(row, col, this);
            label->setGeometry(CellLeft.at(static_cast<std::size_t>(col - 1)),
                               CellTop.at(static_cast<std::size_t>(row - 1)), CellSide, CellSide);
            label->setAlignment(Qt::AlignCenter);
            label->setLayoutDirection(Qt::LeftToRight);
            label->setFont(look::markFont());
            label->setAutoFillBackground(true);
            look::setColour(*label, QPalette::Window, look::White);
            look::setColour(*label, QPalette::WindowText, look::WindowText);
            label->installEventFilter(this);
            connect(label, &CellLabel::pressed, this, [this] { showFocusFrame(false); });
            cells_.at(indexOf(row, col)) = label;
        }
    }
    setFocusProxy(cells_.front());
}

CellLabel& BoardView::cell(int row, int col) const
{
    return *cells_.at(indexOf(row, col));
}

std::pair<int, int> BoardView::squareOfDigit(int key)
{
    if (key < Qt::Key_1 || key > Qt::Key_9)
        return {0, 0};
    const int digit = key - Qt::Key_0;  // 1..9, 1 at the bottom left
    return {3 - (digit - 1) / 3, (digit - 1) % 3 + 1};
}

CellLabel* BoardView::focusedCell() const
{
    for (CellLabel* label : cells_)
        if (label->hasFocus())
            return label;
    return nullptr;
}

void BoardView::showFocusFrame(bool shown)
{
    focusFrameShown_ = shown;
    for (CellLabel* label : cells_)
        label->setFocusFrameShown(shown);
}

void BoardView::moveFocus(int rowStep, int colStep)
{
    const CellLabel* from = focusedCell();
    const int row = std::clamp((from ? from->row() : 2) + rowStep, 1, 3);
    const int col = std::clamp((from ? from->col() : 2) + colStep, 1, 3);
    cell(row, col).setFocus(Qt::OtherFocusReason);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (const auto [row, col] = squareOfDigit(key); row != 0) {
        showFocusFrame(true);
        cell(row, col).setFocus(Qt::OtherFocusReason);
        emit squareChosen(row, col);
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
        if (const CellLabel* focused = focusedCell()) {
            showFocusFrame(true);
            emit squareChosen(focused->row(), focused->col());
        }
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    showFocusFrame(true);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            showFocusFrame(true);
    }
    return QFrame::eventFilter(watched, event);
}
