#include "Placement.h"

#include "Look.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace placement {

namespace {

// The window of `window`'s parent, when it is shown.
const QWidget* shownParent(const QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    return parent && parent->isVisible() ? parent : nullptr;
}

// The frame `window` will get, guessed from its parent's, which the same
// window manager has framed already.
QMargins guessedFrame(const QWidget& parent)
{
    const QRect over = parent.frameGeometry();
    const QRect inside = parent.geometry();
    return {inside.left() - over.left(), inside.top() - over.top(), over.right() - inside.right(),
            over.bottom() - inside.bottom()};
}

// Puts the corner of `window`'s frame at `corner`. A window that is made
// but not yet framed is moved by its inside (Qt knows no frame to add
// yet), so it goes where the frame's inside will be.
void moveFrame(QWidget& window, QPoint corner, const QMargins& frame)
{
    const bool unframed = window.testAttribute(Qt::WA_WState_Created) &&
                          window.frameGeometry() == window.geometry();
    window.move(unframed ? corner + QPoint(frame.left(), frame.top()) : corner);
}

}  // namespace

void placeClearOf(QWidget& window, const QRect& keepClear)
{
    const QWidget* parent = shownParent(window);
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) {
        centreOverParent(window);
        return;
    }
    constexpr int Gap = 6;
    const QRect area = screen->availableGeometry();
    const QMargins frame = guessedFrame(*parent);
    const QSize frameSize = window.size().grownBy(frame);
    const int below = keepClear.bottom() + 1 + Gap;
    const int above = keepClear.top() - Gap - frameSize.height();
    const int roomBelow = area.bottom() + 1 - below;
    const int roomAbove = keepClear.top() - Gap - area.top();
    int top = roomBelow >= frameSize.height() || roomBelow >= roomAbove ? below : above;
    int left = parent->frameGeometry().center().x() - frameSize.width() / 2;
    // The top left stays on screen when the window is larger than it.
    left = std::max(area.left(), std::min(left, area.right() + 1 - frameSize.width()));
    top = std::max(area.top(), std::min(top, area.bottom() + 1 - frameSize.height()));
    moveFrame(window, {left, top}, frame);
}

void besideParent(QWidget& window, int narrowest)
{
    const QWidget* parent = shownParent(window);
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) {
        centreOverParent(window);
        return;
    }
    const QRect over = parent->frameGeometry();
    const QRect area = screen->availableGeometry();
    const QMargins frame = guessedFrame(*parent);
    const QSize frameSize = window.size().grownBy(frame);
    const int right = over.right() + 1;
    const int left = over.left() - frameSize.width();
    const bool roomRight = right + frameSize.width() <= area.right() + 1;
    const bool roomLeft = left >= area.left();
    if (!roomRight && !roomLeft) {
        // The wider side, if it holds the narrowest window that still reads well.
        const int room = std::max(area.right() + 1 - right, over.left() - area.left()) - frame.left() -
                         frame.right();
        if (narrowest > 0 && room >= narrowest && room < window.width()) {
            window.resize(room, window.height());
            besideParent(window);
        } else {
            centreOverParent(window);
        }
        return;
    }
    const bool leftToRight = window.layoutDirection() == Qt::LeftToRight;
    const int x = (leftToRight ? roomRight : !roomLeft) ? right : left;
    const int y = std::max(area.top(), std::min(over.top(), area.bottom() + 1 - frameSize.height()));
    moveFrame(window, {x, y}, frame);
}

void centreOverParent(QWidget& window)
{
    const QWidget* parent = shownParent(window);
    if (!parent) {
        look::centreOnScreen(window);
        return;
    }
    const QRect over = parent->frameGeometry();
    const QMargins frame = guessedFrame(*parent);
    const QSize frameSize = window.size().grownBy(frame);
    QPoint corner = over.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    if (const QScreen* screen = parent->screen()) {
        const QRect area = screen->availableGeometry();
        // The top left stays on screen when the window is larger than it.
        corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frameSize.width())));
        corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frameSize.height())));
    }
    moveFrame(window, corner, frame);
}

}  // namespace placement
