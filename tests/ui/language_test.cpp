// Which language the game speaks, and that its windows read in it: the
// Russian texts are checked exactly by the other window tests; here the
// choice of language, English in the windows, and Qt's own texts.
#include "Application.h"
#include "Language.h"
#include "OptionsDialog.h"
#include "PlayersDialog.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"
#include "Wording.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Checks the choice of language and the texts that follow from it. One data-driven test passes
// lists of preferred languages straight to the chooser; the others install a translation first and
// then read window captions, Qt's own strings or worded match rules. An installed translation
// belongs to the whole application and outlives the test that set it, so a test that depends on
// the language has to install its own before it makes windows or asks for texts. Game windows are
// closed after every test function or data row, and Russian is put back once at the end.
class LanguageTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void followsTheDesktopsPreferredLanguages_data();
    void followsTheDesktopsPreferredLanguages();
    void englishWindowsSpeakEnglish();
    void everyCaptionFitsItsWidget_data();
    void everyCaptionFitsItsWidget();
    void qtsOwnTextsFollowTheGamesLanguage();
    void numbersTakeThePluralFormsOfTheirLanguage_data();
    void numbersTakeThePluralFormsOfTheirLanguage();
};

namespace {

// Widgets of `window` whose text is cut off: a label, radio button, group
// caption or push button narrower than its text needs, or a radio button's
// text running under a field beside it.
QStringList clipped(const QWidget& window)
{
    QStringList found;
    // The rectangle uses the width the radio button asks for, not the width it was given. One at x
    // = 10 that asks for 200 px covers 10 to 209 even if the layout left it 150, so text reaching
    // a field further right is found.
    for (const QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        const QRect text(radio->mapTo(&window, QPoint(0, 0)),
                         QSize(radio->sizeHint().width(), radio->height()));
        for (const QLineEdit* field : window.findChildren<QLineEdit*>())
            if (text.intersects(field->geometry()))
                found << QStringLiteral("\"%1\" runs under %2").arg(radio->text(), field->objectName());
    }
    // Empty captions pass, and so does an exact fit: 120 px needed in a widget 120 px wide is
    // fine, 121 is reported. Findings are collected, not asserted, so one run lists every cut
    // caption of the window.
    const auto check = [&](const QWidget* widget, const QString& text, int needed) {
        if (!text.isEmpty() && needed > widget->width())
            found << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                         .arg(widget->objectName(), text)
                         .arg(needed)
                         .arg(widget->width());
    };
    // A push button's size hint has a style's minimum width; its text needs
    // only its advance and a little room either side.
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        check(button, button->text(), button->fontMetrics().horizontalAdvance(button->text()) + 8);
    for (const QRadioButton* radio : window.findChildren<QRadioButton*>())
        check(radio, radio->text(), radio->sizeHint().width());
    // A wrapping label may break its text over more lines, so being narrower than its size hint
    // does not mean that it is cut.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap())
            check(label, label->text(), label->sizeHint().width());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        check(group, group->title(), group->fontMetrics().horizontalAdvance(group->title()) + 16);
    return found;
}

}  // namespace

void LanguageTest::initTestCase()
{
    // Comes before the application is set up, so that standard paths looked up from then on lead
    // to Qt's test locations and not to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void LanguageTest::cleanup()
{
    // Qt Test calls this after each data row too, and after a failed check, so it also runs where
    // no game was made.
    stop();
}

void LanguageTest::cleanupTestCase()
{
    words::installTranslations(QStringLiteral("ru"));
}

void LanguageTest::followsTheDesktopsPreferredLanguages_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    // The C and POSIX locales and an empty list name no real language; Russian is expected for
    // them, while a real language with no translation, such as German alone, gives English.
    QTest::newRow("C locale") << QStringList{"C"} << "ru";
    QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "ru";
    QTest::newRow("no language at all") << QStringList{} << "ru";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << "ru";
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("German: no translation") << QStringList{"de-DE", "de-Latn-DE", "de"} << "en";
    // Order decides among the translated languages: German is passed over and Russian, next in the
    // list, wins. In the row below English stands before Russian and wins instead.
    QTest::newRow("German, then Russian") << QStringList{"de", "de-DE", "ru", "ru-RU"} << "ru";
    QTest::newRow("German, English, Russian") << QStringList{"de", "en", "ru"} << "en";
    QTest::newRow("Ukrainian, then C") << QStringList{"uk-UA", "C"} << "ru";
}

void LanguageTest::followsTheDesktopsPreferredLanguages()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(words::chooseLanguage(preferred), chosen);
}

void LanguageTest::englishWindowsSpeakEnglish()
{
    words::installTranslations(QStringLiteral("en"));
    testing_support::ScriptedRandom random;
    makeGame(random);
    QCOMPARE(window().windowTitle(), QString("Veltiro 0.8 beta"));
    QStringList menus;
    // The ampersands that mark keyboard mnemonics are taken out, so a changed mnemonic does not
    // fail the test, but a changed menu order does.
    for (const QAction* item : window().menuBar()->actions())
        menus << QString(item->text()).remove(QLatin1Char('&'));
    QCOMPARE(menus, QStringList({"Game", "Options", "Help"}));
    QCOMPARE(score(), QString("You 0 : 0 Computer"));

    OptionsDialog options;
    QCOMPARE(options.windowTitle(), QString("Game settings"));
    QCOMPARE(options.findChild<QAbstractButton*>("cancel")->text(), QString("Cancel"));
    PlayersDialog players;
    QStringList opponents;
    for (const QAbstractButton* choice : players.findChildren<QRadioButton*>())
        opponents << QString(choice->text()).remove(QLatin1Char('&'));
    QCOMPARE(opponents, QStringList({"Computer", "Unbeatable computer", "Two players"}));
}

void LanguageTest::everyCaptionFitsItsWidget_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << "ru";
    QTest::newRow("English") << "en";
}

void LanguageTest::everyCaptionFitsItsWidget()
{
    QFETCH(QString, language);
    words::installTranslations(language);
    testing_support::ScriptedRandom random;
    makeGame(random);
    OptionsDialog options;
    PlayersDialog players;
    // The list's type is spelled out because the three pointers have different types, from which a
    // bare braced list could not be deduced.
    for (const QWidget* shown : std::initializer_list<const QWidget*>{&window(), &options, &players}) {
        const QStringList cut = clipped(*shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
}

void LanguageTest::qtsOwnTextsFollowTheGamesLanguage()
{
    // The rounds field's context menu is Qt's own.
    words::installTranslations(QStringLiteral("ru"));
    // Russian goes first on purpose. With no translator, translate() gives back its source text,
    // so the English check below shows that Qt's Russian texts were really taken away again.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("В&ставить"));
    words::installTranslations(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("&Paste"));
}

void LanguageTest::numbersTakeThePluralFormsOfTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QString>("said");
    // The rules travel through the table as plain ints, and the test casts them back to the enum.
    const int total = int(game::MatchRule::TotalRounds);
    const int lead = int(game::MatchRule::Lead);
    const int firstTo = int(game::MatchRule::FirstTo);
    // Russian picks the form by the last digits, not by size: 1 and 21 share one form, 2 and 22
    // another, 5 a third. 11 ends in 1 yet goes with 5, which a rule looking only at the last
    // digit would get wrong.
    QTest::newRow("ru lead 1") << "ru" << lead << 1 << "Матч до отрыва в 1 раунд";
    QTest::newRow("ru lead 2") << "ru" << lead << 2 << "Матч до отрыва в 2 раунда";
    QTest::newRow("ru lead 5") << "ru" << lead << 5 << "Матч до отрыва в 5 раундов";
    QTest::newRow("ru lead 11") << "ru" << lead << 11 << "Матч до отрыва в 11 раундов";
    QTest::newRow("ru lead 21") << "ru" << lead << 21 << "Матч до отрыва в 21 раунд";
    QTest::newRow("ru lead 22") << "ru" << lead << 22 << "Матч до отрыва в 22 раунда";
    // The phrase changes the case as well: here 1 takes "раунда", the form that 2 takes after "до
    // отрыва в". Each rule's wording therefore needs plural forms of its own.
    QTest::newRow("ru total 1") << "ru" << total << 1 << "Матч из 1 раунда";
    QTest::newRow("ru total 3") << "ru" << total << 3 << "Матч из 3 раундов";
    QTest::newRow("ru first to 1") << "ru" << firstTo << 1 << "Матч до 1 победы";
    QTest::newRow("ru first to 4") << "ru" << firstTo << 4 << "Матч до 4 побед";
    QTest::newRow("en lead 1") << "en" << lead << 1 << "A match until one side leads by 1 round";
    QTest::newRow("en lead 2") << "en" << lead << 2 << "A match until one side leads by 2 rounds";
    QTest::newRow("en first to 1") << "en" << firstTo << 1 << "A match to the first to win 1 round";
    QTest::newRow("en total 99") << "en" << total << 99 << "A match of 99 rounds";
}

void LanguageTest::numbersTakeThePluralFormsOfTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, rule);
    QFETCH(int, rounds);
    QFETCH(QString, said);
    words::installTranslations(language);
    game::Options options;
    options.rule = static_cast<game::MatchRule>(rule);
    options.rounds = rounds;
    QCOMPARE(Wording::matchRule(options), said);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
