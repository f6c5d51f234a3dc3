// Settings and records kept between runs, and what happens to damaged or
// unwritable files. Every file lives in a temporary folder.
#include "Application.h"
#include "Language.h"
#include "Modal.h"
#include "ScriptedRandom.h"
#include "Stores.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testing_support::MessageAnswerer;
using testing_support::ScriptedRandom;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files set aside beside `path`.
QStringList setAside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files);
}

}  // namespace

class StoresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void standardPlacesAreNamedInPlainAscii();
    void settingsAndRecordsSurviveARestart();
    void damagedSettingsAreSetAsideAndReportedOnce_data();
    void damagedSettingsAreSetAsideAndReportedOnce();
    void damagedRecordsAreSetAsideAndReportedOnce_data();
    void damagedRecordsAreSetAsideAndReportedOnce();
    void theWindowTellsOfADamagedFileOnceItIsShown();
    void anUnwritableFolderIsReportedOnceAndPlayGoesOn();
    void twoCopiesWritingInTurnLeaveAWholeFile();

private:
    QString settingsPath() const { return dir_->filePath("config/veltiro.conf"); }
    QString recordsPath() const { return dir_->filePath("data/records.json"); }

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
    QDir(dir_->path()).mkpath("config");
    QDir(dir_->path()).mkpath("data");
}

void StoresTest::standardPlacesAreNamedInPlainAscii()
{
    const QString settings = ui::SettingsStore::standardPath();
    const QString records = ui::RecordsStore::standardPath();
    QVERIFY2(settings.endsWith("/veltiro/veltiro.conf"), qPrintable(settings));
    QVERIFY2(records.endsWith("/veltiro/veltiro/records.json"), qPrintable(records));
    QVERIFY(records.contains("qttest"));  // test mode: never the player's own files
    for (const QString& path : {settings, records})
        for (const QChar c : path)
            QVERIFY(c.unicode() < 128);
}

void StoresTest::settingsAndRecordsSurviveARestart()
{
    const game::Options chosen{game::Mark::Cross, game::Opponent::PerfectComputer,
                               game::MatchRule::Lead, 3};
    game::Records played;
    {
        ui::SettingsStore settings(settingsPath());
        ui::RecordsStore records(recordsPath());
        ScriptedRandom random;
        MainWindow mainWindow(random, &settings, &records);
        QVERIFY(settings.save(chosen));
        played = {4, 2, 1, 1, 2, 0, 1, 0};
        QVERIFY(records.save(played));
    }
    ui::SettingsStore settings(settingsPath());
    ui::RecordsStore records(recordsPath());
    ScriptedRandom random;
    MainWindow mainWindow(random, &settings, &records);
    QCOMPARE(mainWindow.game().options(), chosen);
    QCOMPARE(mainWindow.game().records(), played);
    QCOMPARE(mainWindow.findChild<QLabel*>("scoreLine")->text(), QString("Вы 0 : 0 Компьютер"));
    QCOMPARE(settings.take(), QStringList());
    QCOMPARE(records.take(), QStringList());
}

void StoresTest::damagedSettingsAreSetAsideAndReportedOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray("[General]\nformat=1\nside=O\nopp");
    static constexpr char garbage[] = "\x01\xff\xfe PK\x03\x04 \x00\x00 ###";
    QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1);
    QTest::newRow("wrong type") << QByteArray(
        "[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=three\n");
    QTest::newRow("rounds out of range") << QByteArray(
        "[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=150\n");
    QTest::newRow("mode outside the list") << QByteArray(
        "[General]\nformat=1\nside=O\nopponent=computer\nmatch=sometimes\nrounds=3\n");
    QTest::newRow("unknown side") << QByteArray(
        "[General]\nformat=1\nside=Z\nopponent=computer\nmatch=endless\nrounds=0\n");
    QTest::newRow("another format") << QByteArray(
        "[General]\nformat=7\nside=O\nopponent=computer\nmatch=endless\nrounds=0\n");
}

void StoresTest::damagedSettingsAreSetAsideAndReportedOnce()
{
    QFETCH(QByteArray, contents);
    write(settingsPath(), contents);
    ui::SettingsStore store(settingsPath());

    QCOMPARE(store.load(), game::Options{});

    const QStringList aside = setAside(settingsPath());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(read(QFileInfo(settingsPath()).dir().filePath(aside.first())), contents);
    const QStringList problems = store.take();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(aside.first()) && problems.first().contains("повреждён"),
             qPrintable(problems.first()));
    QVERIFY(!QFile::exists(settingsPath()));

    // The next save writes a fresh file; the damaged one stays aside.
    QVERIFY(store.save(game::Options{}));
    QCOMPARE(ui::SettingsStore(settingsPath()).load(), game::Options{});
    QCOMPARE(setAside(settingsPath()).size(), 1);
}

void StoresTest::damagedRecordsAreSetAsideAndReportedOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray good = R"({"format": 1, "roundsPlayed": 3, "playerWins": 1,
        "computerWins": 1, "draws": 1, "longestRun": 1, "currentRun": 0,
        "matchesWon": 0, "matchesLost": 0})";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    static constexpr char png[] = "\x89PNG\r\n\x1a\n\x00\x00";
    QTest::newRow("garbage") << QByteArray(png, sizeof png - 1);
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
    QTest::newRow("wrong type") << QByteArray(good).replace("\"draws\": 1", "\"draws\": \"one\"");
    QTest::newRow("negative") << QByteArray(good)
                                     .replace("\"draws\": 1", "\"draws\": -1")
                                     .replace("\"roundsPlayed\": 3", "\"roundsPlayed\": 1");
    QTest::newRow("fraction") << QByteArray(good).replace("\"draws\": 1", "\"draws\": 1.5");
    QTest::newRow("counts do not add up") << QByteArray(good).replace("\"roundsPlayed\": 3",
                                                                      "\"roundsPlayed\": 9");
    QTest::newRow("missing field") << QByteArray(good).replace("\"longestRun\": 1,", "");
}

void StoresTest::damagedRecordsAreSetAsideAndReportedOnce()
{
    QFETCH(QByteArray, contents);
    write(recordsPath(), contents);
    ui::RecordsStore store(recordsPath());

    QCOMPARE(store.load(), game::Records{});

    const QStringList aside = setAside(recordsPath());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(read(QFileInfo(recordsPath()).dir().filePath(aside.first())), contents);
    const QStringList problems = store.take();
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().contains(aside.first()));
    QVERIFY(store.save(game::Records{1, 1, 0, 0, 1, 1, 0, 0}));
    QCOMPARE(ui::RecordsStore(recordsPath()).load(), (game::Records{1, 1, 0, 0, 1, 1, 0, 0}));
}

void StoresTest::theWindowTellsOfADamagedFileOnceItIsShown()
{
    write(recordsPath(), "{ not json");
    ui::SettingsStore settings(settingsPath());
    ui::RecordsStore records(recordsPath());
    ScriptedRandom random;
    MessageAnswerer answerer;
    MainWindow mainWindow(random, &settings, &records);
    mainWindow.show();
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().startsWith("Файл рекордов"));
    QTest::qWait(20);
    QCOMPARE(answerer.texts.size(), 1);
}

void StoresTest::anUnwritableFolderIsReportedOnceAndPlayGoesOn()
{
    // A folder that cannot be created, even by root: its parent is a file.
    write(dir_->filePath("blocked"), "a file, not a folder");
    ui::SettingsStore settings(dir_->filePath("blocked/veltiro.conf"));
    ui::RecordsStore records(dir_->filePath("blocked/records.json"));
    ScriptedRandom random;
    MessageAnswerer answerer;
    MainWindow mainWindow(random, &settings, &records);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    // Three rounds won by the player, each ending in a records save.
    for (int round = 0; round < 3; ++round) {
        random.add({{2, 2}});
        QTest::mouseClick(mainWindow.findChild<QWidget*>("square11"), Qt::LeftButton);
        QMetaObject::invokeMethod(mainWindow.findChild<QTimer*>("revealTimer"), "timeout");
        for (int i = 0; i < 11; ++i)
            random.add({{1, 3}});
        QTest::mouseClick(mainWindow.findChild<QWidget*>("square21"), Qt::LeftButton);
        QMetaObject::invokeMethod(mainWindow.findChild<QTimer*>("revealTimer"), "timeout");
        random.add({{2, 2}});
        QTest::mouseClick(mainWindow.findChild<QWidget*>("square31"), Qt::LeftButton);
        QMetaObject::invokeMethod(mainWindow.findChild<QTimer*>("revealTimer"), "timeout");
        mainWindow.findChild<QAction*>("newMatch")->trigger();
    }
    QCOMPARE(mainWindow.game().records().playerWins, 3);
    QCOMPARE(answerer.texts.filter("Выиграли").size(), 3);
    QCOMPARE(answerer.texts.filter("рекорды не будут сохраняться").size(), 1);
    QVERIFY(!settings.save(game::Options{game::Mark::Cross, game::Opponent::Computer,
                                         game::MatchRule::Endless, 0}));
    QVERIFY(!settings.save(game::Options{}));
    QCOMPARE(settings.take().size(), 1);
}

void StoresTest::twoCopiesWritingInTurnLeaveAWholeFile()
{
    ui::RecordsStore first(recordsPath());
    ui::RecordsStore second(recordsPath());
    ui::SettingsStore firstSettings(settingsPath());
    ui::SettingsStore secondSettings(settingsPath());
    for (int n = 1; n <= 20; ++n) {
        ui::RecordsStore& writer = n % 2 ? first : second;
        const game::Records records{n, n, 0, 0, n, n, 0, 0};
        QVERIFY(writer.save(records));
        QCOMPARE(ui::RecordsStore(recordsPath()).load(), records);

        const game::Options options{n % 2 ? game::Mark::Cross : game::Mark::Nought,
                                    game::Opponent::Computer, game::MatchRule::FirstTo, n};
        QVERIFY((n % 2 ? firstSettings : secondSettings).save(options));
        QCOMPARE(ui::SettingsStore(settingsPath()).load(), options);
    }
    QVERIFY(setAside(recordsPath()).isEmpty() && setAside(settingsPath()).isEmpty());
}

QTEST_MAIN(StoresTest)
#include "stores_test.moc"
