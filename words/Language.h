// Which language the game speaks, and loading its translations.
//
// The game's texts are written in English and translated with Qt Linguist
// (translations/*.ts). The language follows the desktop's preferred
// languages in order; a bare environment (the C or POSIX locale) gets the
// Russian game as it was first made; a language without a translation falls
// through to the next one, and English ends the list.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace words {

// "ru" or "en" for the preferred languages given (as QLocale::uiLanguages()
// names them: "de-DE", "ru", "C" ...).
QString chooseLanguage(const QStringList& preferred);

// The language for this desktop: chooseLanguage of the system locale's
// preferred languages.
QString systemLanguage();

// The game's own translation for `language`, loaded but not installed, or
// none (English, the source language, needs one only for plural forms it
// has). Usable before an application object exists.
std::unique_ptr<QTranslator> gameTranslator(const QString& language);

// Installs the game's translation for `language` and Qt's own (its context
// menus and standard buttons) into the application, replacing those
// installed before. Needs an application object.
void installTranslations(const QString& language);
// The same, with the game's translation already loaded (gameTranslator).
void installTranslations(const QString& language, std::unique_ptr<QTranslator> game);

}  // namespace words
