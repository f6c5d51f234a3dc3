// The state of play at a glance, through the real main window, headless,
// reading only what it shows: the status line under the score in every
// state, the computer's last mark standing out until the player's next, a
// won round's message clear of the winning line and the score, and the
// status line hidden («Опции → Строка состояния»), kept in the settings file,
// leaving the window as designed. Run also at scale 2 and right to left
// (tests/CMakeLists.txt).
#include "Application.h"
#include "Language.h"
#include "Look.h"
#include "ScriptedRandom.h"
#include "SettingsStore.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <optional>

using testing_support::ScriptedRandom;
using testing_support::answerMessages;
using testing_support::openMessage;
using testing_support::pixelsOf;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class StatusLineTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saysTheStateOfPlay_data();
    void saysTheStateOfPlay();
    void aDrawIsSeenWhileTheBoardIsClearedAtOnce();
    void aWonRoundIsSeenAndItsMessageHidesNeitherLineNorScore_data();
    void aWonRoundIsSeenAndItsMessageHidesNeitherLineNorScore();
    void aMatchsEndIsSaidWhileItsMessageIsOpen();
    void theComputersLastMarkStandsOutUntilThePlayersNext();
    void aScreenReadersStatusBarHoldsTheScoreThenTheLine();
    void hiddenTheWindowIsAsDesignedAndTheChoiceIsKept();
    void anUnknownKeptValueIsToldAndTheLineShown();

private:
    // Makes the window anew in `language`, with the settings file holding
    // `settings` (none: the file as it is), and waits until it is active.
    void remake(const QString& language, const std::optional<QByteArray>& settings = std::nullopt,
                bool waitUntilActive = true);
    QString settingsPath() const { return dir_->filePath("veltiro.conf"); }
    // The person to move follows the hint until the round ends (the board
    // empties); the computer's marks are revealed at once.
    void playHintsToTheRoundsEnd();

    QTemporaryDir* dir_ = nullptr;
    std::unique_ptr<QTemporaryDir> ownDir_;
    ScriptedRandom random_;
    std::unique_ptr<store::SettingsStore> settings_;
};

void StatusLineTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void StatusLineTest::init()
{
    ownDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ownDir_->isValid());
    dir_ = ownDir_.get();
    remake(QStringLiteral("ru"));
}

void StatusLineTest::cleanup()
{
    stop();
    settings_.reset();
    ownDir_.reset();
}

void StatusLineTest::remake(const QString& language, const std::optional<QByteArray>& settings,
                            bool waitUntilActive)
{
    stop();
    if (settings) {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(*settings);
    }
    words::installTranslations(language);
    random_ = ScriptedRandom{};
    settings_ = std::make_unique<store::SettingsStore>(settingsPath());
    if (waitUntilActive) {
        start(random_, settings_.get());
        return;
    }
    makeGame(random_, settings_.get());
    window().show();
}

void StatusLineTest::playHintsToTheRoundsEnd()
{
    const auto boardIsEmpty = [this] {
        for (const game::Square at : game::AllSquares)
            if (!square(at).text().isEmpty())
                return false;
        return true;
    };
    bool begun = !boardIsEmpty();
    for (int marks = 0; marks < 9; ++marks) {
        if (timer().isActive()) {
            tick();
            if (begun && boardIsEmpty())
                return;  // the computer's mark ended it
            begun = true;
        }
        press(Qt::Key_H, Qt::ControlModifier);
        std::optional<game::Square> hinted;
        for (const game::Square at : game::AllSquares)
            if (square(at).hint() != game::Mark::None)
                hinted = at;
        QVERIFY(hinted);
        QTest::mouseClick(&square(*hinted), Qt::LeftButton);
        if (boardIsEmpty())
            return;  // the player's mark ended it
        begun = true;
    }
    QFAIL("the round did not end");
}

void StatusLineTest::saysTheStateOfPlay_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("play");  // what happens first
    QTest::addColumn<QString>("shown");
    const QByteArray none;
    QTest::newRow("start") << "ru" << none << "" << "Ваш ход";
    QTest::newRow("the computer's mark on its way") << "ru" << none << "11" << "Ходит компьютер";
    QTest::newRow("a click while it is on its way") << "ru" << none << "11 33" << "Подождите: ходит компьютер";
    QTest::newRow("the computer's mark shown") << "ru" << none << "11 tick" << "Ваш ход";
    QTest::newRow("an occupied square") << "ru" << none << "11 tick 22" << "Клетка занята. Ваш ход";
    QTest::newRow("a refusal gives way to the next input")
        << "ru" << none << "11 33 tick" << "Ваш ход";
    QTest::newRow("two players") << "ru" << QByteArray("opponent=two-players\n") << "" << "Ходят нолики";
    QTest::newRow("two players, crosses next")
        << "ru" << QByteArray("opponent=two-players\n") << "11" << "Ходят крестики";
    QTest::newRow("two players, an occupied square")
        << "ru" << QByteArray("opponent=two-players\n") << "11 11" << "Клетка занята. Ходят крестики";
    QTest::newRow("a match of rounds")
        << "ru" << QByteArray("match=total\nrounds=3\n") << "" << "Ваш ход\nРаунд 1 из 3";
    QTest::newRow("first to win") << "ru" << QByteArray("match=first-to\nrounds=5\n") << ""
                                  << "Ваш ход\nРаунд 1, до 5 побед";
    QTest::newRow("until a lead") << "ru" << QByteArray("match=lead\nrounds=2\n") << "11"
                                  << "Ходит компьютер\nРаунд 1, до отрыва в 2 раунда";
    QTest::newRow("a hint") << "ru" << none << "11 tick hint" << "Ваш ход\nРаунд не войдёт в рекорды";
    QTest::newRow("an undo, in a match") << "ru" << QByteArray("match=total\nrounds=1\n") << "11 tick undo"
                                         << "Ваш ход\nРаунд 1 из 1. Раунд не войдёт в рекорды";
    QTest::newRow("two players, a hint") << "ru" << QByteArray("opponent=two-players\n") << "hint"
                                         << "Ходят нолики";
    QTest::newRow("the board read out")
        << "ru" << none << "11 ctrl+b"
        << "Ряд 1: нолик, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ряд 3: пусто, пусто, пусто. "
           "Ходит компьютер";
    QTest::newRow("the board read out, then the mark shown") << "ru" << none << "11 ctrl+b tick" << "Ваш ход";
    QTest::newRow("a new match") << "ru" << none << "11 new" << "Ваш ход";
    QTest::newRow("en, start") << "en" << none << "" << "Your move";
    QTest::newRow("en, on its way, clicked") << "en" << none << "11 33" << "Wait: the computer is moving";
    QTest::newRow("en, occupied") << "en" << none << "11 tick 11" << "That square is taken. Your move";
    QTest::newRow("en, two players") << "en" << QByteArray("opponent=two-players\n") << "11"
                                     << "Crosses to move";
    QTest::newRow("en, first to win, a hint") << "en" << QByteArray("match=first-to\nrounds=1\n") << "hint"
                                              << "Your move\nRound 1, first to 1 win. "
                                                 "This round won’t count in the records";
    QTest::newRow("en, until a lead") << "en" << QByteArray("match=lead\nrounds=3\n") << ""
                                      << "Your move\nRound 1, until one side leads by 3 rounds";
}

void StatusLineTest::saysTheStateOfPlay()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, settings);
    QFETCH(QString, play);
    QFETCH(QString, shown);
    remake(language, settings.isEmpty() ? std::nullopt : std::optional("[General]\n" + settings));
    for (int i = 0; i < 10; ++i)
        random_.add({{2, 2}});  // the computer takes the centre when it can
    for (const QString& step : play.split(' ', Qt::SkipEmptyParts)) {
        if (step == "tick")
            tick();
        else if (step == "hint")
            press(Qt::Key_H, Qt::ControlModifier);
        else if (step == "undo")
            press(Qt::Key_Z, Qt::ControlModifier);
        else if (step == "new")
            press(Qt::Key_N, Qt::ControlModifier);
        else if (step == "ctrl+b")
            press(Qt::Key_B, Qt::ControlModifier);
        else
            QTest::mouseClick(&squareNamed(qPrintable("square" + step)), Qt::LeftButton);
    }
    QCOMPARE(statusLine().text(), shown);
    QVERIFY(statusLine().isVisible());
    // Every line of it on screen, none cut: the line is as tall as its text.
    QVERIFY(statusLine().height() >= statusLine().heightForWidth(statusLine().width()));
    const QRect onClient(statusLine().mapTo(window().centralWidget(), QPoint()), statusLine().size());
    QVERIFY(window().centralWidget()->rect().contains(onClient));
}

void StatusLineTest::aDrawIsSeenWhileTheBoardIsClearedAtOnce()
{
    // The unbeatable computer, and a player who follows the hints: every
    // round is drawn.
    remake(QStringLiteral("ru"), QByteArray("[General]\nopponent=perfect\n"));
    for (int i = 0; i < 20; ++i)
        random_.add({{1, 1}});  // the first of equally good squares
    playHintsToTheRoundsEnd();  // the player's nought fills the board
    for (const game::Square at : game::AllSquares)
        QCOMPARE(square(at).text(), QString());  // cleared at once, as designed
    QCOMPARE(statusLine().text(), QString("Ничья. Ходит компьютер"));
    QVERIFY(timer().isActive());

    tick();  // the computer opens the next round: the draw gives way
    QCOMPARE(statusLine().text(), QString("Ваш ход"));
    playHintsToTheRoundsEnd();  // the computer's cross fills the board
    for (const game::Square at : game::AllSquares)
        QCOMPARE(square(at).text(), QString());
    QCOMPARE(statusLine().text(), QString("Ничья. Ваш ход"));
    QVERIFY(!timer().isActive());
}

void StatusLineTest::aWonRoundIsSeenAndItsMessageHidesNeitherLineNorScore_data()
{
    QTest::addColumn<bool>("low");  // the window near the bottom of the screen
    QTest::newRow("window centred") << false;
    QTest::newRow("window near the screen's bottom") << true;
}

void StatusLineTest::aWonRoundIsSeenAndItsMessageHidesNeitherLineNorScore()
{
    QFETCH(bool, low);
    const QRect screen = window().screen()->availableGeometry();
    if (low) {
        for (int i = 0; i < 2; ++i) {  // the window centres itself once, when it first learns its frame
            window().move(window().x(), screen.bottom() + 1 - window().frameGeometry().height());
            QCoreApplication::processEvents();
        }
    }
    // O top left, X centre, O middle left, X top right; O bottom left wins
    // column 1, and the computer opens the next round at the centre.
    random_.add({{2, 2}});
    click("square11");
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});  // turned down ten times, then taken
    click("square21");
    tick();
    random_.add({{2, 2}});

    click("square31");
    QMessageBox* box = openMessage();
    QVERIFY(box);
    QStringList problems;
    const QString whileOpen = statusLine().text();
    const QRect frame = box->frameGeometry();
    const auto onScreen = [](const QWidget& widget, int height) {
        return QRect(widget.mapToGlobal(QPoint()), QSize(widget.width(), height));
    };
    const QRect scoreText = onScreen(*window().findChild<QLabel*>("scoreLine"), 25);
    const QRect board = onScreen(boardView(), boardView().height());
    // Clear of the line and the score where the screen has room for
    // that, below the score or above the board.
    const bool roomBelow = screen.bottom() - scoreText.bottom() > frame.height();
    const bool roomAbove = board.top() - screen.top() > frame.height();
    for (const char* name : {"square11", "square21", "square31"})
        if ((roomBelow || roomAbove) &&
            frame.intersects(onScreen(squareNamed(name), squareNamed(name).height())))
            problems << QStringLiteral("the box covers %1").arg(name);
    if ((roomBelow || roomAbove) && (frame.intersects(scoreText) || frame.intersects(board)))
        problems << "the box covers the board or the score";
    if (roomBelow && frame.top() < scoreText.bottom())
        problems << "the box is not below the score";
    if (!roomBelow && roomAbove && frame.bottom() > board.top())
        problems << "the box is not above the board";
    const int off = frame.center().x() - window().frameGeometry().center().x();
    if (std::abs(off) > 1)
        problems << QStringLiteral("the box is %1 px off the window's centre").arg(off);
    if (!screen.contains(frame))
        problems << "the box is off the screen";
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QCOMPARE(whileOpen, QString("Выиграли нолики"));
    // The board is cleared as designed; the line says how the round ended
    // until the next mark.
    QCOMPARE(statusLine().text(), QString("Выиграли нолики. Ходит компьютер"));
    tick();
    QCOMPARE(statusLine().text(), QString("Ваш ход"));
}

void StatusLineTest::aMatchsEndIsSaidWhileItsMessageIsOpen()
{
    remake(QStringLiteral("ru"), QByteArray("[General]\nmatch=first-to\nrounds=1\n"));
    random_.add({{2, 2}});
    click("square11");
    tick();
    for (int i = 0; i < 11; ++i)
        random_.add({{1, 3}});  // turned down ten times, then taken
    click("square21");
    tick();
    random_.add({{2, 2}});  // the computer opens the next match
    QStringList whileOpen;
    click("square31");  // the noughts win column 1, and the match
    for (int box = 0; box < 2 && openMessage(); ++box) {  // the round's, then the match's
        whileOpen << statusLine().text();
        QTest::keyClick(openMessage(), Qt::Key_Return);
    }
    QCOMPARE(whileOpen, QStringList({"Выиграли нолики\nРаунд 1, до 1 победы", "Выиграли нолики\nМатч окончен"}));
    QCOMPARE(statusLine().text(), QString("Ходит компьютер\nРаунд 1, до 1 победы"));
}

void StatusLineTest::theComputersLastMarkStandsOutUntilThePlayersNext()
{
    const auto accent = [this](const char* name) {
        return pixelsOf(squareNamed(name).grab().toImage(), look::LastMarkFill);
    };
    random_.add({{2, 2}});
    click("square11");
    QCOMPARE(accent("square22"), 0);  // not before it is shown
    tick();
    const QImage marked = squareNamed("square22").grab().toImage();
    QVERIFY(accent("square22") > marked.width() * marked.height() / 2);  // a fill, not a dot
    QCOMPARE(pixelsOf(marked, look::HintFill), 0);
    QCOMPARE(pixelsOf(marked, look::FocusFrame), 0);
    QCOMPARE(accent("square11"), 0);  // the player's own mark stays plain
    QCOMPARE(squareNamed("square22").text(), QString("X"));

    // The player's next mark takes it away; the computer's next answer has it.
    random_.add({{1, 2}});  // blocks row 1
    click("square13");
    QCOMPARE(accent("square22"), 0);
    tick();
    QCOMPARE(accent("square22"), 0);
    QVERIFY(accent("square12") > 0);
    // An undo takes the marked cross back, and the accent with it.
    press(Qt::Key_Z, Qt::ControlModifier);
    for (const game::Square at : game::AllSquares)
        QCOMPARE(pixelsOf(square(at).grab().toImage(), look::LastMarkFill), 0);
}

void StatusLineTest::aScreenReadersStatusBarHoldsTheScoreThenTheLine()
{
    // What a screen reader's status-bar command finds: the window's status
    // bar, named by the score and then the line's words, with no items of
    // its own (so that nothing is read twice); the score alone while the
    // line is hidden.
    const auto statusBar = [this]() -> QAccessibleInterface* {
        QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&window())};
        while (!open.isEmpty()) {
            QAccessibleInterface* at = open.takeFirst();
            if (at->role() == QAccessible::StatusBar)
                return at;
            for (int i = 0; i < at->childCount(); ++i)
                open << at->child(i);
        }
        return nullptr;
    };
    QAccessibleInterface* bar = statusBar();
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QString("Вы 0 : 0 Компьютер. Ваш ход"));
    QCOMPARE(bar->childCount(), 0);
    random_.add({{2, 2}});
    click("square11");
    QCOMPARE(bar->text(QAccessible::Name), QString("Вы 0 : 0 Компьютер. Ходит компьютер"));

    menuItem("statusLine").trigger();
    QCOMPARE(bar->text(QAccessible::Name), QString("Вы 0 : 0 Компьютер"));
}

void StatusLineTest::hiddenTheWindowIsAsDesignedAndTheChoiceIsKept()
{
    // A file with a comment and a key of another version: both stay.
    const QByteArray kept = "; my own note\n[General]\nside=O\ncolours=dark\n";
    remake(QStringLiteral("ru"), kept);
    QAction& item = menuItem("statusLine");
    QVERIFY(item.isCheckable() && item.isChecked());
    QCOMPARE(item.text().remove('&'), QString("Строка состояния"));
    QVERIFY(statusLine().isVisible());
    QVERIFY(window().centralWidget()->height() > 321);

    item.trigger();
    QVERIFY(!item.isChecked());
    QVERIFY(!statusLine().isVisible());
    QCOMPARE(window().centralWidget()->size(), QSize(288, 321));
    QCOMPARE(window().findChild<QLabel*>("scoreLine")->geometry(), QRect(8, 296, 273, 25));
    QCOMPARE(contentOf(settingsPath()),
             QByteArray("; my own note\n[General]\nstatus-line=hidden\nside=O\ncolours=dark\n"));
    QVERIFY(QTest::qWaitFor([&] { return window().size() == window().minimumSizeHint(); }));
    const QImage toggled = window().centralWidget()->grab().toImage();
    QCOMPARE(pixelsOf(toggled, look::MoneyGreen), 0);  // nothing of the line is left

    // Started with it hidden, the window looks the same, pixel for pixel.
    remake(QStringLiteral("ru"));
    QVERIFY(!menuItem("statusLine").isChecked());
    QVERIFY(!statusLine().isVisible());
    QCOMPARE(window().centralWidget()->size(), QSize(288, 321));
    QCOMPARE(window().centralWidget()->grab().toImage(), toggled);

    menuItem("statusLine").trigger();
    QVERIFY(statusLine().isVisible());
    QCOMPARE(statusLine().text(), QString("Ваш ход"));
    QCOMPARE(contentOf(settingsPath()),
             QByteArray("; my own note\n[General]\nstatus-line=shown\nside=O\ncolours=dark\n"));
}

void StatusLineTest::anUnknownKeptValueIsToldAndTheLineShown()
{
    const QByteArray kept = "[General]\nstatus-line=sometimes\n";
    remake(QStringLiteral("ru"), kept, false);  // the message comes first
    QVERIFY(QTest::qWaitFor([&] { return openMessage() != nullptr; }));
    QCOMPARE(answerMessages(),
             QStringList(QStringLiteral("В файле настроек «%1» значение «sometimes» у «status-line» игре "
                                        "неизвестно, поэтому строка состояния показана.")
                             .arg(QDir::toNativeSeparators(settingsPath()))));
    QVERIFY(statusLine().isVisible());
    QVERIFY(menuItem("statusLine").isChecked());
    QCOMPARE(contentOf(settingsPath()), kept);  // left as it is until the player chooses
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
