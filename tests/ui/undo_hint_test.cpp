// "Отменить ход" and "Подсказка" through the real main window, headless:
// their menu items and keys, their enabled state kept in step with the game,
// and the focus frame a hint moves.
#include "Application.h"
#include "Language.h"
#include "ScriptedRandom.h"
#include "Wording.h"
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using testing_support::answerMessages;
using testing_support::openMessage;
using testing_support::ScriptedRandom;

class UndoHintTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemsUnderGameWithTheirKeys();
    void itemsAreEnabledExactlyWhenTheyApply();
    void undoTakesBackTheAnswerAndCancelsItsReveal_data();
    void undoTakesBackTheAnswerAndCancelsItsReveal();
    void twoPlayersTakeBackOneMarkAtATime();
    void hintMovesTheFocusFrameToABestSquare_data();
    void hintMovesTheFocusFrameToABestSquare();
    void assistedWinIsScoredButNotRecorded();
    void guideListsBothCommands();

private:
    // "undo hint": which of the two items are enabled, e.g. "undo -".
    QString offered() const
    {
        return QStringLiteral("%1 %2")
            .arg(menuItem("undo").isEnabled() ? "undo" : "-", menuItem("hint").isEnabled() ? "hint" : "-");
    }
    // O in the top left, X in the centre, O bottom right, X top middle: the
    // noughts must block at the bottom middle, their only good square.
    void playToForcedBlock();
    // O in the top left and middle left, X in the centre and top right:
    // the bottom left wins for the noughts.
    void playToAWinningSquare();

    ScriptedRandom random_;
};

void UndoHintTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));
}

void UndoHintTest::init()
{
    random_ = ScriptedRandom{};
    start(random_);
}

void UndoHintTest::cleanup()
{
    stop();
}

void UndoHintTest::playToForcedBlock()
{
    random_.add({{2, 2}});
    click("square11");
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});  // turned down ten times, then taken
    click("square33");
    tick();
}

void UndoHintTest::playToAWinningSquare()
{
    random_.add({{2, 2}});
    click("square11");
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});
    click("square21");
    tick();
}

void UndoHintTest::itemsUnderGameWithTheirKeys()
{
    const auto items = window().findChild<QMenu*>("gameMenu")->actions();
    QVERIFY(items.contains(&menuItem("undo")) && items.contains(&menuItem("hint")));
    QCOMPARE(menuItem("undo").text(), QString("&Отменить ход"));
    QCOMPARE(menuItem("hint").text(), QString("&Подсказка"));
    QCOMPARE(menuItem("undo").shortcut().toString(), QString("Ctrl+Z"));
    QCOMPARE(menuItem("undo").shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(menuItem("hint").shortcut().toString(), QString("Ctrl+H"));
}

void UndoHintTest::itemsAreEnabledExactlyWhenTheyApply()
{
    QCOMPARE(offered(), QString("- hint"));  // nothing to take back yet
    random_.add({{2, 2}});
    click("square11");
    QCOMPARE(offered(), QString("undo -"));  // the reveal pending
    tick();
    QCOMPARE(offered(), QString("undo hint"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(offered(), QString("- hint"));  // back at the round's start

    // A won round: both off while its message is open; afterwards the
    // computer's opening mark is pending and answers nothing.
    playToAWinningSquare();
    random_.add({{2, 2}});
    click("square31");
    QVERIFY(openMessage());
    QCOMPARE(offered(), QString("- -"));
    answerMessages();
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    QCOMPARE(offered(), QString("- -"));
    tick();
    QCOMPARE(offered(), QString("- hint"));

    // Keys of disabled items do nothing.
    const game::Board before = board();
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board(), before);
    QCOMPARE(squareNamed("square22").text(), QString("X"));

    menuItem("newMatch").trigger();
    QCOMPARE(offered(), QString("- hint"));
}

void UndoHintTest::undoTakesBackTheAnswerAndCancelsItsReveal_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("Ctrl+Z, answer shown") << true << true;
    QTest::newRow("Ctrl+Z, reveal pending") << true << false;
    QTest::newRow("menu, answer shown") << false << true;
    QTest::newRow("menu, reveal pending") << false << false;
}

void UndoHintTest::undoTakesBackTheAnswerAndCancelsItsReveal()
{
    QFETCH(bool, byKey);
    QFETCH(bool, revealed);
    random_.add({{2, 2}});
    press(Qt::Key_7);
    if (revealed)
        tick();

    if (byKey)
        press(Qt::Key_Z, Qt::ControlModifier);
    else
        menuItem("undo").trigger();

    QCOMPARE(board(), game::Board{});
    QVERIFY(!timer().isActive());
    QVERIFY(!busyPointer());
    tick();  // a tick already on its way shows nothing
    QCOMPARE(board(), game::Board{});

    random_.add({{2, 2}});
    press(Qt::Key_3);  // the player moves again
    QCOMPARE(squareNamed("square33").text(), QString("O"));
}

void UndoHintTest::twoPlayersTakeBackOneMarkAtATime()
{
    chooseOpponent(2);
    press(Qt::Key_5);
    press(Qt::Key_7);
    QCOMPARE(offered(), QString("undo hint"));

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(squareNamed("square11").text(), QString());
    QCOMPARE(squareNamed("square22").text(), QString("O"));
    press(Qt::Key_3);  // the crosses move again
    QCOMPARE(squareNamed("square33").text(), QString("X"));
    press(Qt::Key_8);
    press(Qt::Key_H, Qt::ControlModifier);  // for the crosses: block column 2
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square32"));

    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board(), game::Board{});
    QCOMPARE(offered(), QString("- hint"));
}

void UndoHintTest::hintMovesTheFocusFrameToABestSquare_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+H") << true;
    QTest::newRow("menu") << false;
}

void UndoHintTest::hintMovesTheFocusFrameToABestSquare()
{
    QFETCH(bool, byKey);
    playToForcedBlock();
    QVERIFY(!boardView().focusFrameShown());  // the mouse was used so far
    const game::Board before = board();

    if (byKey)
        press(Qt::Key_H, Qt::ControlModifier);
    else
        menuItem("hint").trigger();

    QCOMPARE(QApplication::focusWidget(), &squareNamed("square32"));
    QVERIFY(boardView().focusFrameShown());
    QCOMPARE(board(), before);  // nothing placed
    QCOMPARE(squareNamed("square32").text(), QString());
    QCOMPARE(offered(), QString("undo hint"));
    QCOMPARE(Wording::hint({3, 2}), QString("подсказка: ряд 3, столбец 2"));

    random_.add({{3, 1}});
    press(Qt::Key_Return);  // the player takes the hint
    QCOMPARE(squareNamed("square32").text(), QString("O"));
}

void UndoHintTest::assistedWinIsScoredButNotRecorded()
{
    playToAWinningSquare();
    press(Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square31"));  // the win
    random_.add({{2, 2}});
    press(Qt::Key_Space);
    QCOMPARE(answerMessages(), QStringList{"Выиграли нолики"});
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));

    const QString shown = recordsShown();
    QCOMPARE(shown, Wording::records({}));  // the round is left out
    QVERIFY2(shown.contains("Раунды с отменой хода или подсказкой не учитываются и прерывают серию побед."),
             qPrintable(shown));
}

void UndoHintTest::guideListsBothCommands()
{
    menuItem("howToPlay").trigger();
    const QString text = window().findChild<QTextEdit*>("guideText")->toPlainText();
    QVERIFY2(text.contains("Ctrl+Z — отменить ход") && text.contains("Ctrl+H — подсказка"), qPrintable(text));
}

QTEST_MAIN(UndoHintTest)
#include "undo_hint_test.moc"
