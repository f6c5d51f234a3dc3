// The kept files through the window: settings and records surviving a
// restart, the records box showing what the database holds (other copies'
// rounds included), the database opened only when first needed, and what
// the player is told. The stores themselves are tested without a window in
// tests/store. Every file lives in a temporary folder.
#include "Application.h"
#include "KeptFiles.h"
#include "Language.h"
#include "MainWindow.h"
#include "Modal.h"
#include "ScriptedRandom.h"
#include "Stores.h"
#include "Wording.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testing_support::buttonCaptioned;
using testing_support::MessageAnswerer;
using testing_support::native;
using testing_support::readFile;
using testing_support::ScriptedRandom;
using testing_support::whenModalOpens;
using testing_support::writeFile;

namespace {

// One round the player wins in the window: O at squares 11, 21, 31 while
// the computer's draws land elsewhere.
void winARound(MainWindow& window, ScriptedRandom& random)
{
    const auto reveal = [&] {
        QMetaObject::invokeMethod(window.findChild<QTimer*>("revealTimer"), "timeout");
    };
    random.add({{2, 2}});
    QTest::mouseClick(window.findChild<QWidget*>("square11"), Qt::LeftButton);
    reveal();
    for (int i = 0; i < 11; ++i)
        random.add({{1, 3}});
    QTest::mouseClick(window.findChild<QWidget*>("square21"), Qt::LeftButton);
    reveal();
    random.add({{2, 2}});
    QTest::mouseClick(window.findChild<QWidget*>("square31"), Qt::LeftButton);
    reveal();
    window.findChild<QAction*>("newMatch")->trigger();
}

// A round won with every message answered meanwhile.
void winAnswered(MainWindow& window, ScriptedRandom& random)
{
    MessageAnswerer answerer;
    winARound(window, random);
}

// What the records box shows as it opens; closed again with Escape.
QString recordsShown(MainWindow& window)
{
    QString shown;
    whenModalOpens([&](QWidget& box) {
        shown = qobject_cast<QMessageBox*>(&box)->text();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    window.findChild<QAction*>("records")->trigger();
    return shown;
}

// Two copies of the game on one home: two windows, each with its own
// records store and draws, sharing the settings file and the database.
struct TwoWindows {
    TwoWindows(const QString& settingsPath, const QString& recordsPath)
        : settings(settingsPath), firstRecords(recordsPath), secondRecords(recordsPath),
          first(firstRandom, &settings, &firstRecords), second(secondRandom, &settings, &secondRecords)
    {
        first.show();
        second.show();
    }

    store::SettingsStore settings;
    store::RecordsStore firstRecords;
    store::RecordsStore secondRecords;
    ScriptedRandom firstRandom;
    ScriptedRandom secondRandom;
    MainWindow first;
    MainWindow second;
};

const game::Records OneWin{1, 1, 0, 0, 1, 1, 0, 0};

}  // namespace

class StoresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settingsAndRecordsSurviveARestart();
    void theDatabaseIsOpenedOnlyWhenFirstNeeded();
    void theWindowTellsOfADamagedFileOnceItIsShown();
    void anUnwritableFolderIsReportedOnceAndPlayGoesOn();
    void theRecordsBoxShowsTheRoundsOfBothWindows();
    void aResetInOneWindowEmptiesTheRecordsOfBoth();

private:
    QString settingsPath() const { return dir_->filePath("config/veltiro.conf"); }
    QString recordsPath() const { return dir_->filePath("data/records.sqlite"); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void StoresTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ui::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    ui::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void StoresTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void StoresTest::settingsAndRecordsSurviveARestart()
{
    const game::Options chosen{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::Lead, 3};
    {
        store::SettingsStore settings(settingsPath());
        store::RecordsStore records(recordsPath());
        ScriptedRandom random;
        MainWindow mainWindow(random, &settings, &records);
        winAnswered(mainWindow, random);
        QVERIFY(settings.save(chosen));
    }
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    MainWindow mainWindow(random, &settings, &records);
    QCOMPARE(mainWindow.game().options(), chosen);
    QCOMPARE(mainWindow.findChild<QLabel*>("scoreLine")->text(), QString("Вы 0 : 0 Компьютер"));
    QCOMPARE(recordsShown(mainWindow), Wording::records(OneWin));
    QCOMPARE(settings.take(), QStringList());
    QCOMPARE(records.take(), QStringList());
}

// Start-up opens no database: it is made with the first round.
void StoresTest::theDatabaseIsOpenedOnlyWhenFirstNeeded()
{
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    MainWindow mainWindow(random, &settings, &records);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QVERIFY(!QFileInfo::exists(QFileInfo(recordsPath()).absolutePath()));
    winAnswered(mainWindow, random);
    QCOMPARE(store::RecordsStore::read(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
}

// Problems found at start are told once the window is there, once. A
// damaged database is found (and told) when it is first needed.
void StoresTest::theWindowTellsOfADamagedFileOnceItIsShown()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(settingsPath(), "[General]\nside=Z\n");
    writeFile(recordsPath(), QByteArray(3000, 'z'));
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    MessageAnswerer answerer;
    MainWindow mainWindow(random, &settings, &records);
    mainWindow.show();
    QVERIFY(QTest::qWaitFor([&] { return answerer.texts.size() >= 1; }));
    QTest::qWait(20);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().startsWith("Файл настроек"), qPrintable(answerer.texts.first()));

    winARound(mainWindow, random);
    QCOMPARE(answerer.texts.filter("Выиграли").size(), 1);
    QCOMPARE(answerer.texts.filter("База рекордов").size(), 1);
    QCOMPARE(answerer.texts.size(), 3);
    QCOMPARE(store::RecordsStore::read(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
}

void StoresTest::anUnwritableFolderIsReportedOnceAndPlayGoesOn()
{
    // A folder that cannot be created, even by root: its parent is a file.
    writeFile(dir_->filePath("blocked"), "a file, not a folder");
    store::SettingsStore settings(dir_->filePath("blocked/veltiro.conf"));
    store::RecordsStore records(dir_->filePath("blocked/records.sqlite"));
    ScriptedRandom random;
    auto answerer = std::make_unique<MessageAnswerer>();
    MainWindow mainWindow(random, &settings, &records);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    for (int round = 0; round < 3; ++round)
        winARound(mainWindow, random);
    const QStringList told = answerer->texts;
    answerer.reset();
    QCOMPARE(told.filter("Выиграли").size(), 3);
    QCOMPARE(told.filter("Не удалось сохранить рекорды").size(), 1);
    QCOMPARE(told.filter(QString("не удаётся создать папку «%1»").arg(native(dir_->filePath("blocked")))).size(), 1);
    // The rounds are kept in memory: the records box shows them.
    const game::Records threeWins{3, 3, 0, 0, 3, 3, 0, 0};
    QCOMPARE(recordsShown(mainWindow), Wording::records(threeWins));
    QVERIFY(!settings.save(game::Options{game::Mark::Cross, game::Opponent::Computer, game::MatchRule::Endless, 0}));
    QVERIFY(!settings.save(game::Options{}));
    QCOMPARE(settings.take().size(), 1);
}

// The records box opened in one window shows the rounds the other window
// played since, without a round played here, and each window's box shows
// the rounds of both.
void StoresTest::theRecordsBoxShowsTheRoundsOfBothWindows()
{
    TwoWindows two(settingsPath(), recordsPath());
    winAnswered(two.first, two.firstRandom);
    QCOMPARE(recordsShown(two.second), Wording::records(OneWin));
    winAnswered(two.second, two.secondRandom);
    winAnswered(two.first, two.firstRandom);
    const game::Records three{3, 3, 0, 0, 3, 3, 0, 0};
    QCOMPARE(recordsShown(two.first), Wording::records(three));
    QCOMPARE(recordsShown(two.second), Wording::records(three));
    QCOMPARE(two.firstRecords.take() + two.secondRecords.take(), QStringList());
}

// The player resets the records in one window after the other window added
// to them: the database is emptied in one transaction, and the other window
// adds only its rounds since.
void StoresTest::aResetInOneWindowEmptiesTheRecordsOfBoth()
{
    TwoWindows two(settingsPath(), recordsPath());
    winAnswered(two.first, two.firstRandom);
    whenModalOpens([](QWidget& box) {
        whenModalOpens([](QWidget& question) {
            QTest::mouseClick(buttonCaptioned(question, "Сбросить"), Qt::LeftButton);
        });
        QTest::mouseClick(buttonCaptioned(box, "Сбросить"), Qt::LeftButton);
    });
    two.second.findChild<QAction*>("records")->trigger();
    QCOMPARE(store::RecordsStore::read(recordsPath(), {}).records, std::optional<game::Records>(game::Records{}));
    QCOMPARE(recordsShown(two.first), Wording::records({}));

    winAnswered(two.first, two.firstRandom);
    QCOMPARE(store::RecordsStore::read(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
    QCOMPARE(recordsShown(two.second), Wording::records(OneWin));
    QCOMPARE(two.firstRecords.take() + two.secondRecords.take(), QStringList());
}

QTEST_MAIN(StoresTest)
#include "stores_test.moc"
