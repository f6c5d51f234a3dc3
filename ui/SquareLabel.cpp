#include "SquareLabel.h"

#include "Look.h"
#include "Wording.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

SquareLabel::SquareLabel(game::Square square, QWidget* parent) : QLabel(parent), square_(square)
{
    setObjectName(QStringLiteral("square%1%2").arg(square.row).arg(square.col));
    setFocusPolicy(Qt::StrongFocus);
}

void SquareLabel::setMark(game::Mark mark)
{
    mark_ = mark;
    if (mark == game::Mark::None)
        setLastMark(false);
    setText(Wording::markGlyph(mark));  // also tells assistive technology of the new name
    emit markSet();
}

void SquareLabel::setHint(game::Mark mark)
{
    if (hint_ == mark)
        return;
    hint_ = mark;
    update();
}

void SquareLabel::setLastMark(bool last)
{
    if (lastMark_ == last)
        return;
    lastMark_ = last;
    update();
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

void SquareLabel::paintEvent(QPaintEvent* /*event*/)
{
    // The mark is centred by its glyph's real bounds: a font's line box
    // (ascent over descent) would put "O" and "X" some pixels above the
    // square's centre. The background is filled by the widget itself.
    QPainter painter(this);
    const auto drawCentred = [this, &painter](const QString& glyphText, const QColor& colour) {
        painter.setFont(font());
        painter.setPen(colour);
        const QRectF glyph = QFontMetricsF(font()).tightBoundingRect(glyphText);
        const qreal ratio = devicePixelRatioF();
        const auto onPixel = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
        painter.drawText(QPointF(onPixel(width() / 2.0 - glyph.center().x()),
                                 onPixel(height() / 2.0 - glyph.center().y())),
                         glyphText);
    };
    if (!text().isEmpty()) {
        if (lastMark_)
            painter.fillRect(rect(), look::LastMarkFill);
        drawCentred(text(), palette().color(QPalette::WindowText));
    } else if (hint_ != game::Mark::None) {
        // The hinted mark, faint on a pale fill: it reads as a suggestion,
        // not as a mark put down, and not as the focus frame.
        painter.fillRect(rect(), look::HintFill);
        drawCentred(Wording::markGlyph(hint_), look::HintMark);
    }
    if (!focusFrameShown_ || !hasFocus())
        return;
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
