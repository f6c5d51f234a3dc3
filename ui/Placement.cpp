#include "Placement.h"

#include "Look.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace placement {

void centreOverParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!parent || !parent->isVisible()) {
        look::centreOnScreen(window);
        return;
    }
    const QRect over = parent->frameGeometry();
    const QRect inside = parent->geometry();
    const QMargins frame(inside.left() - over.left(), inside.top() - over.top(),
                         over.right() - inside.right(), over.bottom() - inside.bottom());
    const QSize frameSize = window.size().grownBy(frame);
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
