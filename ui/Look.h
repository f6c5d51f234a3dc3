// Colours, fonts and texts of the two windows, and helpers to apply them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string_view>

class QWidget;

namespace look {

// One of the game's UTF-8 texts as a QString.
inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor MoneyGreen{0xC0, 0xDC, 0xC0};
// Marks are drawn on white cells, so their normal colour is the classic
// black window text whatever the desktop theme.
inline const QColor WindowText = Black;

// Fonts by pixel height, with free look-alikes where the first family is missing.
QFont markFont();        // heavy sans for the "O" and "X"
QFont scoreFont();       // Bookman for the score line
QFont dialogFont();      // small sans for the options dialog

// Sets a colour role for every state of the widget, so that a disabled
// widget looks exactly like an enabled one.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
// Makes the widget's disabled look equal to its enabled look.
void keepLookWhenDisabled(QWidget& widget);

}  // namespace look
