// The main window driven through real mouse and key events, headless.
#include "Application.h"
#include "BoardView.h"
#include "CellLabel.h"
#include "Look.h"
#include "Modal.h"
#include "ScriptedRandom.h"
#include "Unit1.h"
#include "Unit2.h"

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
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>

using testing_support::buttonCaptioned;
using testing_support::ScriptedRandom;
using testing_support::whenModalOpens;

namespace {

constexpr std::array AllCells{"l11", "l12", "l13", "l21", "l22", "l23", "l31", "l32", "l33"};

}  // namespace

class MainWindowTest : public QObject {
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
    void lockedBoardLooksLikeAnUnlockedOne();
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
    void aboutNamesTheGameVersionRulesAndKeys();
    void recordsShowAndResetAfterConfirmation();
    void menuShowsTheShortcuts();
    void timerKeepsRunningWhileTheOptionsAreOpen();
    void twoPlayersAlternateWithoutDelayToTheEndOfAMatch();
    void perfectComputerAnswersAfterTheDelay();

private:
    CellLabel& cell(const char* name) const { return *form_->findChild<CellLabel*>(name); }
    BoardView& panel() const { return *form_->findChild<BoardView*>("Panel1"); }
    QTimer& timer() const { return *form_->findChild<QTimer*>("Timer1"); }
    QString score() const { return form_->findChild<QLabel*>("count")->text(); }
    QAction& menuItem(const char* name) const { return *form_->findChild<QAction*>(name); }
    void tick() const { QMetaObject::invokeMethod(&timer(), "timeout"); }
    // Presses a key where the keyboard focus is, as a player would. The
    // offscreen platform does not give the activation back after a modal
    // closes, as a window manager does, so the test does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (!QApplication::focusWidget()) {
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        }
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The player wins column 1 with the computer's crosses kept off it.
    void playToColumnWin();
    void chooseOpponent(int index);

    ScriptedRandom random_;
    std::unique_ptr<TForm1> form_;
    TOptions* options_ = nullptr;
};

void MainWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ui::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void MainWindowTest::init()
{
    random_ = ScriptedRandom{};
    form_ = std::make_unique<TForm1>(random_);
    options_ = new TOptions(form_.get());
    form_->setOptions(options_);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup()
{
    form_.reset();
}

void MainWindowTest::freshStartShowsAnEmptyBoardAndZeroScore()
{
    for (const char* name : AllCells)
        QCOMPARE(cell(name).text(), QString());
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    QVERIFY(!form_->boardLocked());
    QVERIFY(!timer().isActive());
    QCOMPARE(form_->windowTitle(), QString("Вельтиро (v.0.8 beta)"));
}

void MainWindowTest::windowHasTheDesignedLayout()
{
    QCOMPARE(form_->centralWidget()->size(), QSize(288, 321));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(panel().geometry(), QRect(8, 8, 273, 273));
    QCOMPARE(form_->findChild<QLabel*>("count")->geometry(), QRect(8, 296, 273, 25));
    QCOMPARE(cell("l11").geometry(), QRect(9, 9, 80, 80));
    QCOMPARE(cell("l23").geometry(), QRect(186, 97, 80, 80));
    QCOMPARE(cell("l32").geometry(), QRect(97, 185, 80, 80));
    QCOMPARE(timer().interval(), 1000);
    QCOMPARE(timer().timerType(), Qt::PreciseTimer);

    // The marks in a really heavy face: Arial Black, or its free stand-in Lato Black.
    const QFontInfo markFace(cell("l11").font());
    QVERIFY2(QStringList({"Arial Black", "Lato"}).contains(markFace.family()),
             qPrintable(markFace.family()));
    QCOMPARE(markFace.weight(), int(QFont::Black));
    QCOMPARE(markFace.pixelSize(), 37);

    QStringList menu;
    for (const QAction* item : form_->menuBar()->actions())
        menu << item->text();
    QCOMPARE(menu, QStringList({"Игра", "Опции", "Справка"}));
    QCOMPARE(menuItem("N5").text(), QString("Настойки"));
}

void MainWindowTest::windowAndMessagesOpenCentredOnTheScreen()
{
    const QRect screen = form_->screen()->availableGeometry();
    QCOMPARE(form_->frameGeometry().center(), screen.center());

    // Where the frame goes once the window manager has put a title bar on it.
    const QRect framed = QRect(0, 0, 296, 365);
    QCOMPARE(look::centredFramePosition(QRect(0, 0, 1024, 768), framed.size()),
             QPoint(364, 201));

    form_->move(screen.topLeft() + QPoint(5, 5));
    QPoint boxCentre;
    whenModalOpens([&](QWidget& box) {
        boxCentre = box.frameGeometry().center();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    playToColumnWin();
    QTest::mouseClick(&cell("l31"), Qt::LeftButton);
    QVERIFY((boxCentre - screen.center()).manhattanLength() <= 1);
}

void MainWindowTest::clickShowsTheNoughtAndLocksTheBoardUntilTheTick()
{
    random_.add({{2, 2}});

    QTest::mouseClick(&cell("l11"), Qt::LeftButton);

    QCOMPARE(cell("l11").text(), QString("O"));
    QCOMPARE(cell("l22").text(), QString());
    QVERIFY(form_->boardLocked());
    QVERIFY(timer().isActive());

    QTest::mouseClick(&cell("l33"), Qt::LeftButton);  // lost while locked
    QCOMPARE(cell("l33").text(), QString());
    QCOMPARE(form_->state().Board(3, 3), game::CellEmpty);

    tick();

    QCOMPARE(cell("l22").text(), QString("X"));
    QVERIFY(!form_->boardLocked());
    QVERIFY(!timer().isActive());

    QTest::mouseClick(&cell("l22"), Qt::LeftButton);  // occupied: nothing happens
    QVERIFY(!form_->boardLocked());
    QVERIFY(!timer().isActive());
}

void MainWindowTest::pressAndReleaseOnDifferentPlacesIsNoClick()
{
    QTest::mousePress(&cell("l11"), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(&cell("l11"), Qt::LeftButton, {}, QPoint(120, 40));
    QTest::mouseClick(&cell("l12"), Qt::RightButton);

    QCOMPARE(form_->state().Board, game::BoardGrid{});
    QVERIFY(!form_->boardLocked());
}

void MainWindowTest::playToColumnWin()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});  // turned down ten times, then taken
    QTest::mouseClick(&cell("l21"), Qt::LeftButton);
    tick();
    random_.add({{2, 2}});  // the computer opens the next round
}

void MainWindowTest::winningLineIsRedWhileTheMessageIsOpen_data()
{
    QTest::addColumn<int>("closeWith");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("click on OK") << 0;
}

void MainWindowTest::winningLineIsRedWhileTheMessageIsOpen()
{
    QFETCH(int, closeWith);
    playToColumnWin();
    QString title;
    QString text;
    QStringList buttons;
    QList<QColor> colours;
    whenModalOpens([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        title = box.windowTitle();
        text = box.text();
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
        for (const char* name : {"l11", "l21", "l31", "l22"})
            colours << cell(name).palette().color(QPalette::WindowText);
        if (closeWith == 0)
            QTest::mouseClick(buttonCaptioned(box, "OK"), Qt::LeftButton);
        else
            QTest::keyClick(&box, Qt::Key(closeWith));
    });

    QTest::mouseClick(&cell("l31"), Qt::LeftButton);

    QCOMPARE(title, QString("Вельтиро"));
    QCOMPARE(text, QString("Выиграли нолики"));
    QCOMPARE(buttons, QStringList{"OK"});
    QCOMPARE(colours, (QList<QColor>{Qt::red, Qt::red, Qt::red, Qt::black}));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    for (const char* name : AllCells) {
        QCOMPARE(cell(name).text(), QString());
        QCOMPARE(cell(name).palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QCOMPARE(form_->state().Board(2, 2), game::CellComputer);  // the computer opened
    QVERIFY(timer().isActive());
}

void MainWindowTest::lockedBoardLooksLikeAnUnlockedOne()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    QVERIFY(form_->boardLocked());
    QVERIFY(panel().isEnabled());
    const QImage locked = panel().grab().toImage();

    panel().setLocked(false);
    const QImage unlocked = panel().grab().toImage();

    QCOMPARE(locked, unlocked);
}

void MainWindowTest::digitKeysPlaceTheMarkInKeypadLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("square");
    const std::array squares{"l31", "l32", "l33", "l21", "l22", "l23", "l11", "l12", "l13"};
    for (int digit = 1; digit <= 9; ++digit) {
        const QString square = squares.at(static_cast<std::size_t>(digit - 1));
        QTest::addRow("%d", digit) << int(Qt::Key_0) + digit << false << square;
        QTest::addRow("keypad %d", digit) << int(Qt::Key_0) + digit << true << square;
    }
}

void MainWindowTest::digitKeysPlaceTheMarkInKeypadLayout()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, square);
    random_.add({{1, 1}, {1, 3}, {3, 1}, {3, 3}});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});  // taken at the latest once patience runs out

    press(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);

    int noughts = 0;
    for (const char* name : AllCells)
        noughts += cell(name).text() == "O" ? 1 : 0;
    QCOMPARE(noughts, 1);
    QCOMPARE(cell(square.toLatin1().constData()).text(), QString("O"));
    QVERIFY(form_->boardLocked());
}

void MainWindowTest::arrowsMoveTheFocusAndEnterOrSpacePlace_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("square");
    QTest::newRow("right, down, Enter")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << "l22";
    QTest::newRow("no wrapping at the edges, Space")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Space} << "l11";
    QTest::newRow("to the far corner, keypad Enter")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Right, Qt::Key_Enter}
        << "l33";
}

void MainWindowTest::arrowsMoveTheFocusAndEnterOrSpacePlace()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, square);
    random_.add({{1, 1}, {1, 3}, {3, 1}, {3, 3}});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 2}});
    QCOMPARE(QApplication::focusWidget(), &cell("l11"));

    for (const int key : keys)
        press(Qt::Key(key));

    QCOMPARE(QApplication::focusWidget()->objectName(), square);
    QCOMPARE(cell(square.toLatin1().constData()).text(), QString("O"));
}

void MainWindowTest::keysWhileLockedAreLostNotQueued()
{
    random_.add({{2, 2}});
    press(Qt::Key_7);  // top left
    QVERIFY(form_->boardLocked());

    press(Qt::Key_9);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    press(Qt::Key_5);  // the unrevealed cross's square
    QCOMPARE(form_->state().Board, [] {
        game::BoardGrid b;
        b(1, 1) = game::CellPlayer;
        b(2, 2) = game::CellComputer;
        return b;
    }());

    tick();
    QCOMPARE(cell("l13").text(), QString());  // nothing was stored for later
    press(Qt::Key_7);                          // an occupied square: nothing happens
    QVERIFY(!form_->boardLocked());
    QVERIFY(random_.exhausted());
}

void MainWindowTest::focusSurvivesTheComputersTurnAndTheFrameFollowsTheKeyboard()
{
    QVERIFY(!panel().focusFrameShown());  // the designed look until a key is used
    press(Qt::Key_Right);
    QVERIFY(panel().focusFrameShown());
    QCOMPARE(QApplication::focusWidget(), &cell("l12"));

    random_.add({{2, 2}});
    press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), &cell("l12"));
    tick();
    QCOMPARE(QApplication::focusWidget(), &cell("l12"));

    // The frame is drawn only while the keyboard is in use.
    const QImage framed = cell("l13").grab().toImage();
    press(Qt::Key_Right);
    QVERIFY(cell("l13").grab().toImage() != framed);
    QTest::mousePress(&cell("l31"), Qt::LeftButton);  // a mouse press hides it
    QVERIFY(!panel().focusFrameShown());
    QTest::mouseRelease(&cell("l31"), Qt::LeftButton, {}, QPoint(-5, -5));
}

void MainWindowTest::screenReaderHearsMarksAndPlaces()
{
    QAccessibleInterface* topLeft = QAccessible::queryAccessibleInterface(&cell("l11"));
    QAccessibleInterface* centre = QAccessible::queryAccessibleInterface(&cell("l22"));
    QVERIFY(topLeft && centre);
    QCOMPARE(topLeft->text(QAccessible::Name), QString());
    QCOMPARE(topLeft->text(QAccessible::Description), QString("Ряд 1, столбец 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&cell("l23"))->text(QAccessible::Description),
             QString("Ряд 2, столбец 3"));
    QVERIFY(topLeft->state().focusable);
    QVERIFY(!topLeft->state().disabled);

    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    QCOMPARE(topLeft->text(QAccessible::Name), QString("O"));
    QCOMPARE(centre->text(QAccessible::Name), QString());  // not revealed yet
    QVERIFY(!topLeft->state().disabled);                  // locked, but not announced as unavailable

    tick();
    QCOMPARE(centre->text(QAccessible::Name), QString("X"));
    // Qt's label tells a listening screen reader of a new text (a name-changed
    // event) only while the name is its own, never set by hand. The offscreen
    // platform has no accessibility bridge, so the event cannot be seen here.
    for (const char* name : AllCells)
        QVERIFY(cell(name).accessibleName().isEmpty());

    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &cell("l21"));
    QVERIFY(QAccessible::queryAccessibleInterface(&cell("l21"))->state().focused);

    // After a win the marks are gone, and so are their names.
    for (int i = 0; i < 11; ++i)
        random_.add({{3, 2}});
    QTest::mouseClick(&cell("l21"), Qt::LeftButton);
    tick();
    random_.add({{1, 3}});
    testing_support::MessageAnswerer answerer;
    QTest::mouseClick(&cell("l31"), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts, QStringList{"Выиграли нолики"});
    QCOMPARE(topLeft->text(QAccessible::Name), QString());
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
    whenModalOpens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QTest::mouseClick(&cell("l31"), Qt::LeftButton);
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    QVERIFY(timer().isActive());

    if (byShortcut)
        press(Qt::Key_N, Qt::ControlModifier);
    else
        menuItem("N1").trigger();

    QVERIFY(!timer().isActive());
    QVERIFY(!form_->boardLocked());
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    QCOMPARE(form_->state().Board, game::BoardGrid{});
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 1}});
    QTest::mouseClick(&cell("l22"), Qt::LeftButton);  // the player opens
    QCOMPARE(cell("l22").text(), QString("O"));
}

void MainWindowTest::exitClosesTheWindowEvenWithARevealPending()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form_->isVisible());

    form_->show();
    menuItem("N3").trigger();
    QVERIFY(!form_->isVisible());
}

void MainWindowTest::aboutNamesTheGameVersionRulesAndKeys()
{
    QString title;
    QString text;
    whenModalOpens([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        title = box.windowTitle();
        text = box.text();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    press(Qt::Key_F1);
    QCOMPARE(title, QString("Вельтиро"));
    QVERIFY2(text.contains("версия " + QApplication::applicationVersion()), qPrintable(text));
    QVERIFY(!QApplication::applicationVersion().isEmpty());
    QVERIFY(text.contains("1–9") && text.contains("Ctrl+N") && text.contains("три своих знака"));
}

void MainWindowTest::recordsShowAndResetAfterConfirmation()
{
    playToColumnWin();
    whenModalOpens([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QTest::mouseClick(&cell("l31"), Qt::LeftButton);
    QCOMPARE(form_->game().records().playerWins, 1);

    // Reset, then think better of it: nothing is lost.
    QString shown;
    whenModalOpens([&](QWidget& box) {
        shown = dynamic_cast<QMessageBox&>(box).text();
        whenModalOpens([](QWidget& question) { QTest::keyClick(&question, Qt::Key_Escape); });
        QTest::mouseClick(buttonCaptioned(box, "Сбросить"), Qt::LeftButton);
    });
    menuItem("N2").trigger();
    QVERIFY(shown.contains("Ваших побед:</td><td align=right>1<"));
    QCOMPARE(form_->game().records().playerWins, 1);

    whenModalOpens([&](QWidget& box) {
        whenModalOpens([](QWidget& question) {
            QTest::mouseClick(buttonCaptioned(question, "Сбросить"), Qt::LeftButton);
        });
        QTest::mouseClick(buttonCaptioned(box, "Сбросить"), Qt::LeftButton);
    });
    menuItem("N2").trigger();
    QCOMPARE(form_->game().records(), game::Records{});
}

void MainWindowTest::menuShowsTheShortcuts()
{
    QCOMPARE(menuItem("N1").shortcut().toString(), QString("Ctrl+N"));
    QCOMPARE(menuItem("N3").shortcut().toString(), QString("Ctrl+Q"));
    QCOMPARE(menuItem("N8").shortcut().toString(), QString("F1"));
}

void MainWindowTest::timerKeepsRunningWhileTheOptionsAreOpen()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    bool runningWhileOpen = false;
    whenModalOpens([&](QWidget& modal) {
        runningWhileOpen = timer().isActive() && timer().remainingTime() > 0;
        tick();  // the reveal falls due while the dialog is open
        QTest::keyClick(&modal, Qt::Key_Escape);
    });

    menuItem("N5").trigger();

    QVERIFY(runningWhileOpen);
    QCOMPARE(cell("l22").text(), QString("X"));
    QVERIFY(!form_->boardLocked());
}

void MainWindowTest::chooseOpponent(int index)
{
    whenModalOpens([index](QWidget& dialog) {
        dialog.findChildren<QRadioButton*>().at(index)->click();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    menuItem("N6").trigger();
}

void MainWindowTest::twoPlayersAlternateWithoutDelayToTheEndOfAMatch()
{
    // A match to one won round, chosen in the options dialog.
    whenModalOpens([](QWidget& dialog) {
        dialog.findChild<QGroupBox*>("KolRounds")->findChildren<QRadioButton*>().at(2)->click();
        dialog.findChild<QLineEdit*>("kolR")->setText("1");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    menuItem("N5").trigger();
    chooseOpponent(2);
    QCOMPARE(score(), QString("Нолики 0 : 0 Крестики"));

    press(Qt::Key_5);
    QCOMPARE(cell("l22").text(), QString("O"));
    QVERIFY(!timer().isActive());
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    QCOMPARE(cell("l11").text(), QString("X"));
    press(Qt::Key_4);
    press(Qt::Key_9);
    testing_support::MessageAnswerer answerer;
    press(Qt::Key_6);  // noughts complete row 2
    QTRY_COMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.texts.at(0), QString("Выиграли нолики"));
    QCOMPARE(answerer.texts.at(1), QString("Матч окончен. Победили нолики.\nНолики 1 : 0 Крестики"));
    QCOMPARE(score(), QString("Нолики 0 : 0 Крестики"));
    QVERIFY(random_.exhausted() && random_.reseeds() == 0);
    press(Qt::Key_5);  // the crosses open the next round
    QCOMPARE(cell("l22").text(), QString("X"));
}

void MainWindowTest::perfectComputerAnswersAfterTheDelay()
{
    chooseOpponent(1);
    QCOMPARE(form_->game().options().opponent, game::Opponent::PerfectComputer);
    random_.add({{1, 1}, {1, 1}});  // any choice among equals
    press(Qt::Key_5);
    QVERIFY(form_->boardLocked());
    QVERIFY(timer().isActive());
    tick();
    int crosses = 0;
    for (const char* name : AllCells)
        crosses += cell(name).text() == "X" ? 1 : 0;
    QCOMPARE(crosses, 1);
    QVERIFY(!form_->boardLocked());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
