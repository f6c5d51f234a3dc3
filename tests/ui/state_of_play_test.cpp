// What tells a player the state of play, through the real main window,
// headless: the busy pointer while the computer's mark is on its way, the
// hint's own look, the board read aloud (Ctrl+B), one Escape after F10,
// access keys and their underlines only with Alt, where dialogs and message
// boxes open, the records after a cancelled reset, and the English wording.
// Run also at scale 2 and right to left (tests/CMakeLists.txt).
#include "Announcer.h"
#include "Application.h"
#include "Language.h"
#include "Look.h"
#include "Messages.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <memory>

using testing_support::openMessage;
using testing_support::pixelsOf;
using testing_support::openWindow;
using testing_support::radio;
using testing_support::ScriptedRandom;

namespace {

// The key code of a letter, as a keyboard in its language sends it.
constexpr int keyOf(char16_t letter)
{
    // Qt numbers a letter key by the Unicode value of its capital, so the letter itself, widened
    // to int, is the code: И is U+0418, or 1048. Callers pass capitals; a small letter would give
    // a code no key press carries.
    return letter;
}

// Works on a copy, as remove() changes the string in place. Every ampersand goes, so "&Hint"
// becomes "Hint", but a caption that showed a doubled ampersand on purpose would lose that too.
QString withoutAccessKey(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&'));
}

}  // namespace

// Each test gets a fresh Russian window from init(), and those that take a language replace it
// through remake(). The tests queue the computer's squares in random_, act through keys, clicks
// and menu items, and call tick() when the computer's waiting mark is to show.
class StateOfPlayTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pointerIsBusyWhileTheComputersMarkIsOnItsWay_data();
    void pointerIsBusyWhileTheComputersMarkIsOnItsWay();
    void hintIsDrawnUnlikeTheFocusFrameAndGoesAtTheNextMove();
    void ctrlBSaysTheBoardAndWhoseMove_data();
    void ctrlBSaysTheBoardAndWhoseMove();
    void oneEscapeAfterTheMenuGivesTheKeysBack_data();
    void oneEscapeAfterTheMenuGivesTheKeysBack();
    void everyMenuAndItemHasItsOwnAccessKey_data();
    void everyMenuAndItemHasItsOwnAccessKey();
    void accessKeysOpenMenusAndWorkInDialogs();
    void accessKeysAreUnderlinedOnlyWithAlt();
    void dialogsAndBoxesOpenOverTheGamesWindow_data();
    void dialogsAndBoxesOpenOverTheGamesWindow();
    void cancellingTheResetQuestionReturnsToTheRecords();
    void englishWording();

private:
    // Looked up at each call and not kept: remake() replaces the window, and its announcer with
    // it. A window must be there, as the result is dereferenced unchecked.
    Announcer& announcer() const { return *window().findChild<Announcer*>(); }
    // Makes the window anew in `language`.
    void remake(const QString& language);

    // One object serves every window: remake() empties it by assignment before start() takes it,
    // and squares added later reach the running game. A reply has to be queued before the click it
    // answers.
    ScriptedRandom random_;
};

void StateOfPlayTest::initTestCase()
{
    // Test mode points QStandardPaths at separate test folders. It comes before the application is
    // set up and before any window is made, so that nothing asks for a path of the real user
    // first.
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void StateOfPlayTest::init()
{
    remake(QStringLiteral("ru"));
}

void StateOfPlayTest::cleanup()
{
    stop();
}

// The old window is stopped before the language and the scripted squares change under it, and the
// new one starts after both, so its captions are made in the new language. stop() also runs here
// with no window started, at the first init(), and has to bear that.
void StateOfPlayTest::remake(const QString& language)
{
    stop();
    words::installTranslations(language);
    random_ = ScriptedRandom{};
    start(random_);
}

void StateOfPlayTest::pointerIsBusyWhileTheComputersMarkIsOnItsWay_data()
{
    QTest::addColumn<QString>("until");
    QTest::newRow("the mark shows") << "tick";
    QTest::newRow("undo") << "undo";
    QTest::newRow("new match") << "new";
}

// The player's click puts the game into the wait for the computer's mark. Each row ends that wait
// in another way, by the mark showing, by taking the move back or by a new match, and the arrow
// has to return after each.
void StateOfPlayTest::pointerIsBusyWhileTheComputersMarkIsOnItsWay()
{
    QFETCH(QString, until);
    QCOMPARE(squareNamed("square22").cursor().shape(), Qt::ArrowCursor);
    random_.add({{2, 2}});
    // No tick() follows, so the computer's mark is still on its way while the pointers are looked
    // at.
    click("square11");
    // Over every square, the one just played included.
    QCOMPARE(squareNamed("square11").cursor().shape(), Qt::BusyCursor);
    QCOMPARE(squareNamed("square33").cursor().shape(), Qt::BusyCursor);

    if (until == "tick")
        tick();
    else if (until == "undo")
        type(Qt::Key_Z, Qt::ControlModifier);
    else
        menuItem("newMatch").trigger();
    QCOMPARE(squareNamed("square11").cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(squareNamed("square33").cursor().shape(), Qt::ArrowCursor);
}

void StateOfPlayTest::hintIsDrawnUnlikeTheFocusFrameAndGoesAtTheNextMove()
{
    // O top left, X centre, O bottom right, X top middle: the only good
    // square for the noughts is the bottom middle.
    random_.add({{2, 2}});
    click("square11");
    tick();
    // The same square is queued eleven times, so repeated draws for this one reply all give the
    // top middle. With X there and in the centre, the crosses threaten the bottom middle, which
    // leaves the noughts that one square to hint at.
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});
    click("square33");
    tick();

    // The focus frame already sits on the square the hint will show.
    squareNamed("square32").setFocus();
    // Moves the focus away by key and back again. The middle column has a neighbour on either
    // side, so the two keys end where they began in a right to left layout too.
    type(Qt::Key_Left);
    type(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square32"));
    QVERIFY(boardView().focusFrameShown());
    // Taken with the focus already in place, so that any difference from the next picture comes
    // from the hint and not from the frame.
    const QImage framed = squareNamed("square32").grab().toImage();

    QSignalSpy said(&announcer(), &Announcer::announced);
    type(Qt::Key_H, Qt::ControlModifier);
    // The picture is in device pixels and so is its size, which lets the first threshold below
    // grow with the scale: of 100 by 100 pixels more than 3333 must have the fill's colour.
    const QImage hinted = squareNamed("square32").grab().toImage();
    QVERIFY2(hinted != framed, "the hint looks like the focus frame");
    // A pale square with the mark to move drawn faintly, and the frame still on it.
    QVERIFY(pixelsOf(hinted, look::HintFill) > hinted.width() * hinted.height() / 3);
    // A fixed floor, not a share of the picture: enough to tell a drawn mark from a few stray
    // pixels.
    QVERIFY(pixelsOf(hinted, look::HintMark) > 20);
    QVERIFY(pixelsOf(hinted, look::FocusFrame) > 0);
    QCOMPARE(squareNamed("square32").text(), QString());  // nothing placed
    QVERIFY(QTest::qWaitFor([&] { return !said.isEmpty(); }));
    QCOMPARE(said.last().at(0).toString(), QString("подсказка: ряд 3, столбец 2"));

    // The next move, on another square, takes the hint away.
    for (int i = 0; i < 11; ++i)
        random_.add({{3, 1}});
    // The noughts pass the hinted square by, so it stays empty and any hint colour left there
    // would show. No tick() comes before the picture: the player's own move has to clear the hint,
    // not the computer's reply.
    click("square13");
    const QImage after = squareNamed("square32").grab().toImage();
    QCOMPARE(pixelsOf(after, look::HintFill), 0);
    QCOMPARE(pixelsOf(after, look::HintMark), 0);
}

// The play column is a small script of steps parted by spaces. "two 7 3" chooses two players, then
// presses 7 for a nought at the top left and 3 for a cross at the bottom right, the digits lying
// as on a numeric keypad.
void StateOfPlayTest::ctrlBSaysTheBoardAndWhoseMove_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("play");  // what happens before Ctrl+B
    QTest::addColumn<QString>("said");
    QTest::newRow("ru, start") << "ru" << ""
                               << "Ряд 1: пусто, пусто, пусто. Ряд 2: пусто, пусто, пусто. "
                                  "Ряд 3: пусто, пусто, пусто. Ваш ход";
    QTest::newRow("ru, computer's mark on its way")
        << "ru" << "click"
        << "Ряд 1: нолик, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ряд 3: пусто, пусто, пусто. "
           "Ходит компьютер";
    QTest::newRow("ru, computer's mark shown")
        << "ru" << "click tick"
        << "Ряд 1: нолик, пусто, пусто. Ряд 2: пусто, крестик, пусто. Ряд 3: пусто, пусто, пусто. "
           "Ваш ход";
    QTest::newRow("ru, two players, crosses to move")
        << "ru" << "two 7"
        << "Ряд 1: нолик, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ряд 3: пусто, пусто, пусто. "
           "Ходят крестики";
    QTest::newRow("ru, two players, noughts to move")
        << "ru" << "two 7 3"
        << "Ряд 1: нолик, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ряд 3: пусто, пусто, крестик. "
           "Ходят нолики";
    QTest::newRow("en, computer's mark shown")
        << "en" << "click tick"
        << "Row 1: nought, empty, empty. Row 2: empty, cross, empty. Row 3: empty, empty, empty. "
           "Your move";
    QTest::newRow("en, computer's mark on its way")
        << "en" << "click"
        << "Row 1: nought, empty, empty. Row 2: empty, empty, empty. Row 3: empty, empty, empty. "
           "The computer is moving";
    QTest::newRow("en, two players") << "en" << "two 7"
                                     << "Row 1: nought, empty, empty. Row 2: empty, empty, empty. "
                                        "Row 3: empty, empty, empty. Crosses to move";
}

void StateOfPlayTest::ctrlBSaysTheBoardAndWhoseMove()
{
    QFETCH(QString, language);
    QFETCH(QString, play);
    QFETCH(QString, said);
    // init() has already made a Russian window; this replaces it, for the Russian rows as well.
    remake(language);
    // Skipping empty parts matters for the rows with no play: splitting an empty string would
    // otherwise give one empty step. That would fall to the last branch, where toInt() gives 0,
    // and press the key 0. A misspelt step ends there too.
    for (const QString& step : play.split(' ', Qt::SkipEmptyParts)) {
        if (step == "click") {
            random_.add({{2, 2}});
            click("square11");
        } else if (step == "tick") {
            tick();
        } else if (step == "two") {
            // Choosing goes through a dialog, which takes the activation from the window.
            // Announcements wait while the window is not active, so without reactivate() the wait
            // for an empty queue below could run out.
            chooseOpponent(2);
            reactivate();
        } else {
            type(Qt::Key_0 + step.toInt());
        }
    }
    // The spy is cleared once the queue is empty, so words from the play, such as those about a
    // new match, are not counted and the single announcement expected below can come from Ctrl+B
    // alone.
    QSignalSpy heard(&announcer(), &Announcer::announced);
    QVERIFY(QTest::qWaitFor([&] { return announcer().pending() == QStringList(); }));  // earlier words said
    QCOMPARE(announcer().pending(), QStringList());
    heard.clear();

    type(Qt::Key_B, Qt::ControlModifier);
    // One announcement, on the notification a braille display shows too.
    QVERIFY(QTest::qWaitFor([&] { return heard.size() == 1; }));
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.first().at(0).toString(), said);
    QCOMPARE(announcer().text(), said);
    QCOMPARE(withoutAccessKey(menuItem("readBoard").text()),
             language == "ru" ? QString("Зачитать поле") : QString("Read Board Aloud"));
    QVERIFY(window().findChild<QMenu*>("gameMenu")->actions().contains(&menuItem("readBoard")));

    // The guide names the shortcut in its own text, so a change of the key or of its wording has
    // to be made there too, in both languages.
    menuItem("howToPlay").trigger();
    const QString guide = window().findChild<QTextEdit*>("guideText")->toPlainText();
    QVERIFY2(guide.contains(language == "ru" ? "Ctrl+B — зачитать поле" : "Ctrl+B — the board read aloud"),
             qPrintable(guide));
}

void StateOfPlayTest::oneEscapeAfterTheMenuGivesTheKeysBack_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("alt");  // the first key with Alt
    QTest::newRow("F10 Escape") << QList<int>{Qt::Key_F10, Qt::Key_Escape} << false;
    QTest::newRow("F10 Escape Escape") << QList<int>{Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape} << false;
    QTest::newRow("F10 Right Escape") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Escape} << false;
    QTest::newRow("F10 Down Escape") << QList<int>{Qt::Key_F10, Qt::Key_Down, Qt::Key_Escape} << false;
    QTest::newRow("Alt+И Escape") << QList<int>{keyOf(u'И'), Qt::Key_Escape} << true;
}

void StateOfPlayTest::oneEscapeAfterTheMenuGivesTheKeysBack()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, alt);
    // Alt goes with the first key of the row alone. The keys after it are plain, as when Alt is
    // let go once the menu is open.
    for (qsizetype i = 0; i < keys.size(); ++i)
        type(keys.at(i), alt && i == 0 ? Qt::AltModifier : Qt::NoModifier);
    // A closed menu is not enough: a QMenuBar can keep a title active, and the keyboard focus with
    // it, after its menu has gone, and would then take the next key. Hence three checks.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(window().menuBar()->activeAction(), nullptr);
    QVERIFY(!window().menuBar()->hasFocus());

    random_.add({{2, 2}});
    type(Qt::Key_7);  // at once, with no second Escape
    // 7 is the top left square. Its nought shows without tick(), as it is the computer's reply
    // that waits.
    QCOMPARE(squareNamed("square11").text(), QString("O"));
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square11"));
}

void StateOfPlayTest::everyMenuAndItemHasItsOwnAccessKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ru") << "ru";
    QTest::newRow("en") << "en";
}

void StateOfPlayTest::everyMenuAndItemHasItsOwnAccessKey()
{
    QFETCH(QString, language);
    remake(language);
    QStringList problems;
    // Checks one set of captions that can be used together. The key list starts empty at each
    // call, so two menus may share a letter, but two items of one menu may not. Findings are
    // gathered, so that one run names every clash.
    const auto checkKeys = [&](const QList<QAction*>& actions, const QString& where) {
        QList<QKeySequence> keys;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            // mnemonic() turns "&Game" into Alt+G and gives an empty sequence for a caption
            // without an access key. The empty case is asked first, so two items without a key are
            // both reported as lacking one, not as sharing one.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                problems << where + ": no access key on " + action->text();
            else if (keys.contains(key))
                problems << where + ": " + key.toString() + " twice";
            keys << key;
        }
    };
    checkKeys(window().menuBar()->actions(), "menu bar");
    // Each entry of the bar must open a menu, as its menu() is used unchecked.
    for (const QAction* menu : window().menuBar()->actions())
        checkKeys(menu->menu()->actions(), withoutAccessKey(menu->text()));

    QStringList openedCaptions;
    for (const char* name : {"settings", "players"}) {
        QWidget& dialog = openFrom(name);
        // Fresh for each dialog, but shared by all its groups: their buttons are on show together,
        // so a letter may stand once in the whole dialog.
        QList<QKeySequence> keys;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->objectName() == "ok" || button->objectName() == "cancel")
                continue;  // Enter and Escape
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            if (key.isEmpty() || keys.contains(key))
                problems << dialog.objectName() + ": access key of " + button->text();
            keys << key;
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The checks above would accept any letter that is not taken twice. This one holds the game
    // menu to Alt+И in Russian and Alt+G in English.
    QCOMPARE(QKeySequence::mnemonic(window().findChild<QMenu*>("gameMenu")->title()),
             QKeySequence(Qt::ALT | Qt::Key(language == "ru" ? keyOf(u'И') : int(Qt::Key_G))));
}

void StateOfPlayTest::accessKeysOpenMenusAndWorkInDialogs()
{
    // Alt+И opens "Игра"; З there says the board.
    QSignalSpy heard(&announcer(), &Announcer::announced);
    // With Alt the letter opens the menu from the window. Once the menu is open, the item's letter
    // works alone, as the next key press shows.
    type(keyOf(u'И'), Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), window().findChild<QMenu*>("gameMenu"));
    type(keyOf(u'З'));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(QTest::qWaitFor([&] { return !heard.isEmpty(); }));
    QVERIFY(heard.last().at(0).toString().startsWith("Ряд 1: пусто"));

    // In the settings: Alt+Д the third kind of match, Alt+С back to the
    // defaults, Alt+X the crosses. A button's access key clicks it as a
    // quick press and release.
    type(Qt::Key_O, Qt::AltModifier);  // Latin O is not "Опции"
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // The Cyrillic О, U+041E or 1054. It looks like the Latin O pressed just before, which is 79
    // and must leave the menus closed.
    type(keyOf(u'О'), Qt::AltModifier);
    type(keyOf(u'Н'));  // "Настройки"
    QWidget* opened = openWindow();
    QVERIFY(opened);
    QWidget& dialog = *opened;
    QCOMPARE(dialog.objectName(), QString("optionsDialog"));
    // The buttons come in the order they were added to their group, and the indexes below rest on
    // that: the third rule, and the crosses as the first side.
    const auto rules = dialog.findChild<QGroupBox*>("ruleGroup")->findChildren<QRadioButton*>();
    const auto sides = dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>();
    dialog.activateWindow();
    QVERIFY(testing_support::activated(dialog));
    // Takes the small letter and sends what a keyboard would: the capital's code as the key and
    // the small letter as the text. For д that is the key U+0414 with the text "д".
    const auto altAnd = [&dialog](char16_t letter) {
        QTest::sendKeyEvent(QTest::Click, &dialog, Qt::Key(QChar(letter).toUpper().unicode()),
                            QString(QChar(letter)), Qt::AltModifier);
    };
    altAnd(u'д');
    QVERIFY(QTest::qWaitFor([&] { return rules.at(2)->isChecked(); }));
    altAnd(u'с');
    // Asks just that the third kind is no longer chosen, so the test does not settle which kind is
    // the default.
    QVERIFY(QTest::qWaitFor([&] { return !rules.at(2)->isChecked(); }));
    altAnd(u'x');
    QVERIFY(QTest::qWaitFor([&] { return sides.at(0)->isChecked(); }));
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

void StateOfPlayTest::accessKeysAreUnderlinedOnlyWithAlt()
{
    QMenuBar& bar = *window().menuBar();
    QMenu& gameMenu = *window().findChild<QMenu*>("gameMenu");
    // Asks the style whether it would underline access keys on this widget now. That alone does
    // not prove a repaint, so for the menu bar the picture on screen is compared as well.
    const auto underlined = [](const QWidget& widget) {
        return widget.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &widget) != 0;
    };
    // The menu bar as the window last painted it, not drawn anew.
    const auto shownBar = [&] {
        // grabWindow() counts from the window's own corner, so the bar's place is mapped to the
        // window first.
        const QPoint at = bar.mapTo(&window(), QPoint(0, 0));
        return window().screen()->grabWindow(window().winId(), at.x(), at.y(), bar.width(), bar.height())
            .toImage();
    };
    // Until something can be grabbed the picture is null. Kept as the reference, a null picture
    // would differ from any later one, and the checks after it would mean nothing.
    QVERIFY(QTest::qWaitFor([&] { return !shownBar().isNull(); }));
    const QImage withoutAlt = shownBar();
    QVERIFY(!underlined(bar));

    // Sent to the native window and not to a widget, so that the key passes through Qt's own
    // handling of window events, as one from a keyboard does.
    QTest::keyPress(window().windowHandle(), Qt::Key_Alt);
    QVERIFY(underlined(bar));
    QVERIFY(QTest::qWaitFor([&] { return shownBar() != withoutAlt; }));
    QTest::keyRelease(window().windowHandle(), Qt::Key_Alt);
    if (bar.hasFocus()) {  // a lone Alt gives the menu bar the keys
        QVERIFY(underlined(bar));
        type(Qt::Key_Escape);
    }
    // Both outcomes of a lone Alt meet here, whether or not the bar took the keys. The lines must
    // be gone from the style's answer and from the screen, where the bar has to match the first
    // picture pixel for pixel.
    QVERIFY(!bar.hasFocus());
    QVERIFY(!underlined(bar));
    QVERIFY(QTest::qWaitFor([&] { return shownBar() == withoutAlt; }));
    QCOMPARE(shownBar(), withoutAlt);

    // A menu opened from the keyboard keeps the lines; one opened by the
    // pointer has none.
    type(Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), &gameMenu);
    QVERIFY(underlined(gameMenu));
    type(Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // The bar is one widget for all its titles, so the click is aimed at the middle of the game
    // menu's title. Coming after the keyboard's turn, it also shows that the lines do not linger
    // from F10.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(gameMenu.menuAction()).center());
    QCOMPARE(QApplication::activePopupWidget(), &gameMenu);
    QVERIFY(!underlined(gameMenu));
    QVERIFY(!underlined(bar));
    gameMenu.hide();

    // In a dialog, Alt shows the dialog's lines, not those of the window
    // behind it, whose keys do not work meanwhile.
    QWidget& dialog = openFrom("settings");
    dialog.activateWindow();
    QVERIFY(testing_support::activated(dialog));
    // The first radio button found stands for the whole dialog.
    const QRadioButton& item = *dialog.findChild<QRadioButton*>();
    QVERIFY(!underlined(item));
    QTest::keyPress(&dialog, Qt::Key_Alt);
    QVERIFY(underlined(item));
    QVERIFY(!underlined(bar));
    QTest::keyRelease(&dialog, Qt::Key_Alt);
    QVERIFY(!underlined(item));
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

void StateOfPlayTest::dialogsAndBoxesOpenOverTheGamesWindow_data()
{
    QTest::addColumn<QString>("where");  // where the main window stands
    QTest::newRow("centred") << "centred";
    QTest::newRow("top left") << "top left";
    QTest::newRow("bottom right, partly off screen") << "bottom right";
}

void StateOfPlayTest::dialogsAndBoxesOpenOverTheGamesWindow()
{
    QFETCH(QString, where);
    const QRect screen = window().screen()->availableGeometry();
    // Twice: the window centres itself once, when it first learns its frame.
    for (int i = 0; i < 2; ++i) {
        // The centred row moves nothing. For the bottom right, a screen 800 pixels wide ends at
        // 799, so the window's left edge goes to 649 and whatever is wider than 151 pixels sticks
        // out.
        if (where == "top left")
            window().move(screen.topLeft());
        else if (where == "bottom right")
            window().move(screen.bottomRight() - QPoint(150, 150));
        // Lets the window's own centring happen in the first turn, so that the second move is the
        // one that stands.
        QCoreApplication::processEvents();
    }
    // Checks the set-up itself: if the window fitted on the screen after all, this row would test
    // nothing of its own.
    QVERIFY(where != "bottom right" || !screen.contains(window().frameGeometry()));

    QStringList problems;
    // Opened over the game's window, or over the dialog it came from.
    const auto check = [&](QWidget& opened) {
        const QRect frame = opened.frameGeometry();
        // The parent's top level window is the one to open over: the game's for a dialog from the
        // menu, the settings for a box they raise. Anything passed in must have a parent.
        const QRect game = opened.parentWidget()->window()->frameGeometry();
        const QString name = opened.objectName();
        // Wholly on the screen; one taller or wider than the screen (the
        // about box at scale 2 on a small screen) with its top left on it.
        const bool fits = frame.width() <= screen.width() && frame.height() <= screen.height();
        if (fits ? !screen.contains(frame) : !screen.contains(frame.topLeft()))
            problems << QStringLiteral("%1 off the screen: %2,%3 %4x%5")
                            .arg(name)
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height());
        // Off centre is a fault only if a centred frame would fit on the screen. A game window 400
        // wide at x 649 has its centre at 848; on a screen ending at 799 nothing centred there
        // fits, so the distance is not judged. The two pixels allowed below take up rounding of
        // odd sizes.
        const QPoint off = frame.center() - game.center();
        QRect centred(QPoint(), frame.size());
        centred.moveCenter(game.center());
        // Centred on the game's window where the screen has room for that.
        if (screen.contains(centred) && (std::abs(off.x()) > 2 || std::abs(off.y()) > 2))
            problems << QStringLiteral("%1 off the game's centre by %2,%3").arg(name).arg(off.x()).arg(off.y());
        // Holds even where centring was not possible: a window shifted to stay on the screen must
        // still overlap the one it belongs to.
        if (!frame.intersects(game))
            problems << name + " away from the game";
        if (auto* box = qobject_cast<QMessageBox*>(&opened); box && box->width() < messages::widthForCaption(box->windowTitle()))
            problems << name + " too narrow for its caption";
        // Closes what was checked, so the next one opens with nothing in its way and callers need
        // not tidy up. For a box over the settings, Escape closes the box and leaves the settings
        // open, which is checked further down.
        QTest::keyClick(&opened, Qt::Key_Escape);
    };
    for (const char* item : {"settings", "players", "about"})
        check(openFrom(item));
    // A short message is still wide enough for its caption.
    messages::inform(&window(), QStringLiteral("Ничья"));
    // inform() returns with its box still open, which is why the box can be looked for here.
    QVERIFY(openMessage());
    check(*openMessage());
    // A box about a bad number of rounds opens over the settings.
    QWidget& dialog = openFrom("settings");
    // Chooses the first rule and types no number, so that OK is answered by a box instead of
    // closing the settings.
    radio(dialog, "ruleGroup", 0).click();
    QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    QVERIFY(openMessage());
    check(*openMessage());
    QCOMPARE(openWindow(), &dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(openWindow(), nullptr);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void StateOfPlayTest::cancellingTheResetQuestionReturnsToTheRecords()
{
    // Titles and texts are noted while each box is open, since a box may be gone after the next
    // key, and are compared at the end as one sequence: records, question, records again.
    QStringList seen;
    QWidget& records = openFrom("records");
    seen << records.windowTitle();
    QTest::mouseClick(testing_support::buttonCaptioned(records, "Сбросить"), Qt::LeftButton);
    QMessageBox* question = openMessage();
    QVERIFY(question);
    seen << question->text();
    QTest::keyClick(question, Qt::Key_Escape);  // "Отмена"
    QMessageBox* again = openMessage();
    QVERIFY(again);
    seen << again->windowTitle();
    QTest::keyClick(again, Qt::Key_Return);  // OK
    QCOMPARE(seen, QStringList({"Рекорды", "Сбросить все рекорды? Вернуть их будет нельзя.", "Рекорды"}));
    QCOMPARE(openWindow(), nullptr);
}

void StateOfPlayTest::englishWording()
{
    remake(QStringLiteral("en"));
    QCOMPARE(window().windowTitle(), QString("Veltiro 0.8 beta"));
    QStringList menu;
    for (const char* name : {"newMatch", "undo", "hint", "records", "readBoard", "quit", "settings",
                             "players", "about"})
        menu << withoutAccessKey(menuItem(name).text());
    QCOMPARE(menu, QStringList({"New Match", "Undo Move", "Hint", "Records", "Read Board Aloud", "Quit",
                                "Settings...", "Players...", "About Veltiro"}));

    QStringList settings;
    QWidget& dialog = openFrom("settings");
    // Each group gives its title and then its buttons, so the list compared below also holds the
    // order of the groups and of the choices in them.
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        settings << group->title();
        for (const QRadioButton* item : group->findChildren<QRadioButton*>())
            settings << withoutAccessKey(item->text());
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(settings, QStringList({"Play as", "X", "O", "Match length", "Total rounds",
                                    "Until one leads by", "First to win"}));

    QStringList players;
    QWidget& playersDialog = openFrom("players");
    for (const QRadioButton* item : playersDialog.findChildren<QRadioButton*>())
        players << withoutAccessKey(item->text());
    QTest::keyClick(&playersDialog, Qt::Key_Escape);
    QCOMPARE(players, QStringList({"Computer", "Unbeatable computer", "Two players"}));

    QWidget& box = openFrom("records");
    // The text is copied before Reset is pressed, as the box may not outlast that. The cast to a
    // reference throws if the records are ever shown in something other than a QMessageBox.
    const QString records = dynamic_cast<QMessageBox&>(box).text();
    QTest::mouseClick(testing_support::buttonCaptioned(box, "Reset"), Qt::LeftButton);
    QMessageBox* asked = openMessage();
    QVERIFY(asked);
    const QString question = asked->text();
    QTest::keyClick(asked, Qt::Key_Escape);
    // Cancelling brings the records back, and they have to be closed as well before the test ends.
    QVERIFY(openMessage());
    QTest::keyClick(openMessage(), Qt::Key_Return);
    for (const char* line : {"Rounds won:", "Rounds lost:", "Rounds drawn:", "Longest winning streak:",
                             "Two-player games are not counted."})
        QVERIFY2(records.contains(line), line);
    QCOMPARE(question, QString("Reset all records? This cannot be undone."));
}

QTEST_MAIN(StateOfPlayTest)
#include "state_of_play_test.moc"
