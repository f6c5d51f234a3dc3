/*
 * Adds mouse clicks and a hand-drawn focus frame to a QLabel. The frame is painted over the
 * label's own content when the flag is on and the cell has the focus, so a change of either asks
 * for a repaint.
 */
#include "CellLabel.h"

#include "Captions.h"
#include "Look.h"

#include <QMouseEvent>
#include <QPainter>

CellLabel::CellLabel(int row, int col, QWidget* parent) : QLabel(parent), row_(row), col_(col)
{
    setObjectName(QStringLiteral("l%1%2").arg(row).arg(col));
    setFocusPolicy(Qt::StrongFocus);
    // The name stays Qt's own (the label's text), so a screen reader hears
    // the mark and is told when it changes.
    setAccessibleDescription(captions::squareDescription(row, col));
}

void CellLabel::setFocusFrameShown(bool shown)
{
    if (focusFrameShown_ == shown)
        return;
    focusFrameShown_ = shown;
    update();
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    // The latest press decides: a right press after a left one calls the click off.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
    emit pressed();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void CellLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!focusFrameShown_ || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(look::FocusFrame);
    pen.setWidth(look::FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Half the pen lies outside the rectangle's line, and drawRect() reaches one pixel further
    // right and down, hence the extra 1. A frame width of 2 gives inset 3: on an 80-pixel cell the
    // line runs from 3 to 76.
    const int inset = look::FocusFrameWidth / 2 + 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void CellLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void CellLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}
