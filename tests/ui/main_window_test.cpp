// The main window driven through real mouse and key events, headless.
#include "Application.h"
#include "Language.h"
#include "Look.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"
#include "Wording.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <memory>

using testing_support::answerMessages;
using testing_support::buttonCaptioned;
using testing_support::openMessage;
using testing_support::openWindow;
using testing_support::radio;
using testing_support::ScriptedRandom;

namespace {

// The first digit is the row and the second the column, both counted from 1: square23 sits in row
// 2, column 3. Loops over this list check the whole board, so that a mark in an unexpected square
// fails the test too.
constexpr std::array AllSquareNames{"square11", "square12", "square13", "square21", "square22",
                                     "square23", "square31", "square32", "square33"};

}  // namespace

// Qt Test runs the private slots as tests, in the order declared, with init() before and cleanup()
// after each test and each row of its data. A slot ending in _data only fills the table for the
// test of the same name. The computer's choices come from a script, so a test queues the cross's
// place, makes the player's move and calls tick() to reveal the answer.
class MainWindowTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshStartShowsAnEmptyBoardAndZeroScore();
    void windowHasTheDesignedLayout();
    void windowAndMessagesOpenCentredOnTheScreen();
    void clickShowsTheNoughtAndLocksTheBoardUntilTheTick();
    void pressAndReleaseOnDifferentPlacesIsNoClick();
    void winningLineIsRedWhileTheMessageIsOpen_data();
    void winningLineIsRedWhileTheMessageIsOpen();
    void theBoardLooksTheSameWhileTheComputerThinks();
    void marksSitInTheMiddleOfTheirSquares();
    void digitKeysPlaceTheMarkInKeypadLayout_data();
    void digitKeysPlaceTheMarkInKeypadLayout();
    void arrowsMoveTheFocusAndEnterOrSpacePlace_data();
    void arrowsMoveTheFocusAndEnterOrSpacePlace();
    void keysWhileLockedAreLostNotQueued();
    void focusSurvivesTheComputersTurnAndTheFrameFollowsTheKeyboard();
    void screenReaderHearsMarksAndPlaces();
    void newMatchCancelsThePendingReveal_data();
    void newMatchCancelsThePendingReveal();
    void exitClosesTheWindowEvenWithARevealPending();
    void closingTheWindowOverAMessageEndsTheGameQuietly();
    void f1OpensTheGuideWithTheRulesAndKeys();
    void recordsShowAndResetAfterConfirmation();
    void menuShowsTheShortcuts();
    void keysReachTheBoardAfterTheMenuFromF10_data();
    void keysReachTheBoardAfterTheMenuFromF10();
    void timerKeepsRunningWhileTheOptionsAreOpen();
    void twoPlayersAlternateWithoutDelayToTheEndOfAMatch();
    void perfectComputerAnswersAfterTheDelay();

private:
    // The player wins column 1 with the computer's crosses kept off it.
    void playToColumnWin();

    // Handed to start() and added to while the window is running, so it must live as long as the
    // window does. Places are given as {row, column}.
    ScriptedRandom random_;
};

void MainWindowTest::initTestCase()
{
    // Standard paths now lead to test locations instead of the user's own. This comes first so
    // that the set-up below already looks there.
    QStandardPaths::setTestModeEnabled(true);
    // The cast holds because QTEST_MAIN creates a QApplication when widgets are in use, before
    // this slot runs.
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void MainWindowTest::init()
{
    // Some tests queue more places than the game takes. Emptying the script before the window
    // starts keeps those leftovers from steering the next test or data row.
    random_ = ScriptedRandom{};
    start(random_);
}

void MainWindowTest::cleanup()
{
    stop();
}

void MainWindowTest::freshStartShowsAnEmptyBoardAndZeroScore()
{
    for (const char* name : AllSquareNames)
        QCOMPARE(squareNamed(name).text(), QString());
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    QVERIFY(!timer().isActive());
    QVERIFY(!busyPointer());
    QCOMPARE(window().windowTitle(), QString("Вельтиро (v.0.8 beta)"));
}

void MainWindowTest::windowHasTheDesignedLayout()
{
    // The status line adds to the window's height, so it is switched off before the sizes are
    // measured.
    menuItem("statusLine").trigger();  // hidden, the window is as designed
    QCOMPARE(window().centralWidget()->size(), QSize(288, 321));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    const Qt::WindowFlags flags = window().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(boardView().geometry(), QRect(8, 8, 273, 273));
    // The score line ends at 296 + 25 = 321, exactly the height of the central widget.
    QCOMPARE(window().findChild<QLabel*>("scoreLine")->geometry(), QRect(8, 296, 273, 25));
    // The squares do not stand on an even grid. Rows start at 9, 97 and 185, a step of 88, but the
    // third column starts at 186, one pixel further than that step would put it.
    QCOMPARE(squareNamed("square11").geometry(), QRect(9, 9, 80, 80));
    QCOMPARE(squareNamed("square23").geometry(), QRect(186, 97, 80, 80));
    QCOMPARE(squareNamed("square32").geometry(), QRect(97, 185, 80, 80));
    QCOMPARE(timer().interval(), 1000);
    QCOMPARE(timer().timerType(), Qt::PreciseTimer);

    // The marks in a really heavy face: Arial Black, or its free stand-in Lato Black.
    const QFontInfo markFace(squareNamed("square11").font());
    // QFontInfo tells which font was really matched, while QFont would only repeat what was asked
    // for. Without this a missing font would go unnoticed.
    QVERIFY2(QStringList({"Arial Black", "Lato"}).contains(markFace.family()),
             qPrintable(markFace.family()));
    QCOMPARE(markFace.weight(), int(QFont::Black));
    QCOMPARE(markFace.pixelSize(), 37);

    QStringList menu;
    for (const QAction* item : window().menuBar()->actions())
        menu << QString(item->text()).remove(QLatin1Char('&'));  // without access keys
    QCOMPARE(menu, QStringList({"Игра", "Опции", "Справка"}));
    // The text still has its ampersand here, unlike in the list above, so the access key is
    // checked along with the wording.
    QCOMPARE(menuItem("settings").text(), QString("&Настройки"));
}

void MainWindowTest::windowAndMessagesOpenCentredOnTheScreen()
{
    const QRect screen = window().screen()->availableGeometry();
    QCOMPARE(window().frameGeometry().center(), screen.center());

    // Where the frame goes once the window manager has put a title bar on it.
    const QRect framed = QRect(0, 0, 296, 365);
    // Across, (1024 - 296) / 2 = 364. Down, (768 - 365) / 2 = 201.5, which must come out as 201.
    // An explicit screen and frame size keep this independent of the platform's own title bar.
    QCOMPARE(look::centredFramePosition(QRect(0, 0, 1024, 768), framed.size()),
             QPoint(364, 201));

    // Off the centre, so that the window and the screen no longer share a middle. The check on the
    // message below measures against the screen's centre, with one pixel allowed for rounding.
    window().move(screen.topLeft() + QPoint(5, 5));
    playToColumnWin();
    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);
    QMessageBox* box = openMessage();
    QVERIFY(box);
    // Across the window's centre; below the board, clear of its line
    // (status_line_test.cpp).
    QVERIFY(std::abs(box->frameGeometry().center().x() - screen.center().x()) <= 1);
    // The click that ended the round has already returned with the message still open, so the test
    // has to close it itself.
    QTest::keyClick(box, Qt::Key_Escape);
}

void MainWindowTest::clickShowsTheNoughtAndLocksTheBoardUntilTheTick()
{
    // Queued before the click, because the computer's answer belongs to the player's move and only
    // its showing waits for the tick.
    random_.add({{2, 2}});

    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);

    QCOMPARE(squareNamed("square11").text(), QString("O"));
    // The cross must stay hidden until the tick, although the turn has already passed to the
    // computer.
    QCOMPARE(squareNamed("square22").text(), QString());
    QVERIFY(timer().isActive());
    QVERIFY(busyPointer());

    QTest::mouseClick(&squareNamed("square33"), Qt::LeftButton);  // refused during the reveal delay
    QCOMPARE(squareNamed("square33").text(), QString());

    // Stands in for the timer running out, so the test does not wait the full second.
    tick();

    QCOMPARE(squareNamed("square22").text(), QString("X"));
    QCOMPARE(squareNamed("square33").text(), QString());  // nothing was kept for later
    QVERIFY(!timer().isActive());
    QVERIFY(!busyPointer());

    // The script is used up by now. A timer that stays idle shows that the refused click gave the
    // computer no turn.
    QTest::mouseClick(&squareNamed("square22"), Qt::LeftButton);  // occupied: nothing happens
    QVERIFY(!timer().isActive());
    QVERIFY(!busyPointer());
}

void MainWindowTest::pressAndReleaseOnDifferentPlacesIsNoClick()
{
    // Both points count from the corner of square11, which is 80 pixels wide. The release at x =
    // 120 is therefore outside it and over square12, which starts 97 - 9 = 88 pixels to the right.
    // Neither square may take the mark.
    QTest::mousePress(&squareNamed("square11"), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(&squareNamed("square11"), Qt::LeftButton, {}, QPoint(120, 40));
    // Only the left button places a mark, so a full click with the right one must leave the board
    // empty as well.
    QTest::mouseClick(&squareNamed("square12"), Qt::RightButton);

    QCOMPARE(board(), game::Board{});
    QVERIFY(!timer().isActive());
}

// Stops one move short of the win: noughts in rows 1 and 2 of column 1, crosses in the centre and
// in row 1, column 3. The caller makes the winning click on square31 and so decides what is set up
// before it and what is looked at after it.
void MainWindowTest::playToColumnWin()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    tick();
    // Eleven offers of the same place outlast the ten refusals, so the cross ends in row 1, column
    // 3 and leaves square31 free. With fewer offers the script would run dry before the place is
    // accepted.
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});  // turned down ten times, then taken
    QTest::mouseClick(&squareNamed("square21"), Qt::LeftButton);
    tick();
    // Queued ahead because the next round starts once the win has been seen, which happens in the
    // caller's hands. The noughts opened this round, so the crosses open the next.
    random_.add({{2, 2}});  // the computer opens the next round
}

void MainWindowTest::winningLineIsRedWhileTheMessageIsOpen_data()
{
    QTest::addColumn<int>("closeWith");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    // No key has the code 0, so it marks the row that closes the message with the mouse.
    QTest::newRow("click on OK") << 0;
}

void MainWindowTest::winningLineIsRedWhileTheMessageIsOpen()
{
    QFETCH(int, closeWith);
    playToColumnWin();

    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);

    QMessageBox* box = openMessage();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Вельтиро"));
    QCOMPARE(box->text(), QString("Выиграли нолики"));
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons())
        buttons << button->text();
    QCOMPARE(buttons, QStringList{"OK"});
    QList<QColor> colours;
    for (const char* name : {"square11", "square21", "square31", "square22"})
        colours << squareNamed(name).palette().color(QPalette::WindowText);
    // The first three are the winning column. The fourth is the cross in the centre, which shows
    // that the colour marks the line and not the whole board.
    QCOMPARE(colours, (QList<QColor>{Qt::red, Qt::red, Qt::red, Qt::black}));
    QVERIFY(!timer().isActive());  // the computer opens only once the message is seen
    if (closeWith == 0)
        QTest::mouseClick(buttonCaptioned(*box, "OK"), Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key(closeWith));

    // From here on the message is gone, and the same result is expected whichever way it was
    // closed: one win counted, an empty board and every square black again.
    QCOMPARE(openWindow(), nullptr);
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    for (const char* name : AllSquareNames) {
        QCOMPARE(squareNamed(name).text(), QString());
        QCOMPARE(squareNamed(name).palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // The computer opens the next round.
    QVERIFY(timer().isActive());
    QVERIFY(busyPointer());
    tick();
    // The place queued last by playToColumnWin() is used here, as the opening move of the new
    // round.
    QCOMPARE(squareNamed("square22").text(), QString("X"));
}

void MainWindowTest::theBoardLooksTheSameWhileTheComputerThinks()
{
    // Taken before the first move, as the picture to compare with.
    const QImage before = boardView().grab().toImage();
    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    QVERIFY(timer().isActive());
    QVERIFY(boardView().isEnabled());
    const QImage thinking = boardView().grab().toImage();

    // Only the player's nought is new: nothing greys or hides the board.
    QCOMPARE(thinking.copy(squareNamed("square22").geometry()),
             before.copy(squareNamed("square22").geometry()));
    // Guards the comparison above: if the grabs missed the new nought, two equal pictures would
    // prove nothing.
    QVERIFY(thinking != before);
}

// Measures the drawn pixels instead of trusting the label's alignment, since a font's own spacing
// can push a glyph off the middle even when its text box is centred.
void MainWindowTest::marksSitInTheMiddleOfTheirSquares()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    tick();
    for (const char* name : {"square11", "square22"}) {
        SquareLabel& square = squareNamed(name);
        QVERIFY(!square.text().isEmpty());
        // The ink of the mark: every pixel clearly darker than the white square.
        const QImage image = square.grab().toImage();
        // Starts as a null rectangle, and uniting that with the first dark pixel gives just that
        // pixel. Each later one stretches it, so it ends as the smallest box around the mark.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        // An empty or nearly empty picture would give a meaningless centre, so a mark of some size
        // is required first.
        QVERIFY2(ink.width() > 10 && ink.height() > 10, name);
        // QRectF keeps half pixels. For an 80-pixel square its centre is 40, where the
        // whole-number QRect would say 39 and use up the tolerance of one pixel by itself.
        const QPointF off = QRectF(ink).center() - QRectF(square.rect()).center();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QStringLiteral("%1 \"%2\": ink %3,%4 %5×%6 in a %7×%8 square")
                                .arg(name, square.text()).arg(ink.x()).arg(ink.y())
                                .arg(ink.width()).arg(ink.height()).arg(square.width()).arg(square.height())));
    }
}

void MainWindowTest::digitKeysPlaceTheMarkInKeypadLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("square");
    // Ordered by digit and starting with the bottom row, as on a keypad: 1 is square31, 5 is
    // square22, 7 is square11 and 9 is square13.
    const std::array squares{"square31", "square32", "square33", "square21", "square22", "square23", "square11", "square12", "square13"};
    for (int digit = 1; digit <= 9; ++digit) {
        const QString square = squares.at(static_cast<std::size_t>(digit - 1));
        // Digit key codes are consecutive, so Qt::Key_0 + 7 is Qt::Key_7. A keypad digit has the
        // same code and differs only by its modifier, hence two rows for each digit.
        QTest::addRow("%d", digit) << int(Qt::Key_0) + digit << false << square;
        QTest::addRow("keypad %d", digit) << int(Qt::Key_0) + digit << true << square;
    }
}

void MainWindowTest::digitKeysPlaceTheMarkInKeypadLayout()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, square);
    // One script serves all nine rows. Whichever square the nought takes, other free places are
    // still on offer for the cross.
    random_.add({{1, 1}, {1, 3}, {3, 1}, {3, 3}});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});  // taken at the latest once patience runs out

    press(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);

    // Counting the noughts over the whole board shows that the key placed exactly one, and the
    // check after it shows where.
    int noughts = 0;
    for (const char* name : AllSquareNames)
        noughts += squareNamed(name).text() == "O" ? 1 : 0;
    QCOMPARE(noughts, 1);
    QCOMPARE(squareNamed(square.toLatin1().constData()).text(), QString("O"));
    QVERIFY(timer().isActive());
}

void MainWindowTest::arrowsMoveTheFocusAndEnterOrSpacePlace_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("square");
    // From the top left, Right leads to square12 and Down to square22.
    QTest::newRow("right, down, Enter")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << "square22";
    // Left and Up start in the corner, so the focus must stay on square11 rather than jump to the
    // opposite side.
    QTest::newRow("no wrapping at the edges, Space")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Space} << "square11";
    // Two steps each way already reach the corner. The third presses against the edge and must
    // change nothing.
    QTest::newRow("to the far corner, keypad Enter")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Right, Qt::Key_Enter}
        << "square33";
}

void MainWindowTest::arrowsMoveTheFocusAndEnterOrSpacePlace()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, square);
    random_.add({{1, 1}, {1, 3}, {3, 1}, {3, 3}});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});
    // The key lists in the data count their steps from this square, so the starting focus is
    // checked first.
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square11"));

    for (const int key : keys)
        press(Qt::Key(key));

    // Placing a mark must leave the focus where it was, even though the computer's turn has begun.
    QCOMPARE(QApplication::focusWidget()->objectName(), square);
    QCOMPARE(squareNamed(square.toLatin1().constData()).text(), QString("O"));
}

void MainWindowTest::keysWhileLockedAreLostNotQueued()
{
    random_.add({{2, 2}});
    press(Qt::Key_7);  // top left
    QVERIFY(timer().isActive());

    press(Qt::Key_9);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    // Accepting this key would overwrite the hidden cross, and answering it in any special way
    // would give its place away.
    press(Qt::Key_5);  // the unrevealed cross's square

    tick();
    // Comparing the whole board catches a stray mark from any of the four keys. The expected board
    // is built by a lambda that is called on the spot.
    QCOMPARE(board(), [] {
        game::Board b;
        b(1, 1) = game::Mark::Nought;
        b(2, 2) = game::Mark::Cross;
        return b;
    }());  // nothing was stored for later
    press(Qt::Key_7);                          // an occupied square: nothing happens
    QVERIFY(!timer().isActive());
    // The single place queued was used for the one answer, and no key pressed since has left
    // anything waiting.
    QVERIFY(random_.exhausted());
}

void MainWindowTest::focusSurvivesTheComputersTurnAndTheFrameFollowsTheKeyboard()
{
    QVERIFY(!boardView().focusFrameShown());  // the designed look until a key is used
    press(Qt::Key_Right);
    QVERIFY(boardView().focusFrameShown());
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square12"));

    // The cross goes to the centre, away from the top row, so square13 is still empty when its
    // pictures are compared below.
    random_.add({{2, 2}});
    press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square12"));
    tick();
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square12"));

    // The frame is drawn only while the keyboard is in use.
    const QImage framed = squareNamed("square13").grab().toImage();
    // The picture just taken shows square13 before the focus reaches it. Right moves the focus
    // there from square12, and since the square stays empty, only the frame can make the
    // difference.
    press(Qt::Key_Right);
    QVERIFY(squareNamed("square13").grab().toImage() != framed);
    QTest::mousePress(&squareNamed("square31"), Qt::LeftButton);  // a mouse press hides it
    QVERIFY(!boardView().focusFrameShown());
    // Let go outside the square, so that the press does not turn into a click and place a mark.
    QTest::mouseRelease(&squareNamed("square31"), Qt::LeftButton, {}, QPoint(-5, -5));
}

void MainWindowTest::screenReaderHearsMarksAndPlaces()
{
    // The interfaces are fetched once and asked again after each move, so their answers must
    // follow the square as it is now.
    QAccessibleInterface* topLeft = QAccessible::queryAccessibleInterface(&squareNamed("square11"));
    QAccessibleInterface* centre = QAccessible::queryAccessibleInterface(&squareNamed("square22"));
    QVERIFY(topLeft && centre);
    // The name tells what is in the square and the description where it is. Only the name may
    // change during play.
    QCOMPARE(topLeft->text(QAccessible::Name), QString("пусто"));
    QCOMPARE(topLeft->text(QAccessible::Description), QString("Ряд 1, столбец 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&squareNamed("square23"))->text(QAccessible::Description),
             QString("Ряд 2, столбец 3"));
    QVERIFY(topLeft->state().focusable);
    QVERIFY(!topLeft->state().disabled);

    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    QCOMPARE(topLeft->text(QAccessible::Name), QString("нолик"));
    QCOMPARE(centre->text(QAccessible::Name), QString("пусто"));  // not revealed yet
    QVERIFY(!topLeft->state().disabled);                  // during the reveal delay, but not announced as unavailable

    tick();
    QCOMPARE(centre->text(QAccessible::Name), QString("крестик"));
    QCOMPARE(squareNamed("square22").text(), QString("X"));  // the glyph stays
    // Qt's label tells a listening screen reader of a new text (a name-changed
    // event) only while no name is set by hand; the words come from the
    // square's accessible interface. The offscreen platform has no
    // accessibility bridge, so the event cannot be seen here.
    for (const char* name : AllSquareNames)
        QVERIFY(squareNamed(name).accessibleName().isEmpty());

    // The mouse click left the focus on square11, so Down leads to square21.
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square21"));
    QVERIFY(QAccessible::queryAccessibleInterface(&squareNamed("square21"))->state().focused);

    // After a win the marks are gone, and so are their names.
    for (int i = 0; i < 11; ++i)
        random_.add({{3, 2}});
    // The cross's place was offered eleven times, as in playToColumnWin(), so it ends in row 3,
    // column 2 and column 1 stays open for the win.
    QTest::mouseClick(&squareNamed("square21"), Qt::LeftButton);
    tick();
    // For the computer's opening of the next round. It is not revealed here, so the board is still
    // empty when the names are read again.
    random_.add({{1, 3}});
    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);
    QCOMPARE(answerMessages(), QStringList{"Выиграли нолики"});
    QCOMPARE(topLeft->text(QAccessible::Name), QString("пусто"));
    QCOMPARE(topLeft->text(QAccessible::Description), QString("Ряд 1, столбец 1"));
}

void MainWindowTest::newMatchCancelsThePendingReveal_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+N") << true;
}

void MainWindowTest::newMatchCancelsThePendingReveal()
{
    QFETCH(bool, byShortcut);
    playToColumnWin();
    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);
    answerMessages();
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    // The match is stopped at its most delicate moment: the round is over, the computer is to open
    // the next one and its cross is not yet shown.
    QVERIFY(timer().isActive());

    if (byShortcut)
        press(Qt::Key_N, Qt::ControlModifier);
    else
        menuItem("newMatch").trigger();

    QVERIFY(!timer().isActive());
    QVERIFY(!busyPointer());
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    // Sent although the timer has stopped, because a timeout may already be under way when the
    // match is restarted.
    tick();  // a tick already on its way shows nothing
    QCOMPARE(board(), game::Board{});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 1}});
    // The centre is where the cancelled cross was due. A nought accepted there shows that the old
    // choice no longer holds the square and that the turn is back with the player.
    QTest::mouseClick(&squareNamed("square22"), Qt::LeftButton);  // the player opens
    QCOMPARE(squareNamed("square22").text(), QString("O"));
}

void MainWindowTest::exitClosesTheWindowEvenWithARevealPending()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window().isVisible());

    // Closing only hides the window, so it can be shown again for the second way out, through the
    // menu.
    window().show();
    menuItem("quit").trigger();
    QVERIFY(!window().isVisible());
}

// As a session's end may close the game's window before what is open over
// it: the message closes with it, the round still counts, and the end of the
// match it ended opens no message any more.
void MainWindowTest::closingTheWindowOverAMessageEndsTheGameQuietly()
{
    chooseMatch(2, "1");  // to one won round
    playToColumnWin();
    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);
    QVERIFY(openMessage());

    // Nobody answers the message, so whatever is still open at the next check was left behind by
    // the game itself.
    window().close();

    QCOMPARE(openWindow(), nullptr);
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));  // counted, the match over, a new one begun
    for (const char* name : AllSquareNames)
        QCOMPARE(squareNamed(name).text(), QString());
}

void MainWindowTest::f1OpensTheGuideWithTheRulesAndKeys()
{
    press(Qt::Key_F1);
    auto* guide = window().findChild<QTextEdit*>("guideText");
    // The text is looked up once, so it must exist as soon as the key has been handled. Only its
    // appearance on the screen is waited for.
    QVERIFY(QTest::qWaitFor([&] { return guide && guide->isVisible(); }));
    QCOMPARE(guide->window()->windowTitle(), QString("Как играть"));
    const QString text = guide->toPlainText();
    QVERIFY(text.contains("1–9") && text.contains("Ctrl+N") && text.contains("три своих знака"));
}

void MainWindowTest::recordsShowAndResetAfterConfirmation()
{
    playToColumnWin();
    QTest::mouseClick(&squareNamed("square31"), Qt::LeftButton);
    answerMessages();

    // Reset, then think better of it: nothing is lost.
    auto* records = qobject_cast<QMessageBox*>(&openFrom("records"));
    // The window is handed back as a plain widget. The cast makes sure that it is a message box
    // before its text and buttons are used.
    QVERIFY(records);
    QVERIFY2(records->text().contains("Ваших побед:</td><td align=right>1<"), qPrintable(records->text()));
    QCOMPARE(records->windowTitle(), QString("Рекорды"));  // the box's own caption, as in the menu
    QCOMPARE(records->icon(), QMessageBox::NoIcon);
    // Both the records and the question that follows have a button with this caption. This press
    // is on the records and must only open the question.
    QTest::mouseClick(buttonCaptioned(*records, "Сбросить"), Qt::LeftButton);
    QMessageBox* question = openMessage();
    QVERIFY(question && question != records);
    QCOMPARE(question->icon(), QMessageBox::Question);  // a box that asks shows so
    QTest::keyClick(question, Qt::Key_Escape);  // back to the records
    // Looked up afresh instead of reusing the earlier pointer, as the records may come back as
    // another box.
    QMessageBox* again = openMessage();
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QString("Рекорды"));
    QTest::keyClick(again, Qt::Key_Return);
    QCOMPARE(openWindow(), nullptr);
    QCOMPARE(recordsShown(), Wording::records({1, 1, 0, 0, 1, 1, 0, 0}));

    QTest::mouseClick(buttonCaptioned(openFrom("records"), "Сбросить"), Qt::LeftButton);
    // The second press of the same caption is on the question, and this one does reset. Afterwards
    // nothing may stay open, unlike after a refusal.
    QTest::mouseClick(buttonCaptioned(*openMessage(), "Сбросить"), Qt::LeftButton);
    QCOMPARE(openWindow(), nullptr);
    QCOMPARE(recordsShown(), Wording::records({}));
}

void MainWindowTest::menuShowsTheShortcuts()
{
    // toString() gives the portable form by default, so the expected texts hold whatever the
    // system's language is.
    QCOMPARE(menuItem("newMatch").shortcut().toString(), QString("Ctrl+N"));
    QCOMPARE(menuItem("quit").shortcut().toString(), QString("Ctrl+Q"));
    QCOMPARE(menuItem("howToPlay").shortcut().toString(), QString("F1"));
    QVERIFY(menuItem("about").shortcut().isEmpty());
}

void MainWindowTest::keysReachTheBoardAfterTheMenuFromF10_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("opens");     // the window the menu item opens, if any
    QTest::addColumn<int>("closeWith");     // the key that closes it
    // Goes with an empty name in the column before it: no window is expected, so no key is needed
    // to close one.
    const int none = 0;
    QTest::newRow("F10 Escape Escape") << QList<int>{Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape}
                                       << QString() << none;
    QTest::newRow("F10 Right Escape Escape")
        << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape} << QString() << none;
    // After F10 the first Down lands on the first item of Игра. Moving sideways instead lands on
    // the first item of the menu reached, so in the rows below one more Down already means its
    // second item.
    QTest::newRow("Игра → Новая") << QList<int>{Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}
                                  << QString() << none;
    // Новая, then Подсказка (Отменить ход is disabled and skipped), then Рекорды.
    QTest::newRow("Игра → Рекорды")
        << QList<int>{Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
        << "message" << int(Qt::Key_Return);
    QTest::newRow("Опции → Настройки") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Return}
                                       << "optionsDialog" << int(Qt::Key_Escape);
    QTest::newRow("Опции → Настройки, OK") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Return}
                                           << "optionsDialog" << int(Qt::Key_Return);
    QTest::newRow("Опции → Игроки") << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                                    << "playersDialog" << int(Qt::Key_Escape);
    // Left from the first menu goes round to the last one.
    QTest::newRow("Справка → Об игре")
        << QList<int>{Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return} << "aboutBox"
        << int(Qt::Key_Escape);
}

void MainWindowTest::keysReachTheBoardAfterTheMenuFromF10()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, opens);
    QFETCH(int, closeWith);

    for (const int key : keys)
        type(Qt::Key(key));
    // Stays empty when no window opens, which matches the empty name in the data. A window that
    // appears unexpectedly is therefore reported by its name.
    QString opened;
    if (QWidget* modal = openWindow()) {
        opened = modal->objectName();
        QTest::keyClick(modal, Qt::Key(closeWith));
    }
    QCOMPARE(opened, opens);
    QCOMPARE(openWindow(), nullptr);
    // A menu left open would swallow the next key, so this is checked before the board gets one.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    random_.add({{2, 2}});
    // The point of the test: with no click in between, the key must reach the board and place the
    // mark top left, and the focus must be on that square.
    type(Qt::Key_7);
    QCOMPARE(squareNamed("square11").text(), QString("O"));
    QCOMPARE(QApplication::focusWidget(), &squareNamed("square11"));
}

void MainWindowTest::timerKeepsRunningWhileTheOptionsAreOpen()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);

    QWidget& dialog = openFrom("settings");
    // The countdown started by the click must go on under the dialog, neither stopped nor already
    // run out.
    QVERIFY(timer().isActive() && timer().remainingTime() > 0);
    tick();  // the reveal falls due while the dialog is open
    QCOMPARE(squareNamed("square22").text(), QString("X"));
    QTest::keyClick(&dialog, Qt::Key_Escape);

    // Closing the dialog must neither take the cross back nor start another countdown.
    QCOMPARE(squareNamed("square22").text(), QString("X"));
    QVERIFY(!timer().isActive());
}

void MainWindowTest::twoPlayersAlternateWithoutDelayToTheEndOfAMatch()
{
    chooseMatch(2, "1");  // to one won round
    chooseOpponent(2);
    QCOMPARE(score(), QString("Нолики 0 : 0 Крестики"));

    press(Qt::Key_5);
    QCOMPARE(squareNamed("square22").text(), QString("O"));
    QVERIFY(!timer().isActive());
    QTest::mouseClick(&squareNamed("square11"), Qt::LeftButton);
    QCOMPARE(squareNamed("square11").text(), QString("X"));
    // With 5 and the click, the moves are: nought in the centre, cross top left, nought in row 2,
    // column 1, cross top right, and then the nought that fills the row. No tick() is called,
    // since each mark appears at once.
    press(Qt::Key_4);
    press(Qt::Key_9);
    press(Qt::Key_6);  // noughts complete row 2
    // The round's result comes first and the match's after it. The second still shows the final 1
    // : 0, while the score line is back at zero once both are answered.
    QCOMPARE(answerMessages(), QStringList({"Выиграли нолики",
                                            "Матч окончен. Победили нолики.\nНолики 1 : 0 Крестики"}));
    QCOMPARE(score(), QString("Нолики 0 : 0 Крестики"));
    // Nothing was ever queued here, and the generator was not reseeded either: two people playing
    // need no random choices.
    QVERIFY(random_.exhausted() && random_.reseeds() == 0);
    press(Qt::Key_5);  // the crosses open the next round
    QCOMPARE(squareNamed("square22").text(), QString("X"));
}

void MainWindowTest::perfectComputerAnswersAfterTheDelay()
{
    chooseOpponent(1);
    // The dialog is opened again, so the mark is read from the setting in force and not from the
    // click that chose it.
    QWidget& players = openFrom("players");
    QVERIFY(radio(players, nullptr, 1).isChecked());  // the unbeatable computer in force
    QTest::keyClick(&players, Qt::Key_Escape);
    // With a nought in the centre the four corners are equally good answers, so the choice between
    // them is left to the script.
    random_.add({{1, 1}, {1, 1}});  // any choice among equals
    press(Qt::Key_5);
    QVERIFY(timer().isActive());
    QVERIFY(busyPointer());
    tick();
    // Only the number of crosses is checked, not the place, so the test does not depend on how
    // equal moves are ordered.
    int crosses = 0;
    for (const char* name : AllSquareNames)
        crosses += squareNamed(name).text() == "X" ? 1 : 0;
    QCOMPARE(crosses, 1);
    QVERIFY(!timer().isActive());
}

// Creates the QApplication that initTestCase() relies on and then runs the slots. The moc file is
// included after it because a class with Q_OBJECT declared in a source file needs its generated
// code in the same place.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
