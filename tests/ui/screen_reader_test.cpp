// What a screen reader is told, through the real window headless: the
// accessibility tree (roles, names, descriptions) and the notification that
// follows each fact of the game. The offscreen platform has no accessibility
// bridge, so the tests read the tree through Qt's accessible interfaces and
// hear the notification through Announcer::announced.
#include "Announcer.h"
#include "Application.h"
#include "Language.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <QTimer>

#include <memory>

using testing_support::activated;
using testing_support::openMessage;
using testing_support::radio;
using testing_support::ScriptedRandom;

namespace {

// How the player's mark goes on a square.
enum class Way { Click, EnterOnFocus, DigitOnFocus, DigitMovingFocus };

}  // namespace

Q_DECLARE_METATYPE(Way)

class ScreenReaderTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void squaresAreButtonsNamedByTheirMarkAndDescribedByTheirPlace();
    void scoreLineIsTheStatusBarAndTheNotificationStaysOffTheBoard();
    void pressingASquareByItsActionPlacesTheMark();
    void settingsNameTheSidesInWords();
    void ownMarkIsSaidUnlessTheFocusMovesOntoIt_data();
    void ownMarkIsSaidUnlessTheFocusMovesOntoIt();
    void drawIsSaidWithTheLastMarkAndTheScore_data();
    void drawIsSaidWithTheLastMarkAndTheScore();
    void wonRoundSaysTheScoreBeforeTheMessage_data();
    void wonRoundSaysTheScoreBeforeTheMessage();
    void newMatchAndNewOpponentsAreSaid();
    void endOfAMatchIsFollowedByANewMatchOnceTheWindowIsBack();
    void announcementsWaitWhileTheWindowIsNotActive();
    void aLateReaderStillFindsEachAnnouncementsWords();
    void englishGameSpeaksEnglish();

private:
    QAccessibleInterface& accessible(QObject* object) const
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        if (!found)
            qFatal("no accessible interface");
        return *found;
    }
    Announcer& announcer() const { return *window().findChild<Announcer*>(); }
    // The notification shown last, as assistive technology sees it.
    QAccessibleInterface& notification() const
    {
        return accessible(const_cast<Notification*>(&announcer().lastShown()));
    }
    // A notification's words: the name of the one label it holds.
    static QString words(QAccessibleInterface& shown)
    {
        if (shown.childCount() != 1 || shown.child(0)->role() != QAccessible::StaticText)
            return QStringLiteral("(no label)");
        return shown.child(0)->text(QAccessible::Name);
    }
    // What was said since the last call: the announcements due at the end
    // of this turn of the event loop are made first. The notification shown
    // last must hold the last of them, or the list says what it held.
    QStringList heard()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QStringList texts;
        for (const QList<QVariant>& call : *spy_)
            texts << call.at(0).toString();
        spy_->clear();
        const QString shown = words(notification());
        if (!texts.isEmpty() && shown != texts.back())
            texts << QStringLiteral("(the notification holds \"%1\")").arg(shown);
        return texts;
    }
    void place(Way way, int row, int col);
    // Two people fill the board without a line; the last nought at (3, 3)
    // is left to the test.
    void playTwoPlayersToTheLastSquare();

    ScriptedRandom random_;
    std::unique_ptr<QSignalSpy> spy_;
};

void ScreenReaderTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));
}

void ScreenReaderTest::init()
{
    random_ = ScriptedRandom{};
    start(random_);
    reactivate();
    spy_ = std::make_unique<QSignalSpy>(&announcer(), &Announcer::announced);
}

void ScreenReaderTest::cleanup()
{
    spy_.reset();
    stop();
}

void ScreenReaderTest::place(Way way, int row, int col)
{
    switch (way) {
    case Way::Click: QTest::mouseClick(&square({row, col}), Qt::LeftButton); return;
    case Way::EnterOnFocus:
        square({row, col}).setFocus();
        QTest::keyClick(&square({row, col}), Qt::Key_Return);
        return;
    case Way::DigitOnFocus:
    case Way::DigitMovingFocus:
        // Onto the square, or away from it, before the digit is pressed.
        square({way == Way::DigitOnFocus ? row : (row == 1 ? 3 : 1), col}).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + (3 - row) * 3 + col));
        return;
    }
}

void ScreenReaderTest::playTwoPlayersToTheLastSquare()
{
    chooseOpponent(2);
    reactivate();
    heard();
    // O X O
    // O X X
    // X O .
    const std::array<std::pair<int, int>, 8> moves{
        {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}}};
    for (const auto& [row, col] : moves)
        QTest::mouseClick(&square({row, col}), Qt::LeftButton);
    heard();
}

void ScreenReaderTest::squaresAreButtonsNamedByTheirMarkAndDescribedByTheirPlace()
{
    QAccessibleInterface& topLeft = accessible(&square({1, 1}));
    QCOMPARE(topLeft.role(), QAccessible::Button);
    QCOMPARE(topLeft.text(QAccessible::Name), QString("пусто"));
    QCOMPARE(topLeft.text(QAccessible::Description), QString("Ряд 1, столбец 1"));
    QCOMPARE(accessible(&square({2, 3})).text(QAccessible::Description), QString("Ряд 2, столбец 3"));
    QVERIFY(topLeft.state().focusable);

    random_.add({{2, 2}});
    QTest::mouseClick(&square({1, 1}), Qt::LeftButton);
    tick();
    QCOMPARE(topLeft.text(QAccessible::Name), QString("нолик"));
    QCOMPARE(accessible(&square({2, 2})).text(QAccessible::Name), QString("крестик"));
    // On screen the marks stay the letters.
    QCOMPARE(square({1, 1}).text(), QString("O"));
    QCOMPARE(square({2, 2}).text(), QString("X"));

    menuItem("newMatch").trigger();
    QCOMPARE(accessible(&square({2, 2})).text(QAccessible::Name), QString("пусто"));
}

void ScreenReaderTest::scoreLineIsTheStatusBarAndTheNotificationStaysOffTheBoard()
{
    auto* scoreLine = window().findChild<QLabel*>("scoreLine");
    QCOMPARE(accessible(scoreLine).role(), QAccessible::StatusBar);
    QCOMPARE(accessible(scoreLine).text(QAccessible::Name), QString("Вы 0 : 0 Компьютер. Ваш ход"));  // and the status line

    const auto notifications = window().findChildren<Notification*>();
    QCOMPARE(notifications.size(), qsizetype(Announcer::Turns));
    for (Notification* shown : notifications) {
        QCOMPARE(accessible(shown).role(), QAccessible::Notification);
        QVERIFY(!accessible(shown).state().focusable);
        QVERIFY(shown->size().isEmpty());  // nothing for the eye
    }

    // The board's focusable children are the nine squares alone: that is
    // how a screen reader's user, and the trial, find the board.
    QAccessibleInterface& board = accessible(window().findChild<BoardView*>("board"));
    int focusable = 0;
    for (int i = 0; i < board.childCount(); ++i)
        focusable += board.child(i)->state().focusable ? 1 : 0;
    QCOMPARE(focusable, 9);

    // The window's name says the version in the player's words; its title
    // stays as it is.
    QCOMPARE(QApplication::applicationVersion(), QString("0.8 beta"));
    QCOMPARE(accessible(&window()).text(QAccessible::Name),
             QString("Вельтиро, версия 0.8, бета"));
    QCOMPARE(window().windowTitle(), QString("Вельтиро (v.0.8 beta)"));
}

void ScreenReaderTest::pressingASquareByItsActionPlacesTheMark()
{
    QAccessibleActionInterface* actions = accessible(&square({3, 1})).actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    random_.add({{2, 2}});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(square({3, 1}).text(), QString("O"));
    QVERIFY(timer().isActive());
    actions->doAction(QAccessibleActionInterface::pressAction());  // refused during the reveal delay
    tick();
    QCOMPARE(board(), [] {
        game::Board b;
        b(3, 1) = game::Mark::Nought;
        b(2, 2) = game::Mark::Cross;
        return b;
    }());
}

void ScreenReaderTest::settingsNameTheSidesInWords()
{
    QStringList names;
    QStringList texts;
    QWidget& dialog = openFrom("settings");
    for (QRadioButton* side : dialog.findChild<QGroupBox*>("sideGroup")->findChildren<QRadioButton*>()) {
        names << accessible(side).text(QAccessible::Name);
        texts << QString(side->text()).remove(QLatin1Char('&'));
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(names, QStringList({"крестики", "нолики"}));
    QCOMPARE(texts, QStringList({"X", "O"}));
}

void ScreenReaderTest::ownMarkIsSaidUnlessTheFocusMovesOntoIt_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("click") << Way::Click << QStringList{"нолик"};
    QTest::newRow("Enter on the focused square") << Way::EnterOnFocus << QStringList{"нолик"};
    QTest::newRow("digit of the focused square") << Way::DigitOnFocus << QStringList{"нолик"};
    // The screen reader reads the square the focus arrives at, new mark and all.
    QTest::newRow("digit moving the focus") << Way::DigitMovingFocus << QStringList{};
}

void ScreenReaderTest::ownMarkIsSaidUnlessTheFocusMovesOntoIt()
{
    QFETCH(Way, way);
    QFETCH(QStringList, said);

    random_.add({{2, 2}});
    place(way, 3, 1);
    QCOMPARE(QApplication::focusWidget(), &square({3, 1}));  // a click takes the focus too
    QCOMPARE(heard(), said);

    tick();
    QCOMPARE(heard(), QStringList{"крестик, ряд 2, столбец 2"});
    QCOMPARE(words(notification()), QString("крестик, ряд 2, столбец 2"));
    QCOMPARE(heard(), QStringList{});  // said once
}

void ScreenReaderTest::drawIsSaidWithTheLastMarkAndTheScore_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click") << Way::Click;
    QTest::newRow("Enter on the focused square") << Way::EnterOnFocus;
    QTest::newRow("digit of the focused square") << Way::DigitOnFocus;
    // The board empties at once, so the focus arrives at an empty square.
    QTest::newRow("digit moving the focus") << Way::DigitMovingFocus;
}

void ScreenReaderTest::drawIsSaidWithTheLastMarkAndTheScore()
{
    QFETCH(Way, way);
    playTwoPlayersToTheLastSquare();
    place(way, 3, 3);
    QCOMPARE(board(), game::Board{});
    QCOMPARE(heard(), QStringList{"нолик. Ничья. Нолики 0 : 0 Крестики"});
}

void ScreenReaderTest::wonRoundSaysTheScoreBeforeTheMessage_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click") << Way::Click;
    // The message takes the focus before the screen reader reads the square.
    QTest::newRow("digit moving the focus") << Way::DigitMovingFocus;
}

void ScreenReaderTest::wonRoundSaysTheScoreBeforeTheMessage()
{
    QFETCH(Way, way);
    random_.add({{2, 2}});
    QTest::mouseClick(&square({1, 1}), Qt::LeftButton);
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});  // turned down ten times, then taken
    QTest::mouseClick(&square({2, 1}), Qt::LeftButton);
    tick();
    heard();

    random_.add({{2, 2}});
    // The screen reader reads the message box as it opens: what comes
    // before it must be said before.
    bool saidWithTheMessageOpen = false;
    connect(&announcer(), &Announcer::announced, this,
            [&] { saidWithTheMessageOpen = QApplication::activeModalWidget() != nullptr; });
    place(way, 3, 1);
    QMessageBox* box = openMessage();
    QVERIFY(box);
    QVERIFY(activated(*box));  // as a window manager gives it the keys
    QCOMPARE(heard(), QStringList{"нолик. Вы 1 : 0 Компьютер"});
    QVERIFY(!saidWithTheMessageOpen);
    QCOMPARE(box->text(), QString("Выиграли нолики"));
    QTest::keyClick(box, Qt::Key_Return);
    reactivate();
    QCOMPARE(heard(), QStringList{});  // the score once, the message by the box
}

void ScreenReaderTest::newMatchAndNewOpponentsAreSaid()
{
    QTest::keyClick(&square({1, 1}), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(heard(), QStringList{"Новый матч"});

    chooseOpponent(1);
    reactivate();
    QCOMPARE(heard(), QStringList{"Новый матч. Вы играете ноликами против компьютера без ошибок"});
    chooseOpponent(1);  // unchanged: nothing happens, nothing is said
    reactivate();
    QCOMPARE(heard(), QStringList{});

    QWidget& settings = openFrom("settings");
    radio(settings, "sideGroup", 0).click();  // crosses
    QTest::keyClick(&settings, Qt::Key_Return);
    reactivate();
    QCOMPARE(heard(), QStringList{"Новый матч. Вы играете крестиками против компьютера без ошибок"});

    chooseOpponent(2);
    reactivate();
    QCOMPARE(heard(), QStringList{"Новый матч. Два игрока, первыми ходят нолики"});

    // A new rule for the match is said too, its number in the right form.
    chooseMatch(1, "2");
    reactivate();
    QCOMPARE(heard(), QStringList{
                          "Новый матч. Два игрока, первыми ходят нолики. Матч до отрыва в 2 раунда"});
}

void ScreenReaderTest::endOfAMatchIsFollowedByANewMatchOnceTheWindowIsBack()
{
    // A match of one round, between two people.
    chooseMatch(0, "1");
    playTwoPlayersToTheLastSquare();

    QTest::mouseClick(&square({3, 3}), Qt::LeftButton);
    QMessageBox* box = openMessage();
    QVERIFY(box);
    QVERIFY(activated(*box));
    QCOMPARE(heard(), QStringList{"нолик. Ничья. Нолики 0 : 0 Крестики"});
    QTest::keyClick(box, Qt::Key_Return);

    // The message has closed and the window is not active yet: the screen
    // reader would cut short what is said now.
    QVERIFY(!window().isActiveWindow());
    QCOMPARE(heard(), QStringList{});
    reactivate();
    QCOMPARE(heard(), QStringList{"Новый матч"});
}

void ScreenReaderTest::announcementsWaitWhileTheWindowIsNotActive()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // Six announcements while away: the latest four are kept.
    for (int i = 1; i <= 6; ++i)
        announcer().say(QString::number(i));
    announcer().say("6");  // the same words twice in a row once
    QCOMPARE(heard(), QStringList{});
    QCOMPARE(announcer().pending(), QStringList({"3", "4", "5", "6"}));

    reactivate();
    QCOMPARE(heard(), QStringList{"3. 4. 5. 6"});
}

void ScreenReaderTest::aLateReaderStillFindsEachAnnouncementsWords()
{
    // A screen reader reads a notification's name when it comes to the
    // event, maybe after the next announcements: each keeps its own words
    // for as many announcements as there are notifications.
    QList<QAccessibleInterface*> shown;
    for (std::size_t i = 0; i < Announcer::Turns; ++i) {
        announcer().say(QString::number(i));
        QCOMPARE(heard(), QStringList{QString::number(i)});
        shown << &notification();
    }
    for (std::size_t i = 0; i < Announcer::Turns; ++i) {
        QCOMPARE(words(*shown.at(qsizetype(i))), QString::number(i));
        QVERIFY(!shown.at(qsizetype(i))->state().invisible);
    }
}

void ScreenReaderTest::englishGameSpeaksEnglish()
{
    words::installTranslations(QStringLiteral("en"));
    const auto restore = qScopeGuard([] { words::installTranslations(QStringLiteral("ru")); });

    QCOMPARE(accessible(&square({1, 2})).text(QAccessible::Name), QString("empty"));
    QCOMPARE(accessible(&square({1, 2})).text(QAccessible::Description), QString("Row 1, column 2"));
    random_.add({{2, 2}});
    QTest::mouseClick(&square({1, 2}), Qt::LeftButton);
    QCOMPARE(heard(), QStringList{"nought"});
    tick();
    QCOMPARE(heard(), QStringList{"cross, row 2, column 2"});
    chooseOpponent(2);
    reactivate();
    QCOMPARE(heard(), QStringList{"New match. Two players, noughts first"});
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
