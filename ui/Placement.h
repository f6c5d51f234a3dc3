// Where the game's dialogs and message boxes open: over the game's window,
// centred on it (or clear of a part of it), or beside it (the guide), and
// wholly on its screen.
#pragma once

class QRect;
class QWidget;

namespace placement {

// Moves `window` (a dialog or message box about to be shown) so that its
// frame is centred on the frame of its parent's window and kept inside that
// screen's available area; with no shown parent, centred on its screen. The
// frame it will get is guessed from the parent's, which the same window
// manager has framed already. Under Wayland the compositor places it instead.
void centreOverParent(QWidget& window);

// Moves `window` (a window to keep open while playing, about to be shown)
// beside its parent's window, its top level with the parent's: on the
// trailing side where the screen has room, else on the leading side. Where
// neither side has room for it but one has room for `narrowest` (0: its
// width), it is made as narrow as that side and put there; else it is
// centred over the parent as above. On top of the parent either way.
void besideParent(QWidget& window, int narrowest = 0);

// As centreOverParent, but the frame is kept clear of `keepClear` (in
// screen coordinates): centred across the parent's frame and just below the
// area, or just above it where the screen has no room below. Where neither
// fits, it goes to the side with more room, kept on the screen.
void placeClearOf(QWidget& window, const QRect& keepClear);

}  // namespace placement
