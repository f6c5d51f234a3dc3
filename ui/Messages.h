// The game's modal message boxes: the application's name as the caption
// unless one is given, centred over their parent window and kept on its
// screen, wide enough for a title bar to show the whole caption, in the
// game's own colours like its dialogs. A box that
// asks a question shows the platform's question icon.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace messages {

// A message with the given buttons; returns the index of the button chosen.
// Enter chooses `defaultButton`, Escape and the close box `escapeButton`.
// `caption` is the box's title, the game's name when empty.
int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
           int escapeButton, const QString& caption = QString());
// A message with a single "OK" button; returns once it is dismissed.
void inform(QWidget* parent, const QString& text);
// A question with `yes` and "Отмена" buttons, "Отмена" the default; returns
// whether `yes` was chosen.
bool confirm(QWidget* parent, const QString& text, const QString& yes);

// The least width of a box whose caption is `caption`: the caption in a
// title bar's bold face, with room for the window manager's buttons.
int widthForCaption(const QString& caption);

}  // namespace messages
