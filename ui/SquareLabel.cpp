#include "SquareLabel.h"

#include "Accessibility.h"
#include "Look.h"
#include "Wording.h"

#include <QMouseEvent>
#include <QPainter>

SquareLabel::SquareLabel(int row, int col, QWidget* parent) : QLabel(parent), row_(row), col_(col)
{
    ui::installAccessibleInterfaces();
    setObjectName(QStringLiteral("square%1%2").arg(row).arg(col));
    setFocusPolicy(Qt::StrongFocus);
}

void SquareLabel::setMark(game::Mark mark)
{
    mark_ = mark;
    setText(Wording::markGlyph(mark));  // also tells assistive technology of the new name
}

void SquareLabel::setFocusFrameShown(bool shown)
{
    if (focusFrameShown_ == shown)
        return;
    focusFrameShown_ = shown;
    update();
}

void SquareLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
    emit pressed();
}

void SquareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void SquareLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!focusFrameShown_ || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(look::FocusFrame);
    pen.setWidth(look::FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int inset = look::FocusFrameWidth / 2 + 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void SquareLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void SquareLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}
