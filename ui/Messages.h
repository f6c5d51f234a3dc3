// The game's modal message boxes: the application's name as the caption
// unless one is given, centred over their parent window (or clear of a part
// of it) and kept on its screen, wide enough for a title bar to show the
// whole caption. A box that
// asks a question shows the platform's question icon.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace messages {

// A message with the given buttons; returns the index of the button chosen.
// Enter chooses `defaultButton`, Escape and the close box `escapeButton`.
// `caption` is the box's title, the game's name when empty.
int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
           int escapeButton, const QString& caption = QString());
// A message with a single "OK" button; returns once it is dismissed. With
// `keepClear` (in screen coordinates), the box opens clear of it instead of
// centred.
void inform(QWidget* parent, const QString& text, const QRect& keepClear = QRect());
// A question with `yes` and "Отмена" buttons, "Отмена" the default; returns
// whether `yes` was chosen.
bool confirm(QWidget* parent, const QString& text, const QString& yes);

// The least width of a box whose caption is `caption`: the caption in a
// title bar's bold face, with room for the window manager's buttons.
int widthForCaption(const QString& caption);

}  // namespace messages
