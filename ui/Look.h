// Colours, fonts and texts of the two windows, and helpers to apply them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QGroupBox;
class QWidget;

namespace look {

inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor MoneyGreen{0xC0, 0xDC, 0xC0};
// Marks are drawn on white cells, so their normal colour is the classic
// black window text whatever the desktop theme.
inline const QColor WindowText = Black;
// The keyboard focus frame on a square: dark blue, clear against the white
// square, the black marks and the red line.
inline const QColor FocusFrame{0x00, 0x50, 0xC8};
inline constexpr int FocusFrameWidth = 3;
// A hinted square: a pale amber fill and the suggested mark in grey, clear
// of the focus frame's blue and of the black marks, whatever the desktop's
// palette (the squares are always white).
inline const QColor HintFill{0xFF, 0xE8, 0x9C};
inline const QColor HintMark{0x8A, 0x7A, 0x50};
// The computer's last mark: a quiet pale green fill behind the black mark
// (the game's green), unlike the hint's amber and the focus frame's blue
// line, on the always white squares.
inline const QColor LastMarkFill{0xD6, 0xEB, 0xD6};

// The designed families of each font, the first as designed and free
// look-alikes after it.
inline const QStringList MarkFamilies{"Arial Black", "Lato", "Archivo Black", "DejaVu Sans",
                                      "Nimbus Sans"};
inline const QStringList ScoreFamilies{"Bookman Old Style", "URW Bookman", "TeX Gyre Bonum", "serif"};
inline const QStringList DialogFamilies{"MS Sans Serif", "Microsoft Sans Serif", "Nimbus Sans",
                                        "DejaVu Sans"};

// Fonts by pixel height, each naming only the one of its families that is
// installed (firstInstalled).
QFont markFont();        // heavy sans for the "O" and "X"
QFont scoreFont();       // Bookman for the score line
QFont dialogFont();      // small sans for the options dialog

// The first of the designed families that is installed, alone; the list
// itself when none is before its end or a generic name such as "serif".
// Qt picks the same font from the whole list, but on the way it has
// fontconfig sort every installed font as a stand-in for the first family
// when that is missing, and, with more than one family, for the family it
// chose too, for each font it is asked for: most of the game's start-up
// beyond a bare window's. Needs the application.
QStringList firstInstalled(const QStringList& designed);

// Sets a colour role for every state of the widget.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// The push buttons on the game's dialogs: a light face under black text.
inline const QColor ButtonFace{0xEF, 0xEF, 0xEF};
// Links on the dialogs' green: dark blue, 6:1 on it.
inline const QColor Link{0x00, 0x3A, 0x8C};

// Gives a widget and its children, once they are made, a fixed background
// and, with it, every colour drawn on it, so that every dialog and message
// of the game looks the same under any desktop palette, a dark one
// included: labels, radio texts and group captions in black, greyed when
// disabled; fields and radio marks black on white; push buttons black on a
// light face; links dark blue. The focus and selection colours stay the
// desktop's.
void fixSurface(QWidget& widget, const QColor& background);

// Places a child widget at its designed left-to-right geometry inside its
// parent, mirrored when the parent is laid out right to left (-reverse).
void place(QWidget& widget, const QRect& designed);

// Gives a group the classic frame, its caption on the top line, and places
// its radio buttons at their natural size below the caption, from the
// group's leading edge (the right one when right to left).
void placeRadios(QGroupBox& group);

// Where a window whose frame is `frameSize` goes so that the frame sits in
// the middle of `area`.
QPoint centredFramePosition(const QRect& area, const QSize& frameSize);
// Moves a top-level window so that its whole frame, title bar included, sits
// in the middle of its screen's available area.
void centreOnScreen(QWidget& window);

}  // namespace look
