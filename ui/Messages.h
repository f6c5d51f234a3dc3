// The game's modal message boxes: the application's name as the caption,
// centred on the screen, stacked above their parent window.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace messages {

// A message with the given buttons; returns the index of the button chosen.
// Enter chooses `defaultButton`, Escape and the close box `escapeButton`.
int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
           int escapeButton);
// A message with a single "OK" button; returns once it is dismissed.
void inform(QWidget* parent, const QString& text);
// A question with `yes` and "Отмена" buttons, "Отмена" the default; returns
// whether `yes` was chosen.
bool confirm(QWidget* parent, const QString& text, const QString& yes);

}  // namespace messages
