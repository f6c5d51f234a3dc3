// The kept files through the window: settings and records surviving a
// restart, the records box showing what the database holds (other copies'
// rounds included), the database opened only when first needed, and what
// the player is told. The stores themselves are tested without a window in
// tests/store. Every file lives in a temporary folder.
#include "Application.h"
#include "KeptFiles.h"
#include "Language.h"
#include "ScriptedRandom.h"
#include "Stores.h"
#include "WindowDriver.h"
#include "Wording.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testing_support::answerMessages;
using testing_support::buttonCaptioned;
using testing_support::native;
using testing_support::openMessage;
using testing_support::readFile;
using testing_support::ScriptedRandom;
using testing_support::writeFile;

namespace {

// One round the player wins in the window: O at squares 11, 21, 31 while
// the computer's draws land elsewhere. Returns the messages answered.
QStringList winARound(MainWindow& window, ScriptedRandom& random)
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
    const QStringList told = answerMessages();
    reveal();
    window.findChild<QAction*>("newMatch")->trigger();
    return told;
}

// Two copies of the game on one home: two windows, each with its own
// records store and draws, sharing the settings file and the database.
struct TwoWindows {
    TwoWindows(const QString& settingsPath, const QString& recordsPath)
        : settings(settingsPath), firstRecords(recordsPath), secondRecords(recordsPath),
          first(firstRandom, &settings, &firstRecords), second(secondRandom, &settings, &secondRecords)
    {
        first.window().show();
        second.window().show();
    }

    store::SettingsStore settings;
    store::RecordsStore firstRecords;
    store::RecordsStore secondRecords;
    ScriptedRandom firstRandom;
    ScriptedRandom secondRandom;
    app::Play first;
    app::Play second;
};

const game::Records OneWin{1, 1, 0, 0, 1, 1, 0, 0};

}  // namespace

class StoresTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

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
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void StoresTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void StoresTest::cleanup()
{
    stop();
}

void StoresTest::settingsAndRecordsSurviveARestart()
{
    const game::Options chosen{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::Lead, 3};
    {
        store::SettingsStore settings(settingsPath());
        store::RecordsStore records(recordsPath());
        ScriptedRandom random;
        start(random, &settings, &records);
        winARound(window(), random);
        QVERIFY(settings.save(chosen));
        stop();
    }
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    start(random, &settings, &records);
    // What the window shows: the options in its dialogs, the records in their box.
    QWidget& options = openFrom("settings");
    QVERIFY(testing_support::radio(options, "sideGroup", 0).isChecked());  // the crosses
    QVERIFY(testing_support::radio(options, "ruleGroup", 1).isChecked());  // until one leads by
    QCOMPARE(testing_support::roundsField(options).text(), QString("3"));
    QTest::keyClick(&options, Qt::Key_Escape);
    QWidget& players = openFrom("players");
    QVERIFY(testing_support::radio(players, nullptr, 1).isChecked());  // the unbeatable computer
    QTest::keyClick(&players, Qt::Key_Escape);
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    QCOMPARE(recordsShown(), Wording::records(OneWin));
    stop();
    QCOMPARE(settings.take(), QStringList());
    QCOMPARE(records.take(), QStringList());
}

// Start-up opens no database: it is made with the first round.
void StoresTest::theDatabaseIsOpenedOnlyWhenFirstNeeded()
{
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    start(random, &settings, &records);
    QVERIFY(!QFileInfo::exists(QFileInfo(recordsPath()).absolutePath()));
    winARound(window(), random);
    QCOMPARE(store::RecordsStore::readOnly(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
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
    makeGame(random, &settings, &records);
    window().show();
    QVERIFY(QTest::qWaitFor([&] { return openMessage() != nullptr; }));
    QStringList told = answerMessages();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith("Файл настроек"), qPrintable(told.first()));

    told = winARound(window(), random);
    QCOMPARE(told.filter("Выиграли").size(), 1);
    QCOMPARE(told.filter("База рекордов").size(), 1);
    QCOMPARE(told.size(), 2);
    QCOMPARE(store::RecordsStore::readOnly(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
}

void StoresTest::anUnwritableFolderIsReportedOnceAndPlayGoesOn()
{
    // A folder that cannot be created, even by root: its parent is a file.
    writeFile(dir_->filePath("blocked"), "a file, not a folder");
    store::SettingsStore settings(dir_->filePath("blocked/veltiro.conf"));
    store::RecordsStore records(dir_->filePath("blocked/records.sqlite"));
    ScriptedRandom random;
    start(random, &settings, &records);

    QStringList told;
    for (int round = 0; round < 3; ++round)
        told << winARound(window(), random);
    QCOMPARE(told.filter("Выиграли").size(), 3);
    QCOMPARE(told.filter("Не удалось сохранить рекорды").size(), 1);
    QCOMPARE(told.filter(QString("не удаётся создать папку «%1»").arg(native(dir_->filePath("blocked")))).size(), 1);
    // The rounds are kept in memory: the records box shows them.
    const game::Records threeWins{3, 3, 0, 0, 3, 3, 0, 0};
    QCOMPARE(recordsShown(), Wording::records(threeWins));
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
    winARound(two.first.window(), two.firstRandom);
    QCOMPARE(testing_support::recordsShown(two.second.window()), Wording::records(OneWin));
    winARound(two.second.window(), two.secondRandom);
    winARound(two.first.window(), two.firstRandom);
    const game::Records three{3, 3, 0, 0, 3, 3, 0, 0};
    QCOMPARE(testing_support::recordsShown(two.first.window()), Wording::records(three));
    QCOMPARE(testing_support::recordsShown(two.second.window()), Wording::records(three));
    QCOMPARE(two.firstRecords.take() + two.secondRecords.take(), QStringList());
}

// The player resets the records in one window after the other window added
// to them: the database is emptied in one transaction, and the other window
// adds only its rounds since.
void StoresTest::aResetInOneWindowEmptiesTheRecordsOfBoth()
{
    TwoWindows two(settingsPath(), recordsPath());
    winARound(two.first.window(), two.firstRandom);
    two.second.window().findChild<QAction*>("records")->trigger();
    QMessageBox* box = openMessage();
    QVERIFY(box);
    QTest::mouseClick(buttonCaptioned(*box, "Сбросить"), Qt::LeftButton);
    QMessageBox* question = openMessage();
    QVERIFY(question && question != box);
    QTest::mouseClick(buttonCaptioned(*question, "Сбросить"), Qt::LeftButton);
    QCOMPARE(store::RecordsStore::readOnly(recordsPath(), {}).records, std::optional<game::Records>(game::Records{}));
    QCOMPARE(testing_support::recordsShown(two.first.window()), Wording::records({}));

    winARound(two.first.window(), two.firstRandom);
    QCOMPARE(store::RecordsStore::readOnly(recordsPath(), {}).records, std::optional<game::Records>(OneWin));
    QCOMPARE(testing_support::recordsShown(two.second.window()), Wording::records(OneWin));
    QCOMPARE(two.firstRecords.take() + two.secondRecords.take(), QStringList());
}

QTEST_MAIN(StoresTest)
#include "stores_test.moc"
