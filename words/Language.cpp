#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace words {
namespace {

constexpr auto Russian = "ru";
constexpr auto English = "en";

// Where the game's own translation into `language` is built in.
QString translationFile(const QString& language)
{
    return QStringLiteral(":/i18n/veltiro_%1.qm").arg(language);
}

// The languages with a translation of the game's own, besides English.
bool hasTranslation(const QString& language)
{
    return QFile::exists(translationFile(language));
}

// The translators in use; replaced as a whole when the language changes.
std::unique_ptr<QTranslator>& installedGameTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& installedQtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

}  // namespace

QString chooseLanguage(const QStringList& preferred)
{
    if (preferred.isEmpty())
        return QString::fromLatin1(Russian);  // the environment names no language
    for (const QString& name : preferred) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return QString::fromLatin1(Russian);
        const QString language = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String(English))
            return language;
        if (hasTranslation(language))
            return language;
    }
    return QString::fromLatin1(English);
}

QString systemLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages());
}

std::unique_ptr<QTranslator> gameTranslator(const QString& language)
{
    // English is the source language; its file holds only the plural forms.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(translationFile(language)))
        return nullptr;
    return translator;
}

void installTranslations(const QString& language)
{
    installTranslations(language, gameTranslator(language));
}

void installTranslations(const QString& language, std::unique_ptr<QTranslator> game)
{
    replace(installedGameTranslator(), std::move(game));

    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_%1").arg(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    replace(installedQtTranslator(), std::move(qt));
}

}  // namespace words
