// The game's message boxes: the application's name as the caption unless one
// is given, centred over their parent window (or clear of a part of it) and
// kept on its screen, wide enough for a title bar to show the whole caption,
// in the game's own colours like its dialogs. A box that asks a question
// shows the platform's question icon.
//
// A box opens window-modal (QDialog::open) and the call returns at once: its
// parent window takes no input meanwhile, and what follows the box runs when
// the player closes it, from its `finished` signal. Nothing waits in an event
// loop of its own. Messages given in a row, as a list or each from the one
// before, open one after another.
//
// No box opens over a window that is not shown (the game is ending, or not
// yet started): the call then goes on at once as if the player had closed it
// with Escape, so that what follows still runs and the process can end.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace messages {

// A message with the given buttons; `chosen` gets the index of the button
// chosen once the box is closed. Enter chooses `defaultButton`, Escape and
// the close box `escapeButton`. `caption` is the box's title, the game's name
// when empty.
void choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton, std::function<void(int)> chosen, const QString& caption = QString());
// A message with a single "OK" button; `seen` runs once it is closed.
void inform(QWidget* parent, const QString& text, std::function<void()> seen = {});
// The same, opening clear of `keepClear` (in screen coordinates) instead of
// centred.
void inform(QWidget* parent, const QString& text, const QRect& keepClear, std::function<void()> seen);
// The messages one after another, each opening as the one before closes;
// `seen` runs once the last is closed, at once when there are none.
void inform(QWidget* parent, const QStringList& texts, std::function<void()> seen = {});
// A question with `yes` and "Отмена" buttons, "Отмена" the default;
// `answered` gets whether `yes` was chosen.
void confirm(QWidget* parent, const QString& text, const QString& yes,
             std::function<void(bool)> answered);

// The least width of a box whose caption is `caption`: the caption in a
// title bar's bold face, with room for the window manager's buttons.
int widthForCaption(const QString& caption);

}  // namespace messages
