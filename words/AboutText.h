// What "Об игре..." says: the game, its version, its licence and where its
// code lives, as desktops' About boxes do. The rules and the keys are in
// the guide (Guide.h).
#pragma once

#include <QCoreApplication>
#include <QString>

class AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutText)

public:
    // "Об игре": the box's caption.
    static QString caption();
    // "Версия 0.8 beta".
    static QString version();
    // "Крестики-нолики на поле 3 × 3 ...": the game in one line.
    static QString summary();
    // "© 2026 Разработчики Вельтиро".
    static QString copyright();
    // "Игра распространяется по лицензии MIT ...".
    static QString licence();
    // "Исходный код:", before the address.
    static QString codeLabel();
    // The game's home on the web, where its code lives.
    static QString homepage();
    // "Правила и клавиши: Справка → Как играть (F1).".
    static QString guidePointer();
};
