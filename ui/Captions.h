// Captions that several windows share, in the player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

class Captions {
    Q_DECLARE_TR_FUNCTIONS(Captions)

public:
    // The game's name: the caption of every message box.
    static QString gameName() { return tr("Veltiro"); }
    // The main window's caption, with the version from the build.
    static QString mainWindowTitle();
    // The caption as a screen reader says it, in the player's language
    // throughout: "Вельтиро, версия 0.8, бета".
    static QString mainWindowSpokenTitle();
    static QString ok() { return tr("OK"); }
    static QString cancel() { return tr("Cancel"); }
};
