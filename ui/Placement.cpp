#include "Placement.h"

#include "Look.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace placement {
namespace {

// The frame `window` will get, guessed from its parent's, which the same
// window manager has framed already.
QSize guessedFrameSize(const QWidget& window, const QWidget& parent)
{
    const QRect over = parent.frameGeometry();
    const QRect inside = parent.geometry();
    const QMargins frame(inside.left() - over.left(), inside.top() - over.top(),
                         over.right() - inside.right(), over.bottom() - inside.bottom());
    return window.size().grownBy(frame);
}

}  // namespace

void besideParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!parent || !parent->isVisible() || !screen) {
        centreOverParent(window);
        return;
    }
    const QRect over = parent->frameGeometry();
    const QRect area = screen->availableGeometry();
    const QSize frameSize = guessedFrameSize(window, *parent);
    const int right = over.right() + 1;
    const int left = over.left() - frameSize.width();
    const bool roomRight = right + frameSize.width() <= area.right() + 1;
    const bool roomLeft = left >= area.left();
    if (!roomRight && !roomLeft) {
        centreOverParent(window);
        return;
    }
    const bool leftToRight = window.layoutDirection() == Qt::LeftToRight;
    const int x = (leftToRight ? roomRight : !roomLeft) ? right : left;
    const int y = std::max(area.top(), std::min(over.top(), area.bottom() + 1 - frameSize.height()));
    window.move(x, y);  // places the frame's corner
}

void centreOverParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!parent || !parent->isVisible()) {
        look::centreOnScreen(window);
        return;
    }
    const QRect over = parent->frameGeometry();
    const QSize frameSize = guessedFrameSize(window, *parent);
    QPoint corner = over.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    if (const QScreen* screen = parent->screen()) {
        const QRect area = screen->availableGeometry();
        // The top left stays on screen when the window is larger than it.
        corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frameSize.width())));
        corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frameSize.height())));
    }
    window.move(corner);  // places the frame's corner
}

}  // namespace placement
