// The game's modal message boxes: the application's name as the caption
// unless one is given, centred on the screen, stacked above their parent
// window. A box that asks a question shows the platform's question icon.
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

}  // namespace messages
