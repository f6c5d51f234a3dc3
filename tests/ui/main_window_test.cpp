// The real windows driven through real mouse and key events, headless.
#include "Application.h"
#include "ScriptedRandom.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

using testing_support::ScriptedRandom;

namespace {

constexpr std::array AllCells{"l11", "l12", "l13", "l21", "l22", "l23", "l31", "l32", "l33"};

// Runs `act` on the next modal window once its own event loop is running.
void whenModalOpens(std::function<void(QWidget&)> act, int triesLeft = 50)
{
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(*modal);
        else if (triesLeft > 0)
            whenModalOpens(std::move(act), triesLeft - 1);
    });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshStartShowsAnEmptyBoardAndZeroScore();
    void windowHasTheDesignedLayout();
    void clickShowsTheNoughtAndLocksTheBoardUntilTheTick();
    void pressAndReleaseOnDifferentPlacesIsNoClick();
    void winningLineIsRedWhileTheMessageIsOpen_data();
    void winningLineIsRedWhileTheMessageIsOpen();
    void lockedBoardLooksLikeAnUnlockedOne();
    void settingsOpensTheOptionsDialog_data();
    void settingsOpensTheOptionsDialog();
    void otherMenuItemsDoNothing();
    void optionsDoNotChangeTheGameNorStopTheReveal();

private:
    QLabel& cell(const char* name) const { return *form_->findChild<QLabel*>(name); }
    QWidget& panel() const { return *form_->findChild<QWidget*>("Panel1"); }
    QTimer& timer() const { return *form_->findChild<QTimer*>("Timer1"); }
    QString score() const { return form_->findChild<QLabel*>("count")->text(); }
    QAction& menuItem(const char* name) const { return *form_->findChild<QAction*>(name); }
    void tick() const { QMetaObject::invokeMethod(&timer(), "timeout"); }
    // The player wins column 1 with the computer's crosses kept off it.
    void playToColumnWin();

    ScriptedRandom random_;
    std::unique_ptr<TForm1> form_;
    TOptions* options_ = nullptr;
};

void MainWindowTest::initTestCase()
{
    ui::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void MainWindowTest::init()
{
    random_ = ScriptedRandom{};
    form_ = std::make_unique<TForm1>(random_);
    options_ = new TOptions(form_.get());
    form_->setOptions(options_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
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
    QVERIFY(panel().isEnabled());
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

    QStringList menu;
    for (const QAction* item : form_->menuBar()->actions())
        menu << item->text();
    QCOMPARE(menu, QStringList({"Игра", "Опции", "Справка"}));
    QCOMPARE(menuItem("N5").text(), QString("Настойки"));
}

void MainWindowTest::clickShowsTheNoughtAndLocksTheBoardUntilTheTick()
{
    random_.add({{2, 2}});

    QTest::mouseClick(&cell("l11"), Qt::LeftButton);

    QCOMPARE(cell("l11").text(), QString("O"));
    QCOMPARE(cell("l22").text(), QString());
    QVERIFY(!panel().isEnabled());
    QVERIFY(timer().isActive());

    QTest::mouseClick(&cell("l33"), Qt::LeftButton);  // lost while locked
    QCOMPARE(cell("l33").text(), QString());
    QCOMPARE(form_->state().Board(3, 3), game::CellEmpty);

    tick();

    QCOMPARE(cell("l22").text(), QString("X"));
    QVERIFY(panel().isEnabled());
    QVERIFY(!timer().isActive());

    QTest::mouseClick(&cell("l22"), Qt::LeftButton);  // occupied: nothing happens
    QVERIFY(panel().isEnabled());
    QVERIFY(!timer().isActive());
}

void MainWindowTest::pressAndReleaseOnDifferentPlacesIsNoClick()
{
    QTest::mousePress(&cell("l11"), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(&cell("l11"), Qt::LeftButton, {}, QPoint(120, 40));
    QTest::mouseClick(&cell("l12"), Qt::RightButton);

    QCOMPARE(form_->state().Board, game::BoardGrid{});
    QVERIFY(panel().isEnabled());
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
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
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
    QVERIFY(!panel().isEnabled());
    const QImage locked = panel().grab().toImage();

    panel().setEnabled(true);
    const QImage unlocked = panel().grab().toImage();

    QCOMPARE(locked, unlocked);
}

void MainWindowTest::settingsOpensTheOptionsDialog_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
    QTest::newRow("Отмена") << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "" << int(QDialog::Rejected);
}

void MainWindowTest::settingsOpensTheOptionsDialog()
{
    QFETCH(QString, closeWith);
    QFETCH(int, result);
    QString title;
    QPoint position;
    int checkedRadios = -1;
    whenModalOpens([&](QWidget& modal) {
        title = modal.windowTitle();
        position = modal.pos();
        checkedRadios = 0;
        for (const QRadioButton* radio : modal.findChildren<QRadioButton*>())
            checkedRadios += radio->isChecked() ? 1 : 0;
        if (closeWith.isEmpty())
            QTest::keyClick(&modal, Qt::Key_Escape);
        else
            QTest::mouseClick(modal.findChild<QPushButton*>(closeWith), Qt::LeftButton);
    });

    menuItem("N5").trigger();

    QCOMPARE(title, QString("Настройки игры"));
    QCOMPARE(position, QPoint(278, 235));
    QCOMPARE(checkedRadios, 0);
    QVERIFY(!options_->isVisible());
    QCOMPARE(options_->result(), result);
}

void MainWindowTest::otherMenuItemsDoNothing()
{
    QStringList opened;
    for (const char* name : {"N1", "N2", "N3", "N6", "N8"}) {
        whenModalOpens([&](QWidget& modal) {
            opened << name;
            modal.close();
        }, 0);
        menuItem(name).trigger();
        QCoreApplication::processEvents();
    }
    QCOMPARE(opened, QStringList{});
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->state().Board, game::BoardGrid{});
}

void MainWindowTest::optionsDoNotChangeTheGameNorStopTheReveal()
{
    random_.add({{2, 2}});
    QTest::mouseClick(&cell("l11"), Qt::LeftButton);
    whenModalOpens([&](QWidget& modal) {
        modal.findChild<QGroupBox*>("GroupXO")->findChildren<QRadioButton*>().at(0)->click();
        tick();  // the reveal falls due while the dialog is open
        QTest::mouseClick(modal.findChild<QPushButton*>("OK"), Qt::LeftButton);
    });

    menuItem("N5").trigger();

    QCOMPARE(cell("l22").text(), QString("X"));
    QVERIFY(panel().isEnabled());
    random_.add({{1, 3}});
    QTest::mouseClick(&cell("l12"), Qt::LeftButton);
    QCOMPARE(cell("l12").text(), QString("O"));
    QCOMPARE(form_->state().Board(1, 3), game::CellComputer);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
