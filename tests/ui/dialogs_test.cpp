// The options and players dialogs through the real main window, headless.
#include "Application.h"
#include "Language.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <memory>

using testing_support::openMessage;
using testing_support::openWindow;
using testing_support::radio;
using testing_support::roundsField;
using testing_support::ScriptedRandom;

// Tests that work the dialogs as a player would, by clicks and keys on the main window the driver
// starts. A typical test opens a dialog, changes or reads it inside a callback, closes it, then
// opens it again to see which settings are in force. The draws queued in random_ fix the
// computer's moves, so what lands on the board can be checked exactly. Each test starts from a
// fresh window and leaves no dialog open for the next opening.
class DialogsTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    // Qt Test finds these by name: initTestCase runs once, while init and cleanup run around every
    // test, and around every data row of a test that has a table.
    void initTestCase();
    void init();
    void cleanup();

    void optionsDialogHasTheDesignedLook();
    void closingWithoutOkChangesNothing_data();
    void closingWithoutOkChangesNothing();
    void okAppliesAndTheNextOpeningShowsWhatIsInForce();
    void okWithUnchangedSettingsKeepsTheMatch();
    void sideGroupShowsTheSideInForce_data();
    void sideGroupShowsTheSideInForce();
    void badRoundNumbersAreExplainedAndChangeNothing_data();
    void badRoundNumbersAreExplainedAndChangeNothing();
    void resetGoesBackToTheGameAsFirstMade();
    void twoPlayersDisableTheSideChoice();
    void playersDialogChangesTheOpponentOnlyOnOk();
    void fixedColoursReadUnderADarkPalette();
    void nothingOverlapsInEitherDirection_data();
    void nothingOverlapsInEitherDirection();

private:
    // Opens "Настройки" and lets `act` read it or fill it in and close it.
    void openOptions(const std::function<void(QWidget&)>& act)
    {
        QWidget& dialog = openFrom("settings");
        // Qt Test's checks return from the function they stand in. A failure here leaves this
        // helper without running act, and the calling test still carries on to its own checks.
        QCOMPARE(dialog.objectName(), QString("optionsDialog"));
        // act has to close the dialog itself; the helper does not do it.
        act(dialog);
    }
    // The options in force, as the dialog opens showing them: the side, the
    // rule (none for rounds without end) and the number typed.
    QString optionsShown()
    {
        QString shown;
        openOptions([&](QWidget& dialog) {
            // The radios of both groups are walked together, so a side with no rule gives "O, "
            // and a side with a rule gives two captions. The ampersand marks the keyboard shortcut
            // and is not part of the visible text.
            for (const QRadioButton* r : dialog.findChildren<QRadioButton*>())
                if (r->isChecked())
                    shown += QString(r->text()).remove(QLatin1Char('&')) + ", ";
            shown += roundsField(dialog).text();
            // Escape leaves the settings as they were, so reading them does not disturb the test.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        return shown;
    }

    // Draws for the computer's moves. Tests go on adding to this same object after the window has
    // started, before the click that needs them.
    ScriptedRandom random_;
};

void DialogsTest::initTestCase()
{
    // Standard paths now lead to Qt's test locations, so the player's real files are left alone.
    // It has to come before anything looks those paths up.
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void DialogsTest::init()
{
    // Draws left over from the previous test are dropped before the new window gets the generator;
    // otherwise they would decide this test's first moves.
    random_ = ScriptedRandom{};
    start(random_);
}

void DialogsTest::cleanup()
{
    stop();
}

void DialogsTest::optionsDialogHasTheDesignedLook()
{
    QString title;
    QSize size;
    QStringList items;
    QList<QRect> geometry;
    QString font;
    QList<bool> naturalHeight;
    // -1 is no possible count, so a callback that was not run cannot look like a dialog with
    // nothing checked.
    int checked = -1;
    // The callback only collects values, and the comparisons follow once the dialog is closed. A
    // check failing inside would return before the Escape and leave the dialog open.
    openOptions([&](QWidget& dialog) {
        title = dialog.windowTitle();
        size = dialog.size();
        font = dialog.font().family();
        for (const char* name : {"sideGroup", "ruleGroup"}) {
            auto* group = dialog.findChild<QGroupBox*>(name);
            items << group->title();
            geometry << group->geometry();
            const auto radios = group->findChildren<QRadioButton*>();
            // Each radio is compared with the next in the list, so the list order is taken as top
            // to bottom; the last has no successor and skips that part. The comparison with the
            // font's ascent keeps items clear of the group's caption.
            for (int i = 0; i < radios.size(); ++i) {
                const QRadioButton* r = radios.at(i);
                items << QString(r->text()).remove(QLatin1Char('&'));
                // Each item at its natural height, inside the group, not overlapping the next.
                naturalHeight << (r->height() >= r->sizeHint().height() &&
                                  group->rect().contains(r->geometry()) &&
                                  r->y() >= group->fontMetrics().ascent() &&
                                  (i + 1 == radios.size() ||
                                   r->geometry().bottom() < radios.at(i + 1)->geometry().top()));
            }
        }
        // These three follow the two groups, which gives the five rectangles compared below in
        // that same order.
        for (const char* name : {"roundsField", "ok", "cancel"})
            geometry << dialog.findChild<QWidget*>(name)->geometry();
        items << dialog.findChild<QPushButton*>("ok")->text()
              << dialog.findChild<QPushButton*>("cancel")->text();
        checked = 0;
        for (const QRadioButton* r : dialog.findChildren<QRadioButton*>())
            checked += r->isChecked() ? 1 : 0;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });

    QCOMPARE(title, QString("Настройки игры"));
    QCOMPARE(size, QSize(376, 160));
    QCOMPARE(items, QStringList({"Играть за ... ", "X", "O", "Играть количество раундов ...",
                                 "Всего раундов играть", "До отрыва в ", "До", "OK", "Отмена"}));
    // The rounds field spans x 288 to 344 and so lies over the rule group, which spans 112 to 352.
    // Its numbers count from the dialog as the group's do: 288 would not fit in a group 241 wide.
    QCOMPARE(geometry, (QList<QRect>{{8, 8, 89, 57}, {112, 8, 241, 105}, {288, 56, 57, 21},
                                     {96, 120, 75, 25}, {176, 120, 75, 25}}));
    // An empty list would pass here too; the comparison of items above is what proves that five
    // radios were measured.
    QVERIFY2(!naturalHeight.contains(false), "a radio item is squeezed");
    QVERIFY(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Nimbus Sans", "DejaVu Sans"})
                .contains(font));
    QCOMPARE(checked, 1);  // a first run: the side in force, noughts, and no match rule
}

void DialogsTest::closingWithoutOkChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Отмена") << "cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close command") << "close";
}

void DialogsTest::closingWithoutOkChangesNothing()
{
    QFETCH(QString, how);
    openOptions([&](QWidget& dialog) {
        // All three values differ from a first run's noughts, no rule and empty field, so
        // whichever of them leaked through would show at the next opening.
        radio(dialog, "sideGroup", 0).click();
        radio(dialog, "ruleGroup", 1).click();
        roundsField(dialog).setText("3");
        if (how == "cancel")
            QTest::mouseClick(dialog.findChild<QPushButton*>("cancel"), Qt::LeftButton);
        else if (how == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // The dialog must be gone before the second opening, or that one would not show freshly
        // loaded settings.
        QVERIFY(!dialog.isVisible());
    });

    QStringList checked;
    // The expected text is empty, so the start value must not be: a callback that was not run
    // would otherwise pass.
    QString typed = "?";
    openOptions([&](QWidget& dialog) {
        for (const QRadioButton* r : dialog.findChildren<QRadioButton*>())
            if (r->isChecked())
                checked << QString(r->text()).remove(QLatin1Char('&'));
        typed = roundsField(dialog).text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // A single entry covers both groups: noughts is checked and no rule is.
    QCOMPARE(checked, QStringList{"O"});
    QCOMPARE(typed, QString());
}

void DialogsTest::okAppliesAndTheNextOpeningShowsWhatIsInForce()
{
    // A move is made first so that the board is not empty and a reveal is pending. Only then do
    // the empty board and the stopped timer further down prove that OK began a new match.
    random_.add({{2, 2}});
    QTest::mouseClick(window().findChild<QWidget*>("square11"), Qt::LeftButton);
    openOptions([&](QWidget& dialog) {
        radio(dialog, "sideGroup", 0).click();
        radio(dialog, "ruleGroup", 2).click();
        // The spaces are deliberate: the number is accepted with them and comes back as "5" at the
        // next opening.
        roundsField(dialog).setText(" 5 ");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QCOMPARE(board(), game::Board{});  // a new match
    QVERIFY(!timer().isActive());

    bool sideX = false;
    bool firstTo = false;
    QString typed;
    openOptions([&](QWidget& dialog) {
        sideX = radio(dialog, "sideGroup", 0).isChecked();
        firstTo = radio(dialog, "ruleGroup", 2).isChecked();
        typed = roundsField(dialog).text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(sideX && firstTo);
    QCOMPARE(typed, QString("5"));

    // Eleven equal draws, because a draw can be turned down and repeated before it is taken; one
    // alone could leave the script exhausted in the middle of the computer's move.
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 1}});
    QTest::mouseClick(window().findChild<QWidget*>("square22"), Qt::LeftButton);
    QCOMPARE(window().findChild<QLabel*>("square22")->text(), QString("X"));  // the player's cross
}

void DialogsTest::okWithUnchangedSettingsKeepsTheMatch()
{
    random_.add({{2, 2}});
    QTest::mouseClick(window().findChild<QWidget*>("square11"), Qt::LeftButton);
    // Return with nothing touched also shows that an empty rounds field is accepted as long as no
    // rule is chosen.
    openOptions([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    QCOMPARE(squareNamed("square11").text(), QString("O"));
    QVERIFY(timer().isActive());  // the reveal is still pending
    QVERIFY(busyPointer());
}

// "noughts kept" confirms the side already in force, and "crosses, then noughts" goes there and
// back, which catches a group that can change only once or that lags one opening behind.
void DialogsTest::sideGroupShowsTheSideInForce_data()
{
    QTest::addColumn<QStringList>("chosen");  // sides chosen with OK, one opening each
    QTest::addColumn<QString>("shown");
    QTest::newRow("first run") << QStringList{} << "O";
    QTest::newRow("noughts kept") << QStringList{"O"} << "O";
    QTest::newRow("crosses") << QStringList{"X"} << "X";
    QTest::newRow("crosses, then noughts") << QStringList{"X", "O"} << "O";
}

void DialogsTest::sideGroupShowsTheSideInForce()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, shown);
    // For "first run" the list is empty, so no dialog is confirmed and the check below reads the
    // untouched default.
    for (const QString& side : chosen) {
        openOptions([&](QWidget& dialog) {
            // The search stays inside the side group and goes by caption, so the table can name
            // sides as the player sees them, whatever their order.
            for (QRadioButton* r : dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>())
                if (QString(r->text()).remove(QLatin1Char('&')) == side)
                    r->click();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    }
    QStringList checked;
    openOptions([&](QWidget& dialog) {
        for (const QRadioButton* r : dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>())
            if (r->isChecked())
                checked << QString(r->text()).remove(QLatin1Char('&'));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(checked, QStringList{shown});
    // What the dialog shows is then tested against play: the player's first mark must be the side
    // that was checked.
    random_.add({{2, 2}});
    click("square11");  // the player opens with the side in force
    QCOMPARE(squareNamed("square11").text(), shown);
}

// The second column is a fragment of the expected message. "0" and "100" lie just outside the
// range of 1 to 99. "-3" is a whole number and so gets the range message, while "2,5" and letters
// are told that a whole number is needed.
void DialogsTest::badRoundNumbersAreExplainedAndChangeNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << "" << "Не указано число раундов";
    QTest::newRow("letters") << "пять" << "целым числом";
    QTest::newRow("zero") << "0" << "не подходит";
    QTest::newRow("negative") << "-3" << "не подходит";
    QTest::newRow("too large") << "100" << "не подходит";
    QTest::newRow("fraction") << "2,5" << "целым числом";
}

void DialogsTest::badRoundNumbersAreExplainedAndChangeNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    openOptions([&](QWidget& dialog) {
        // A rule has to be chosen first: without one OK accepts an empty field and no message
        // would come.
        radio(dialog, "ruleGroup", 0).click();
        roundsField(dialog).setText(typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        // The click returns with the message still open, so it can be looked up and answered from
        // here, without a timer.
        QMessageBox* box = openMessage();
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &dialog);  // over the dialog
        const QString message = box->text();
        // Whatever the particular problem, the message must also name the permitted range.
        QVERIFY2(message.contains(problem) && message.contains("от 1 до 99"), qPrintable(message));
        QTest::keyClick(box, Qt::Key_Return);
        // The dialog stays open with the number kept and selected, to type anew.
        QCOMPARE(openWindow(), &dialog);
        QCOMPARE(roundsField(dialog).text(), typed);
        // Focus and selection are both needed for the next key typed to replace the bad number.
        QCOMPARE(dialog.focusWidget(), &roundsField(dialog));
        QCOMPARE(roundsField(dialog).selectedText(), typed);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(optionsShown(), QString("O, "));  // noughts, rounds without end
}

void DialogsTest::resetGoesBackToTheGameAsFirstMade()
{
    // Both the side and the rule are moved off their defaults, and the next check confirms it; a
    // reset that did nothing would otherwise pass.
    openOptions([](QWidget& dialog) {
        radio(dialog, "sideGroup", 0).click();
        radio(dialog, "ruleGroup", 1).click();
        roundsField(dialog).setText("2");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The rule's caption ends in a space of its own, hence the space before the last comma.
    QCOMPARE(optionsShown(), QString("X, До отрыва в , 2"));

    QString hint;
    openOptions([&](QWidget& dialog) {
        auto* reset = dialog.findChild<QPushButton*>("reset");
        hint = reset->toolTip();
        // The reset is confirmed with Return in the same opening, and its result is read from a
        // new one.
        QTest::mouseClick(reset, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QCOMPARE(optionsShown(), QString("O, "));
    // Only the presence of a hint is required, so its wording may change freely.
    QVERIFY(!hint.isEmpty());
}

void DialogsTest::twoPlayersDisableTheSideChoice()
{
    chooseOpponent(2);
    // Starting from true means the test fails if the group was not read at all.
    bool sideEnabled = true;
    QString why;
    openOptions([&](QWidget& dialog) {
        sideEnabled = dialog.findChild<QGroupBox*>("sideGroup")->isEnabled();
        why = dialog.findChild<QGroupBox*>("sideGroup")->toolTip();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!sideEnabled);
    QVERIFY(why.contains("двое"));
}

void DialogsTest::playersDialogChangesTheOpponentOnlyOnOk()
{
    // Lists the choices with a star after the checked one. It opens and closes a dialog of its
    // own, so call it only when none is open.
    const auto shown = [this] {
        QWidget& dialog = openFrom("players");
        QStringList choices;
        for (const QRadioButton* r : dialog.findChildren<QRadioButton*>())
            choices << QString(r->text()).remove(QLatin1Char('&')) + (r->isChecked() ? " *" : "");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return choices;
    };
    QWidget& dialog = openFrom("players");
    QCOMPARE(dialog.windowTitle(), QString("Игроки"));
    radio(dialog, nullptr, 1).click();
    // The second choice was clicked but not confirmed, so the star must still be on the first.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(shown(), QStringList({"Компьютер *", "Компьютер без ошибок", "Два игрока"}));

    // The dialog is fetched anew for each opening; the earlier reference belongs to one that has
    // been closed.
    QWidget& again = openFrom("players");
    radio(again, nullptr, 1).click();
    QTest::mouseClick(again.findChild<QPushButton*>("ok"), Qt::LeftButton);
    // No window may be left, neither the dialog nor a message over it.
    QCOMPARE(openWindow(), nullptr);
    QCOMPARE(shown(), QStringList({"Компьютер", "Компьютер без ошибок *", "Два игрока"}));
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
}

namespace {

// A dark desktop palette, as a dark colour scheme gives (light text on dark
// grey), its own colours readable among themselves.
QPalette darkPalette()
{
    QPalette dark;
    // Active and inactive windows get the same colour; only the disabled one differs. Roles not
    // set below keep the values of a default palette.
    const auto set = [&](QPalette::ColorRole role, QColor normal, QColor disabled) {
        dark.setColor(QPalette::Active, role, normal);
        dark.setColor(QPalette::Inactive, role, normal);
        dark.setColor(QPalette::Disabled, role, disabled);
    };
    set(QPalette::Window, QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    set(QPalette::Button, QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    set(QPalette::Base, QColor(0x2a, 0x2a, 0x2a), QColor(0x35, 0x35, 0x35));
    // On the 0x35 grey, 0xf0 text gives about 10.8:1 and disabled 0x90 text about 3.8:1. Both
    // clear the limits of 4.5 and 3 used below, so a problem reported comes from the dialogs and
    // not from this palette.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set(role, QColor(0xf0, 0xf0, 0xf0), QColor(0x90, 0x90, 0x90));
    set(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90), QColor(0x70, 0x70, 0x70));
    set(QPalette::Light, QColor(0x50, 0x50, 0x50), QColor(0x50, 0x50, 0x50));
    set(QPalette::Dark, QColor(0x18, 0x18, 0x18), QColor(0x18, 0x18, 0x18));
    set(QPalette::Highlight, QColor(0x2a, 0x82, 0xda), QColor(0x50, 0x50, 0x50));
    set(QPalette::HighlightedText, Qt::white, QColor(0x90, 0x90, 0x90));
    return dark;
}

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 for equal colours up to 21 for black on white.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so a grey has the luminance of its single channel value, and
        // white has 1.
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text colours of a window and its controls that do not read on the
// background they are drawn on: 4.5:1 at least, 3:1 for disabled text.
QStringList unreadableColours(const QWidget& window)
{
    QStringList problems;
    // findChildren leaves out the window itself, so it is put in first.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    const std::array pairs{std::pair{QPalette::WindowText, QPalette::Window},
                           std::pair{QPalette::Text, QPalette::Window},
                           std::pair{QPalette::Text, QPalette::Base},
                           std::pair{QPalette::ButtonText, QPalette::Button}};
    for (const QWidget* widget : widgets) {
        // All three states are read from the palette, whichever the widget is in now, so a colour
        // that would fail only once the widget is disabled is found too.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const double least = group == QPalette::Disabled ? 3.0 : 4.5;
            for (const auto& [text, ground] : pairs) {
                const QColor fore = widget->palette().color(group, text);
                const QColor back = widget->palette().color(group, ground);
                const auto name = [](auto value) {
                    return QString::fromLatin1(QMetaEnum::fromType<decltype(value)>().valueToKey(value));
                };
                // The seven texts are filled in by one call, so a percent sign inside one cannot
                // be taken for a placeholder; the ratio then takes %8.
                if (contrast(fore, back) < least)
                    problems << QStringLiteral("%1 \"%2\", %3: %4 %5 on %6 %7, %8:1")
                                    .arg(widget->metaObject()->className(), widget->objectName(),
                                         name(group), name(text), fore.name(), name(ground), back.name())
                                    .arg(contrast(fore, back), 0, 'f', 1);
            }
        }
    }
    return problems;
}

// The texts as drawn: in each radio's text and each group's caption, the ink
// that stands out most from the colour most of the area has must read on it.
// (A style sheet, for one, can cut a widget off from its parent's colours
// whatever its palette says.)
QStringList unreadableTexts(QWidget& window)
{
    // One picture of the whole window, children included. Positions in widget coordinates are used
    // directly as pixels, which holds at a device pixel ratio of 1.
    const QImage image = window.grab().toImage();
    const auto inkContrast = [&](const QRect& area) {
        QHash<QRgb, int> counts;
        // Clipping keeps the loops inside the picture. An area wholly outside it yields no
        // colours, so the contrast stays at 1 and is reported as unreadable.
        const QRect inside = area & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y)];
        // The commonest colour counts as the background, which relies on text covering less of its
        // area than the ground does.
        QRgb ground = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most)
                std::tie(ground, most) = std::pair{it.key(), it.value()};
        // The strongest ink decides, because the smoothed edges of letters are blends with the
        // background and would fail on their own.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrast(QColor(it.key()), QColor(ground)));
        return best;
    };
    QStringList problems;
    const auto check = [&](const QWidget& widget, const QString& text, const QRect& area) {
        const double least = widget.isEnabled() ? 4.5 : 3.0;
        const QRect there(widget.mapTo(&window, area.topLeft()), area.size());
        if (const double found = inkContrast(there); found < least)
            problems << QStringLiteral("\"%1\" drawn at %2:1").arg(text).arg(found, 0, 'f', 1);
    };
    for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        // The style is asked for the rectangle of the label alone, without the round indicator,
        // whose own dark or light pixels could otherwise pass for readable text.
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        check(*radio, radio->text(),
              radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        // The caption on the frame's top line, 8 pixels in.
        const QFontMetrics metrics = group->fontMetrics();
        check(*group, group->title(),
              QRect(8, 0, metrics.horizontalAdvance(group->title()), metrics.height()));
    }
    return problems;
}

}  // namespace

void DialogsTest::fixedColoursReadUnderADarkPalette()
{
    // The window is looked up at each call, since the test replaces it between the two pictures.
    const auto board = [this] { return window().findChild<QWidget*>("board")->grab().toImage(); };
    const QImage boardOnALightDesktop = board();
    const QPalette desktop = QApplication::palette();
    // The palette belongs to the whole application. The guard puts it back on every way out, a
    // failed check included, so later tests are not run in the dark.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QApplication::setPalette(darkPalette());
    cleanup();
    init();  // the windows made under the dark palette, as at a start

    QStringList problems;
    // The board is compared pixel by pixel: its colours are meant to be fixed and must not follow
    // the desktop at all.
    if (board() != boardOnALightDesktop)
        problems << "the board, its frame included, looks otherwise than on a light desktop";
    // The first pass has the side group enabled. The pass after two players are chosen has it
    // disabled, where the drawn text is held to 3:1.
    openOptions([&](QWidget& dialog) {
        problems << unreadableColours(dialog) << unreadableTexts(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QWidget& players = openFrom("players");
    problems << unreadableColours(players) << unreadableTexts(players);
    radio(players, nullptr, 2).click();  // two players: the side greyed out
    QTest::keyClick(&players, Qt::Key_Return);
    bool sideGreyed = false;
    openOptions([&](QWidget& dialog) {
        sideGreyed = !dialog.findChild<QGroupBox*>("sideGroup")->isEnabled();
        problems << unreadableColours(dialog) << unreadableTexts(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Without this the second pass could silently repeat the first and the greyed texts would go
    // unchecked.
    QVERIFY(sideGreyed);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

namespace {

// Controls of a dialog that lie over one another or outside it, or radio
// items whose text is cut; the groups may hold controls beside their items.
QStringList overlaps(QWidget& dialog)
{
    QStringList problems;
    QList<QWidget*> controls;
    // Buttons, radios and line edits only: a group box encloses its radios and would count as
    // overlapping each of them.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child))
            controls << child;
    // Some controls sit in a group and some in the dialog, so positions are brought to the
    // dialog's coordinates before they are compared.
    const auto where = [&](const QWidget* w) { return QRect(w->mapTo(&dialog, QPoint()), w->size()); };
    const auto name = [](const QWidget* w) {
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        return button ? button->text() : w->objectName();
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls.at(i);
        if (!dialog.rect().contains(where(control)))
            problems << name(control) + " sticks out of the dialog";
        // A radio narrower than its size hint has no room for its whole caption.
        if (qobject_cast<const QRadioButton*>(control) && control->width() < control->sizeHint().width())
            problems << name(control) + " is cut short";
        // Starting after i looks at each pair once and does not compare a control with itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (where(control).intersects(where(controls.at(j))))
                problems << name(control) + " overlaps " + name(controls.at(j));
    }
    return problems;
}

}  // namespace

void DialogsTest::nothingOverlapsInEitherDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left (-reverse)") << Qt::RightToLeft;
}

void DialogsTest::nothingOverlapsInEitherDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    // Set up before the direction changes, as it is application-wide and would carry over into
    // later tests if a check failed.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QGuiApplication::setLayoutDirection(direction);
    cleanup();
    init();  // the windows made in that direction, as at a start with -reverse

    QStringList problems;
    // 0 matches neither direction, so a dialog that was not read fails the last comparison.
    int fieldSide = 0;  // where the rounds field is: -1 left of the group's middle, 1 right
    openOptions([&](QWidget& dialog) {
        problems << overlaps(dialog);
        const QRect rules = dialog.findChild<QGroupBox*>("ruleGroup")->geometry();
        const QRect field = roundsField(dialog).geometry();
        // Left to right, the field's centre is at 316 and the group's at 232, which gives 1; the
        // mirrored dialog must give -1.
        fieldSide = field.center().x() < rules.center().x() ? -1 : 1;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QWidget& players = openFrom("players");
    problems << overlaps(players);
    QTest::keyClick(&players, Qt::Key_Escape);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QCOMPARE(fieldSide, direction == Qt::LeftToRight ? 1 : -1);  // beside the items' trailing end
}

// Supplies main with the QApplication that initTestCase casts to. The moc file is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
