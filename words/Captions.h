// Captions that several windows share, in the player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

class Captions {
    Q_DECLARE_TR_FUNCTIONS(Captions)

public:
    // The game's name: the caption of every message box.
    static QString gameName() { return tr("Veltiro"); }
    // The main window's caption, with the version from the build:
    // "Вельтиро (v.0.8 beta)"; "Veltiro 0.8 beta" in English.
    static QString mainWindowTitle();
    // "Рекорды": the menu item and the box it opens.
    static QString records() { return tr("Records"); }
    // The caption as a screen reader says it, in the player's language
    // throughout: "Вельтиро, версия 0.8, бета".
    static QString mainWindowSpokenTitle();
    static QString ok() { return tr("OK"); }
    static QString cancel() { return tr("Cancel"); }
};
