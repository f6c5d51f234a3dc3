// Settings and records kept between runs: damaged files set aside, every
// other kind of file left as it is, copies of the game adding up, and what
// the player is told. Every file lives in a temporary folder.
#include "Application.h"
#include "Language.h"
#include "ScriptedRandom.h"
#include "Stores.h"
#include "WindowDriver.h"
#include "Wording.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QLabel>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::answerMessages;
using testing_support::buttonCaptioned;
using testing_support::openMessage;
using testing_support::ScriptedRandom;

Q_DECLARE_METATYPE(game::Records)
Q_DECLARE_METATYPE(game::Options)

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

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The files set aside beside `path`.
QStringList setAside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System);
}

// What stands at `path`, to tell whether it was touched.
QString describe(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    if (info.isDir())
        return "folder";
    if (!info.exists())
        return "nothing";
    if (!info.isFile())
        return "something else";
    if (info.size() > 1024 * 1024)
        return QString("file of %1 bytes").arg(info.size());
    return QString("file, mode %1: ").arg(info.permissions().toInt(), 0, 8) + read(path);
}

// Files that cannot be read, even by root: as root, the store reads them
// with the effective user nobody.
class AsNobody {
public:
    // Real and effective user both, as access() checks the real one; root
    // stays the saved user, to come back to.
    explicit AsNobody(bool wanted)
        : active_(wanted && geteuid() == 0 && setresuid(65534, 65534, 0) == 0)
    {
    }
    ~AsNobody()
    {
        if (active_ && setresuid(0, 0, 0) != 0)
            qFatal("could not become root again");
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool active_;
};

// Puts `kind` where a kept file should be: a file with `contents`, one that
// cannot be read or gives a read error, a pipe, a folder, a link to nothing,
// or a 30 GB file (sparse).
void prepare(const QString& kind, const QString& path, const QByteArray& contents)
{
    if (kind == "file" || kind == "unreadable") {
        write(path, contents);
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(path, {}));
    } else if (kind == "read error") {
        // Reading the start of a process's memory fails with EIO.
        QVERIFY(QFile::link("/proc/self/mem", path));
    } else if (kind == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to nothing") {
        QVERIFY(QFile::link(QFileInfo(path).dir().filePath("nowhere/file"), path));
    } else if (kind == "closed folder") {
        write(path, contents);
        QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), {}));
    } else if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(30LL * 1024 * 1024 * 1024));
    } else {
        QFAIL(qPrintable("unknown kind " + kind));
    }
}

// One row of a kept-file table: `kind` with `contents` where `path` is kept.
// Loading plays with `playsWith` and tells `said` (%1 the file, %2 where it
// was set aside, %3 its folder); the file is set aside or left with its
// bytes; then `next` of what was loaded is saved, which writes the file or
// leaves it untouched, and says nothing more; what was written reads back.
template <typename Store, typename Value, typename Next>
void checkKeptFile(const QString& path, Next next)
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(Value, playsWith);
    QFETCH(QString, said);
    QFETCH(bool, setAside);
    QFETCH(bool, written);
    prepare(kind, path, contents);
    const QString before = describe(path);
    const bool unreadable = kind == "unreadable" || kind == "closed folder";

    Store store(path);
    Value loaded;
    {
        AsNobody nobody(unreadable);
        loaded = store.load();
    }
    QCOMPARE(loaded, playsWith);
    const QStringList aside = ::setAside(path);
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    const QString asidePath = setAside ? QFileInfo(path).dir().filePath(aside.first()) : QString();
    QCOMPARE(describe(setAside ? asidePath : path), before);
    QStringList told;
    if (!said.isEmpty())
        told << QString(said)
                    .replace("%1", native(path))
                    .replace("%2", native(asidePath))
                    .replace("%3", native(QFileInfo(path).absolutePath()));
    QCOMPARE(store.take(), told);

    const Value saved = next(loaded);
    {
        AsNobody nobody(unreadable);
        QCOMPARE(store.save(saved), written);
    }
    QCOMPARE(store.take(), QStringList());
    if (!written) {
        QCOMPARE(describe(path), before);
        return;
    }
    Store again(path);
    QCOMPARE(again.load(), saved);
    QCOMPARE(again.take(), QStringList());
}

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


// Runs `body` in a child process, which exits with its result, and gives it
// ten seconds: a child blocked on what stands at a path fails the test
// instead of hanging it. Returns the child's exit status, or -1 when it had
// to be killed.
int inChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = -1;
    for (int tries = 0; tries < 100 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        QThread::msleep(100);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The prefix of a message that a kept file could not be saved.
QString notSaved(bool settings, const QString& path)
{
    return QString(settings ? "Не удалось сохранить настройки в «%1»: " : "Не удалось сохранить рекорды в «%1»: ")
        .arg(native(path));
}

QString notSavedEnd(bool settings)
{
    return settings ? ". Игра продолжается, но настройки не будут сохраняться."
                    : ". Игра продолжается, но рекорды не будут сохраняться.";
}

const QByteArray GoodRecords = R"({"format": 1, "roundsPlayed": 3, "playerWins": 1,
    "computerWins": 1, "draws": 1, "longestRun": 1, "currentRun": 0,
    "matchesWon": 0, "matchesLost": 0})";
const game::Records GoodRecordsRead{3, 1, 1, 1, 1, 0, 0, 0};
const QByteArray GoodSettings = "[General]\nformat=1\nside=X\nopponent=perfect\nmatch=lead\nrounds=3\n";

// Two copies of the game on one home: two windows, each with its own
// records store and draws, sharing the settings file and the records file.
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

}  // namespace

class StoresTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standardPlacesAreNamedInPlainAscii();
    void theStandardPlaceIsNamedWithoutOpeningIt();
    void settingsAndRecordsSurviveARestart();
    void damagedSettingsAreSetAsideAndToldOnce_data();
    void damagedSettingsAreSetAsideAndToldOnce();
    void damagedRecordsAreSetAsideAndToldOnce_data();
    void damagedRecordsAreSetAsideAndToldOnce();
    void keptRecordsFiles_data();
    void keptRecordsFiles();
    void keptSettingsFiles_data();
    void keptSettingsFiles();
    void aPipeInPlaceOfTheLockIsToldAndNeverWaitedOn();
    void whatStandsAtALockIsNeverWaitedOn_data();
    void whatStandsAtALockIsNeverWaitedOn();
    void aFailedWriteKeepsTheFileAsItWas_data();
    void aFailedWriteKeepsTheFileAsItWas();
    void aFullDiskKeepsTheFileAsItWas();
    void settingsKeepEveryOtherByte_data();
    void settingsKeepEveryOtherByte();
    void recordsNeverGrowPastWhatTheGameReads();
    void theRecordsBoxShowsWhatTheFileHolds();
    void aLockHeldLongIsToldAndTheNextSaveAddsAll();
    void theWindowTellsOfADamagedFileOnceItIsShown();
    void anUnwritableFolderIsReportedOnceAndPlayGoesOn();
    void twoCopiesAddTheirRoundsUp();
    void twoWindowsShowTheRoundsOfBoth();
    void aResetInOneWindowEmptiesTheRecordsOfBoth();

private:
    QString settingsPath() const { return dir_->filePath("config/veltiro.conf"); }
    QString recordsPath() const { return dir_->filePath("data/records.json"); }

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
    QDir(dir_->path()).mkpath("config");
    QDir(dir_->path()).mkpath("data");
    // Open to the user nobody, who reads the unreadable files.
    for (const QString& folder : {dir_->path(), dir_->filePath("config"), dir_->filePath("data")})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
}

void StoresTest::cleanup()
{
    // A row may have closed a folder.
    for (const QString& folder : {dir_->filePath("config"), dir_->filePath("data")})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void StoresTest::standardPlacesAreNamedInPlainAscii()
{
    const QString settings = store::SettingsStore::standardPath();
    const QString records = store::RecordsStore::standardPath();
    QVERIFY2(settings.endsWith("/veltiro/veltiro.conf"), qPrintable(settings));
    QCOMPARE(settings, QSettings().fileName());  // where QSettings itself would keep them
    QVERIFY2(records.endsWith("/veltiro/veltiro/records.json"), qPrintable(records));
    QVERIFY(records.contains("qttest"));  // test mode: never the player's own files
    for (const QString& path : {settings, records})
        for (const QChar c : path)
            QVERIFY(c.unicode() < 128);
}

// A pipe where the settings are kept: naming the place must not open it, or
// the game would hang before its window. Tried in a child process with a
// home of its own, given five seconds.
void StoresTest::theStandardPlaceIsNamedWithoutOpeningIt()
{
    const QString home = dir_->filePath("home");
    const QString expected = home + "/.qttest/config/veltiro/veltiro.conf";
    QVERIFY(QDir().mkpath(QFileInfo(expected).path()));
    QCOMPARE(mkfifo(QFile::encodeName(expected).constData(), 0600), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        setenv("HOME", QFile::encodeName(home).constData(), 1);
        _exit(store::SettingsStore::standardPath() == expected ? 0 : 3);
    }
    int status = -1;
    for (int tries = 0; tries < 50 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        QThread::msleep(100);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        QFAIL("naming the place of the settings opened the pipe there");
    }
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void StoresTest::settingsAndRecordsSurviveARestart()
{
    const game::Options chosen{game::Mark::Cross, game::Opponent::PerfectComputer,
                               game::MatchRule::Lead, 3};
    game::Records played;
    {
        store::SettingsStore settings(settingsPath());
        store::RecordsStore records(recordsPath());
        ScriptedRandom random;
        app::Play play(random, &settings, &records);
        QVERIFY(settings.save(chosen));
        played = {4, 2, 1, 1, 2, 0, 1, 0};
        QVERIFY(records.save(played));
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
    QCOMPARE(recordsShown(), Wording::records(played));
    QCOMPARE(score(), QString("Вы 0 : 0 Компьютер"));
    stop();
    QCOMPARE(settings.take(), QStringList());
    QCOMPARE(records.take(), QStringList());
}

void StoresTest::damagedSettingsAreSetAsideAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QString unknown = "Значение «%1» у «%2» игре неизвестно.";
    QTest::newRow("empty") << QByteArray() << "Файл пуст.";
    const QString unreadable = "Файл не читается как файл настроек.";
    QTest::newRow("truncated") << QByteArray("[General]\nformat=1\nside=O\nopp") << unreadable;
    static constexpr char garbage[] = "\x01\xff\xfe PK\x03\x04 \x00\x00 ###";
    QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << unreadable;
    QTest::newRow("section without a name") << QByteArray("[]\nformat=1\nside=X\n") << unreadable;
    QTest::newRow("key ending in a slash") << QByteArray("[General]\nformat=1\nside/=X\n") << unreadable;
    QTest::newRow("rounds not a number")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=three\n")
        << "Значение «three» у «rounds» — не целое число.";
    QTest::newRow("rounds a list")
        << QByteArray("[General]\nformat=1\nmatch=lead\nrounds=1, 2\n")
        << "Значение «1, 2» у «rounds» — не целое число.";
    QTest::newRow("rounds out of range")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=150\n")
        << "Значение «150» у «rounds» — не целое число от 1 до 99.";
    QTest::newRow("rounds with rounds without end")
        << QByteArray("[General]\nformat=1\nmatch=endless\nrounds=4\n")
        << "Значение «4» у «rounds» не подходит к раундам без конца.";
    QTest::newRow("match outside the list")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=sometimes\nrounds=3\n")
        << unknown.arg("sometimes", "match");
    QTest::newRow("unknown side")
        << QByteArray("[General]\nformat=1\nside=Z\nopponent=computer\nmatch=endless\nrounds=0\n")
        << unknown.arg("Z", "side");
    QTest::newRow("unknown opponent") << QByteArray("[General]\nopponent=cat\n")
                                      << unknown.arg("cat", "opponent");
    QTest::newRow("format not a number") << QByteArray("[General]\nformat=abc\nside=O\n")
                                         << "Формат «abc» неизвестен.";
    QTest::newRow("format zero") << QByteArray("[General]\nformat=0\nside=O\n") << "Формат «0» неизвестен.";
}

void StoresTest::damagedSettingsAreSetAsideAndToldOnce()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    write(settingsPath(), contents);
    store::SettingsStore store(settingsPath());

    QCOMPARE(store.load(), game::Options{});

    const QStringList aside = setAside(settingsPath());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(settingsPath()).dir().filePath(aside.first());
    QCOMPARE(read(asidePath), contents);
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(store.take(),
             QStringList{QString("Файл настроек «%1» повреждён. %2 Он сохранён как «%3»; игра начата с "
                                 "настройками по умолчанию.")
                             .arg(native(settingsPath()), reason, native(asidePath))});

    // The next save writes a fresh file; the damaged one stays aside.
    const game::Options chosen{game::Mark::Cross, game::Opponent::Computer, game::MatchRule::FirstTo, 2};
    QVERIFY(store.save(chosen));
    QCOMPARE(store.take(), QStringList());
    store::SettingsStore again(settingsPath());
    QCOMPARE(again.load(), chosen);
    QCOMPARE(again.take(), QStringList());
    QCOMPARE(setAside(settingsPath()).size(), 1);
}

void StoresTest::damagedRecordsAreSetAsideAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QByteArray good = GoodRecords;
    const QString notRecords = "Файл не читается как файл рекордов.";
    const QString notACount = "Значение «%1» у «%2» — не целое число от 0 до 2147483647.";
    QTest::newRow("empty") << QByteArray() << "Файл пуст.";
    QTest::newRow("blank") << QByteArray(" \n") << notRecords;
    QTest::newRow("truncated") << good.left(good.size() / 2) << notRecords;
    static constexpr char png[] = "\x89PNG\r\n\x1a\n\x00\x00";
    QTest::newRow("garbage") << QByteArray(png, sizeof png - 1) << notRecords;
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]") << notRecords;
    QTest::newRow("no format") << QByteArray(good).replace("\"format\": 1,", "") << "В файле не указан формат.";
    QTest::newRow("format a fraction") << QByteArray(good).replace("\"format\": 1", "\"format\": 1.5")
                                       << "Формат «1.5» неизвестен.";
    QTest::newRow("format a word") << QByteArray(good).replace("\"format\": 1", "\"format\": \"one\"")
                                   << "Формат «one» неизвестен.";
    QTest::newRow("wrong type") << QByteArray(good).replace("\"draws\": 1", "\"draws\": \"one\"")
                                << notACount.arg("one", "draws");
    QTest::newRow("negative") << QByteArray(good)
                                     .replace("\"draws\": 1", "\"draws\": -1")
                                     .replace("\"roundsPlayed\": 3", "\"roundsPlayed\": 1")
                              << notACount.arg("-1", "draws");
    QTest::newRow("fraction") << QByteArray(good).replace("\"draws\": 1", "\"draws\": 1.5")
                              << notACount.arg("1.5", "draws");
    QTest::newRow("past the maximum")
        << QByteArray(good).replace("\"draws\": 1", "\"draws\": 2147483648")
        << notACount.arg("2147483648", "draws");
    QTest::newRow("counts do not add up")
        << QByteArray(good).replace("\"roundsPlayed\": 3", "\"roundsPlayed\": 9")
        << "Числа в рекордах не сходятся.";
    QTest::newRow("missing count") << QByteArray(good).replace("\"longestRun\": 1,", "")
                                   << "Нет счёта «longestRun».";
}

void StoresTest::damagedRecordsAreSetAsideAndToldOnce()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    write(recordsPath(), contents);
    store::RecordsStore store(recordsPath());

    QCOMPARE(store.load(), game::Records{});

    const QStringList aside = setAside(recordsPath());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(recordsPath()).dir().filePath(aside.first());
    QCOMPARE(read(asidePath), contents);
    QCOMPARE(store.take(),
             QStringList{QString("Файл рекордов «%1» повреждён. %2 Он сохранён как «%3»; рекорды "
                                 "начаты заново.")
                             .arg(native(recordsPath()), reason, native(asidePath))});
    QVERIFY(store.save(game::Records{1, 1, 0, 0, 1, 1, 0, 0}));
    QCOMPARE(store::RecordsStore(recordsPath()).load(), (game::Records{1, 1, 0, 0, 1, 1, 0, 0}));
}

// Files that are not damaged, or not files at all: what stays where, what
// the game plays with, what it says (once), and whether it writes later. In
// `said`, %1 is the file, %2 the name it was set aside under, %3 its folder.
void StoresTest::keptRecordsFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<game::Records>("playsWith");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("written");

    const QString leftAlone = "Он останется как есть; рекорды этой игры не сохраняются.";
    const QString notAFile = "Вместо файла рекордов «%1» находится %4. Это останется как есть; "
                             "рекорды этой игры не сохраняются.";
    QTest::newRow("newer version")
        << "file" << QByteArray(R"({"format": 2, "roundsPlayed": 9, "wins": {"total": 9}})")
        << game::Records{}
        << "Файл рекордов «%1» записан более новой версией игры. Он останется как есть и не "
           "будет изменён; рекорды этой игры не сохраняются."
        << false << false;
    QTest::newRow("keys the game does not know")
        << "file" << QByteArray(GoodRecords).replace("{", R"({"future": {"kept": [1, 2]},)")
        << GoodRecordsRead << QString() << false << true;
    QTest::newRow("counts at the maximum")
        << "file"
        << QByteArray(R"({"format": 1, "roundsPlayed": 2147483647, "playerWins": 2147483647,
               "computerWins": 0, "draws": 0, "longestRun": 2147483647,
               "currentRun": 2147483647, "matchesWon": 2147483647, "matchesLost": 0})")
        << game::Records{INT_MAX, INT_MAX, 0, 0, INT_MAX, INT_MAX, INT_MAX, 0} << QString()
        << false << true;
    QTest::newRow("no permission to read")
        << "unreadable" << GoodRecords << game::Records{}
        << "Файл рекордов «%1» не удаётся прочитать: нет прав на его чтение. " + leftAlone << false
        << false;
    QTest::newRow("read error")
        << "read error" << QByteArray() << game::Records{}
        << "Файл рекордов «%1» не удаётся прочитать: система не смогла его прочитать. " + leftAlone
        << false << false;
    QTest::newRow("pipe") << "pipe" << QByteArray() << game::Records{}
                          << QString(notAFile).replace("%4", "именованный канал") << false << false;
    QTest::newRow("folder") << "folder" << QByteArray() << game::Records{}
                            << QString(notAFile).replace("%4", "папка") << false << false;
    QTest::newRow("link to nothing")
        << "link to nothing" << QByteArray() << game::Records{}
        << QString(notAFile).replace("%4", "ссылка на несуществующий «%3/nowhere/file»") << false
        << false;
    QTest::newRow("closed folder")
        << "closed folder" << GoodRecords << game::Records{}
        << "Файл рекордов «%1» не удаётся прочитать: нет прав на открытие папки «%3». " + leftAlone
        << false << false;
    QTest::newRow("huge") << "huge" << QByteArray() << game::Records{}
                          << "Файл рекордов «%1» повреждён. Файл больше 64 КиБ — игра никогда не "
                             "пишет так много. Он сохранён как «%2»; рекорды начаты заново."
                          << true << true;
}

void StoresTest::keptRecordsFiles()
{
    // A round later the records are saved again.
    checkKeptFile<store::RecordsStore, game::Records>(recordsPath(), [](game::Records records) {
        game::addRound(records, game::Outcome::PlayerWon);
        return records;
    });
    if (QTest::currentTestFailed())
        return;
    const QString path = recordsPath();
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(bool, written);
    if (written && kind == "file" && contents.contains("future"))
        QVERIFY2(read(path).contains(R"("future":{"kept":[1,2]})"), read(path).constData());
}

void StoresTest::keptSettingsFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<game::Options>("playsWith");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("written");

    const QString leftAlone = "Он останется как есть; игра начата с настройками по умолчанию, и "
                              "они не сохраняются.";
    const QString notAFile = "Вместо файла настроек «%1» находится %4. Это останется как есть; "
                             "игра начата с настройками по умолчанию, и они не сохраняются.";
    const QString newer = "Файл настроек «%1» записан более новой версией игры. Он останется как есть "
                          "и не будет изменён; игра начата с настройками по умолчанию, и они не "
                          "сохраняются.";
    QTest::newRow("newer version")
        << "file" << QByteArray("[General]\nformat=2\nside=X\ncolours=dark\n") << game::Options{}
        << newer
        << false << false;
    // A missing key takes its default; the rest, unknown keys too, is kept.
    QTest::newRow("missing keys")
        << "file" << QByteArray("[General]\nformat=1\nside=X\nopponent=perfect\nfuture=kept\n")
        << game::Options{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::Endless, 0}
        << QString() << false << true;
    QTest::newRow("no format")
        << "file" << QByteArray("[General]\nmatch=first-to\nrounds=5\n")
        << game::Options{game::Mark::Nought, game::Opponent::Computer, game::MatchRule::FirstTo, 5}
        << QString() << false << true;
    QTest::newRow("no permission to read")
        << "unreadable" << GoodSettings << game::Options{}
        << "Файл настроек «%1» не удаётся прочитать: нет прав на его чтение. " + leftAlone << false
        << false;
    QTest::newRow("read error")
        << "read error" << QByteArray() << game::Options{}
        << "Файл настроек «%1» не удаётся прочитать: система не смогла его прочитать. " + leftAlone
        << false << false;
    QTest::newRow("pipe") << "pipe" << QByteArray() << game::Options{}
                          << QString(notAFile).replace("%4", "именованный канал") << false << false;
    QTest::newRow("folder") << "folder" << QByteArray() << game::Options{}
                            << QString(notAFile).replace("%4", "папка") << false << false;
    // A number too large to read is a format from far in the future, as in
    // the records.
    QTest::newRow("format past any number")
        << "file" << QByteArray("[General]\nformat=4294967296\nside=X\n") << game::Options{}
        << newer
        << false << false;
    // Some editors begin a file with a byte-order mark.
    QTest::newRow("byte-order mark")
        << "file" << QByteArray("\xEF\xBB\xBF[General]\nformat=1\nside=X\n")
        << game::Options{game::Mark::Cross, game::Opponent::Computer, game::MatchRule::Endless, 0}
        << QString() << false << true;
    // Told when the game starts, not first at a save.
    QTest::newRow("closed folder")
        << "closed folder" << GoodSettings << game::Options{}
        << "Файл настроек «%1» не удаётся прочитать: нет прав на открытие папки «%3». " + leftAlone
        << false << false;
    QTest::newRow("huge") << "huge" << QByteArray() << game::Options{}
                          << "Файл настроек «%1» повреждён. Файл больше 64 КиБ — игра никогда не "
                             "пишет так много. Он сохранён как «%2»; игра начата с настройками "
                             "по умолчанию."
                          << true << true;
}

void StoresTest::keptSettingsFiles()
{
    // The player then chooses other settings.
    checkKeptFile<store::SettingsStore, game::Options>(settingsPath(), [](const game::Options&) {
        return game::Options{game::Mark::Nought, game::Opponent::SecondPlayer,
                             game::MatchRule::TotalRounds, 7};
    });
    if (QTest::currentTestFailed())
        return;
    const QString path = settingsPath();
    QFETCH(QByteArray, contents);
    QFETCH(bool, written);
    if (written && contents.contains("future"))
        QVERIFY2(read(path).contains("future=kept"), read(path).constData());
}

void StoresTest::aPipeInPlaceOfTheLockIsToldAndNeverWaitedOn()
{
    write(recordsPath(), GoodRecords);
    const QString lock = recordsPath() + ".lock";
    QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    store::RecordsStore store(recordsPath());
    game::Records records = store.load();
    QCOMPARE(records, GoodRecordsRead);
    QCOMPARE(store.take(), QStringList());

    game::addRound(records, game::Outcome::Drawn);
    QVERIFY(!store.save(records));
    QCOMPARE(store.take(),
             QStringList{QString("Не удалось сохранить рекорды в «%1»: вместо его файла блокировки "
                                 "«%2» находится именованный канал. Игра продолжается, но рекорды "
                                 "не будут сохраняться.")
                             .arg(native(recordsPath()), native(lock))});
    QCOMPARE(read(recordsPath()), GoodRecords);
}

// Whatever stands where a lock or Qt's ".rmlock" would be, a save gives up
// at once and tells it, the file untouched; loading goes on without the lock.
void StoresTest::whatStandsAtALockIsNeverWaitedOn_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QString>("at");  // beside the kept file
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");  // as told
    for (const bool settings : {true, false}) {
        const char* name = settings ? "settings, " : "records, ";
        QTest::newRow(qPrintable(name + QString("pipe at the lock")))
            << settings << ".lock" << "pipe" << "именованный канал";
        QTest::newRow(qPrintable(name + QString("folder at the lock")))
            << settings << ".lock" << "folder" << "папка";
        QTest::newRow(qPrintable(name + QString("huge file at the lock")))
            << settings << ".lock" << "huge" << "файл, намного больше файла блокировки";
        QTest::newRow(qPrintable(name + QString("pipe at .rmlock beside a stale lock")))
            << settings << ".lock.rmlock" << "pipe" << "именованный канал";
        QTest::newRow(qPrintable(name + QString("huge file at .rmlock beside a stale lock")))
            << settings << ".lock.rmlock" << "huge" << "файл, намного больше файла блокировки";
    }
}

void StoresTest::whatStandsAtALockIsNeverWaitedOn()
{
    QFETCH(bool, settings);
    QFETCH(QString, at);
    QFETCH(QString, kind);
    QFETCH(QString, what);
    const QString path = settings ? settingsPath() : recordsPath();
    const QByteArray kept = settings ? GoodSettings : GoodRecords;
    write(path, kept);
    if (at.endsWith(".rmlock")) {
        // A lock left by a copy long gone, which Qt would remove under ".rmlock".
        write(path + ".lock", "2147483000\nveltiro\nelsewhere\n");
        QFile lock(path + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    prepare(kind, path + at, {});
    const QString toldFile = dir_->filePath("told");

    const int status = inChild([&] {
        QStringList told;
        bool loaded = false;
        bool saved = true;
        if (settings) {
            store::SettingsStore store(path);
            loaded = store.load().playerMark == game::Mark::Cross;
            saved = store.save(game::Options{});
            told = store.take();
        } else {
            store::RecordsStore store(path);
            game::Records records = store.load();
            loaded = records == GoodRecordsRead;
            game::addRound(records, game::Outcome::Drawn);
            saved = store.save(records);
            told = store.take();
        }
        QFile out(toldFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(told.join('\n').toUtf8()) < 0)
            return 2;
        return loaded && !saved ? 0 : 1;
    });
    QVERIFY2(status != -1, "the store waited on what stands at the lock");
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(read(toldFile)),
             notSaved(settings, path) + QString("вместо его файла блокировки «%1» находится %2")
                                            .arg(native(path + at), what) +
                 notSavedEnd(settings));
    QCOMPARE(read(path), kept);
}

// A write that fails half way, as on a full disk (the largest file this
// process may write is lowered to nothing): the file stays as it was, and
// the player is told once.
void StoresTest::aFailedWriteKeepsTheFileAsItWas_data()
{
    QTest::addColumn<bool>("settings");
    QTest::newRow("settings") << true;
    QTest::newRow("records") << false;
}

void StoresTest::aFailedWriteKeepsTheFileAsItWas()
{
    QFETCH(bool, settings);
    const QString path = settings ? settingsPath() : recordsPath();
    const QByteArray kept = settings ? GoodSettings : GoodRecords;
    write(path, kept);
    const int status = inChild([&] {
        store::SettingsStore settingsStore(path);
        store::RecordsStore recordsStore(path);
        const game::Options settingsKept{game::Mark::Cross, game::Opponent::PerfectComputer,
                                         game::MatchRule::Lead, 3};
        if (settings ? settingsStore.load() != settingsKept : recordsStore.load() != GoodRecordsRead)
            return 2;
        std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a signal
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        const game::Records played{4, 2, 1, 1, 1, 1, 0, 0};
        for (int tries = 0; tries < 2; ++tries)
            if (settings ? settingsStore.save(game::Options{}) : recordsStore.save(played))
                return 3;
        const QStringList told = settings ? settingsStore.take() : recordsStore.take();
        return told.size() == 1 && told.first().startsWith(notSaved(settings, path)) ? 0 : 4;
    });
    QCOMPARE(status, 0);
    QCOMPARE(read(path), kept);
    QVERIFY(setAside(path).isEmpty());
}

// A disk of 64 KiB of its own (a tmpfs in a mount namespace of the child's
// own), filled but for one page and then to the last byte: each save leaves
// the file either as it was or as chosen, and says so when it failed.
void StoresTest::aFullDiskKeepsTheFileAsItWas()
{
    const QString disk = dir_->filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    const int status = inChild([&] {
        const QByteArray mountPoint = QFile::encodeName(disk);
        const bool root = geteuid() == 0;
        if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return 77;
        if (!root) {
            const auto put = [](const char* file, const QByteArray& line) {
                QFile map(file);
                return map.open(QIODevice::WriteOnly) && map.write(line) == line.size();
            };
            const QByteArray uid = QByteArray::number(getuid());
            const QByteArray gid = QByteArray::number(getgid());
            if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + uid + " 1") ||
                !put("/proc/self/gid_map", "0 " + gid + " 1"))
                return 77;
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            return 77;
        const QString settingsFile = disk + "/veltiro.conf";
        const QString recordsFile = disk + "/records.json";
        const game::Options first{game::Mark::Cross, game::Opponent::Computer, game::MatchRule::Lead, 4};
        const game::Options second{game::Mark::Nought, game::Opponent::PerfectComputer, game::MatchRule::FirstTo, 2};
        store::SettingsStore settings(settingsFile);
        store::RecordsStore records(recordsFile);
        game::Records played{1, 1, 0, 0, 1, 1, 0, 0};
        if (!settings.save(first) || !records.save(played))
            return 10;
        // Fill the disk, then free one page.
        QFile filler(disk + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return 11;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        bool settingsFailed = false;
        bool recordsFailed = false;
        for (const qint64 free : {qint64{4096}, qint64{0}}) {
            if (!filler.resize(filler.size() - free))
                return 12;
            const bool settingsSaved = settings.save(second);
            game::addRound(played, game::Outcome::PlayerWon);
            const bool recordsSaved = records.save(played);
            // What a fresh start reads: the file as it was or as saved.
            store::SettingsStore settingsAgain(settingsFile);
            store::RecordsStore recordsAgain(recordsFile);
            if (settingsAgain.load() != (settingsSaved ? second : first) || !settingsAgain.take().isEmpty())
                return 20;
            if (recordsAgain.load() != records.kept() || !recordsAgain.take().isEmpty())
                return 21;
            settingsFailed = settingsFailed || !settingsSaved;
            recordsFailed = recordsFailed || !recordsSaved;
        }
        // Nothing fits on a disk full to the last byte; each store told it once.
        if (!settingsFailed || !recordsFailed)
            return 22;
        return settings.take().size() == 1 && records.take().size() == 1 ? 0 : 23;
    });
    if (status == 77)
        QSKIP("a small disk cannot be mounted here (no mount namespace allowed); the failed write "
              "is still tried in aFailedWriteKeepsTheFileAsItWas");
    QCOMPARE(status, 0);
}

// The game's own lines change; every other byte of the file stays, comments,
// lists, Latin-1 bytes, line ends and a byte-order mark included. Where a
// line of the game's cannot be changed in place, the file stays as it was
// and the player is told.
void StoresTest::settingsKeepEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");  // empty: as before, and told
    QTest::newRow("fresh") << QByteArray()
                           << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\n");
    QTest::newRow("comments, lists and Latin-1")
        << QByteArray("; notes\n[General]\nformat=1\nside=O\nsemi=a;b\nk\xe9y=\xe9\n; more\n\n[Other]\nside=kept\n")
        << QByteArray("; notes\n[General]\nmatch=lead\nopponent=perfect\nrounds=3\nformat=1\nside=X\n"
                      "semi=a;b\nk\xe9y=\xe9\n; more\n\n[Other]\nside=kept\n");
    QTest::newRow("byte-order mark and CRLF")
        << QByteArray("\xEF\xBB\xBF[General]\r\nformat=1\r\nside = O\r\nrounds=7\r\nmatch=total")
        << QByteArray("\xEF\xBB\xBF[General]\r\nopponent=perfect\r\nformat=1\r\nside = X\r\nrounds=3\r\nmatch=lead");
    QTest::newRow("no section named")
        << QByteArray("side=O\nother=1\n")
        << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\nother=1\n");
    QTest::newRow("a key written escaped") << QByteArray("[General]\n%73ide=O\n") << QByteArray();
}

void StoresTest::settingsKeepEveryOtherByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        write(settingsPath(), before);
    const game::Options chosen{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::Lead, 3};
    store::SettingsStore store(settingsPath());
    store.load();
    QCOMPARE(store.take(), QStringList());
    QCOMPARE(store.save(chosen), !after.isEmpty());
    if (after.isEmpty()) {
        QCOMPARE(read(settingsPath()), before);
        QCOMPARE(store.take(),
                 QStringList{notSaved(true, settingsPath()) +
                             "в файле есть строки, которые игра не может сохранить неизменными, поэтому "
                             "он остаётся как был" + notSavedEnd(true)});
        return;
    }
    QCOMPARE(read(settingsPath()), after);
    store::SettingsStore again(settingsPath());
    QCOMPARE(again.load(), chosen);
    QCOMPARE(again.take(), QStringList());
}

// A records file with many keys the game does not know is written compactly,
// within what the game reads back; one that would still grow past it stays
// as it was, and the player is told once.
void StoresTest::recordsNeverGrowPastWhatTheGameReads()
{
    // 20 KB of other keys: indented, the file would pass 64 KiB.
    QJsonObject others;
    for (int n = 0; n < 400; ++n)
        others.insert(QString("key%1").arg(n), QJsonArray{QJsonArray{1, 2, 3, 4, 5}, "a"});
    QJsonObject object = QJsonDocument::fromJson(GoodRecords).object();
    object.insert("future", others);
    write(recordsPath(), QJsonDocument(object).toJson(QJsonDocument::Compact));
    QVERIFY(QJsonDocument(object).toJson().size() > 64 * 1024);
    store::RecordsStore store(recordsPath());
    game::Records records = store.load();
    game::addRound(records, game::Outcome::Drawn);
    QVERIFY(store.save(records));
    QCOMPARE(store.take(), QStringList());
    store::RecordsStore again(recordsPath());
    QCOMPARE(again.load(), records);
    QCOMPARE(again.take(), QStringList());
    QCOMPARE(QJsonDocument::fromJson(read(recordsPath())).object().value("future").toObject(), others);

    // At the limit to the byte: one more round played adds a digit.
    QJsonObject full = QJsonDocument::fromJson(GoodRecords).object();
    full.insert("roundsPlayed", 9);
    full.insert("draws", 7);
    const qsizetype room = 64 * 1024 - QJsonDocument(full).toJson(QJsonDocument::Compact).size();
    full.insert("pad", QString(room - int(sizeof(R"(,"pad":"")") - 1), 'x'));
    const QByteArray atTheLimit = QJsonDocument(full).toJson(QJsonDocument::Compact);
    QCOMPARE(atTheLimit.size(), 64 * 1024);
    write(recordsPath(), atTheLimit);
    store::RecordsStore atLimit(recordsPath());
    game::Records nine = atLimit.load();
    QCOMPARE(nine.roundsPlayed, 9);
    for (int round = 0; round < 2; ++round) {
        game::addRound(nine, game::Outcome::Drawn);
        QVERIFY(!atLimit.save(nine));
    }
    QCOMPARE(atLimit.take(),
             QStringList{notSaved(false, recordsPath()) +
                         "файл вырос бы больше 64 КиБ — больше, чем игра может прочитать, поэтому он "
                         "остаётся как был" + notSavedEnd(false)});
    QCOMPARE(read(recordsPath()), atTheLimit);
}

// The records box opened in one window shows the rounds another window
// played since, without a round played here.
void StoresTest::theRecordsBoxShowsWhatTheFileHolds()
{
    TwoWindows two(settingsPath(), recordsPath());
    MainWindow& first = two.first.window();
    MainWindow& second = two.second.window();
    ScriptedRandom& firstRandom = two.firstRandom;
    winARound(first, firstRandom);
    const game::Records both{1, 1, 0, 0, 1, 1, 0, 0};
    QCOMPARE(testing_support::recordsShown(second), Wording::records(both));
}

// Another copy holds the lock past the game's patience (a few seconds): the
// save gives up and says so once, truly, and the next save adds everything.
void StoresTest::aLockHeldLongIsToldAndTheNextSaveAddsAll()
{
    write(recordsPath(), GoodRecords);
    store::RecordsStore store(recordsPath());
    game::Records records = store.load();
    {
        QLockFile other(recordsPath() + ".lock");
        QVERIFY(other.tryLock(0));
        game::addRound(records, game::Outcome::Drawn);
        QVERIFY(!store.save(records));
    }
    QCOMPARE(store.take(),
             QStringList{QString("Не удалось сохранить рекорды в «%1» сейчас: файл заблокирован другой "
                                 "копией игры. Игра продолжается; её раунды будут добавлены при следующем "
                                 "сохранении.")
                             .arg(native(recordsPath()))});
    game::addRound(records, game::Outcome::PlayerWon);
    QVERIFY(store.save(records));
    QCOMPARE(store::RecordsStore(recordsPath()).load(), records);
    QCOMPARE(records.roundsPlayed, GoodRecordsRead.roundsPlayed + 2);
    QCOMPARE(store.take(), QStringList());
}

void StoresTest::theWindowTellsOfADamagedFileOnceItIsShown()
{
    write(recordsPath(), "{ not json");
    store::SettingsStore settings(settingsPath());
    store::RecordsStore records(recordsPath());
    ScriptedRandom random;
    start(random, &settings, &records);
    QVERIFY(QTest::qWaitFor([&] { return openMessage() != nullptr; }));
    const QStringList told = answerMessages();
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().startsWith("Файл рекордов"));
    QTest::qWait(20);
    QCOMPARE(openMessage(), nullptr);
    stop();
}

void StoresTest::anUnwritableFolderIsReportedOnceAndPlayGoesOn()
{
    // A folder that cannot be created, even by root: its parent is a file.
    write(dir_->filePath("blocked"), "a file, not a folder");
    store::SettingsStore settings(dir_->filePath("blocked/veltiro.conf"));
    store::RecordsStore records(dir_->filePath("blocked/records.json"));
    ScriptedRandom random;
    start(random, &settings, &records);

    QStringList told;
    for (int round = 0; round < 3; ++round)
        told << winARound(window(), random);
    QVERIFY(recordsShown().contains("Ваших побед:</td><td align=right>3<"));
    stop();
    QCOMPARE(told.filter("Выиграли").size(), 3);
    QCOMPARE(told.filter("рекорды не будут сохраняться").size(), 1);
    QCOMPARE(told.filter(QString("не удаётся создать папку «%1»")
                                       .arg(native(dir_->filePath("blocked"))))
                 .size(),
             1);
    QVERIFY(!settings.save(game::Options{game::Mark::Cross, game::Opponent::Computer,
                                         game::MatchRule::Endless, 0}));
    QVERIFY(!settings.save(game::Options{}));
    QCOMPARE(settings.take().size(), 1);
}

// Two copies on one home, each writing after every round and carrying on
// from what the file then holds, as the window does.
void StoresTest::twoCopiesAddTheirRoundsUp()
{
    store::RecordsStore first(recordsPath());
    store::RecordsStore second(recordsPath());
    store::RecordsStore idle(recordsPath());
    game::Records inFirst = first.load();
    game::Records inSecond = second.load();
    const game::Records inIdle = idle.load();
    const auto play = [](store::RecordsStore& store, game::Records& records, game::Outcome outcome) {
        game::addRound(records, outcome);
        QVERIFY(store.save(records));
        records = store.kept();
    };
    // The first copy wins 5 rounds, the second draws 8, in turns.
    for (int n = 0; n < 8; ++n) {
        if (n < 5)
            play(first, inFirst, game::Outcome::PlayerWon);
        play(second, inSecond, game::Outcome::Drawn);
    }
    const game::Records both{13, 5, 0, 8, 2, 0, 0, 0};
    QCOMPARE(store::RecordsStore(recordsPath()).load(), both);
    QCOMPARE(inSecond, both);

    // A copy that played nothing but a round left out of the records saves
    // its empty records unchanged: it takes nothing from the others.
    QVERIFY(idle.save(inIdle));
    QCOMPARE(store::RecordsStore(recordsPath()).load(), both);

    // A reset in one copy is respected by the other: it adds only what it
    // played since.
    QVERIFY(second.reset());
    QCOMPARE(second.kept(), game::Records{});
    play(first, inFirst, game::Outcome::ComputerWon);
    QCOMPARE(store::RecordsStore(recordsPath()).load(), (game::Records{1, 0, 1, 0, 0, 0, 0, 0}));

    // Settings: the last choice wins.
    store::SettingsStore firstSettings(settingsPath());
    store::SettingsStore secondSettings(settingsPath());
    for (int n = 1; n <= 6; ++n) {
        const game::Options options{n % 2 ? game::Mark::Cross : game::Mark::Nought,
                                    game::Opponent::Computer, game::MatchRule::FirstTo, n};
        QVERIFY((n % 2 ? firstSettings : secondSettings).save(options));
        QCOMPARE(store::SettingsStore(settingsPath()).load(), options);
    }
    QVERIFY(setAside(recordsPath()).isEmpty() && setAside(settingsPath()).isEmpty());
    QCOMPARE(first.take() + second.take() + firstSettings.take() + secondSettings.take(), QStringList());
}

// The window carries on from the records in the file, so its records box
// shows the rounds of every copy.
void StoresTest::twoWindowsShowTheRoundsOfBoth()
{
    TwoWindows two(settingsPath(), recordsPath());
    MainWindow& first = two.first.window();
    MainWindow& second = two.second.window();
    ScriptedRandom& firstRandom = two.firstRandom;
    ScriptedRandom& secondRandom = two.secondRandom;

    winARound(first, firstRandom);
    winARound(second, secondRandom);
    QCOMPARE(store::RecordsStore(recordsPath()).load(), (game::Records{2, 2, 0, 0, 2, 2, 0, 0}));
    winARound(first, firstRandom);
    QCOMPARE(store::RecordsStore(recordsPath()).load(), (game::Records{3, 3, 0, 0, 3, 3, 0, 0}));
    QCOMPARE(testing_support::recordsShown(first), Wording::records({3, 3, 0, 0, 3, 3, 0, 0}));
}

// The player resets the records in one window after the other window added
// to them: the file is emptied, and the other window adds only its rounds
// since.
void StoresTest::aResetInOneWindowEmptiesTheRecordsOfBoth()
{
    TwoWindows two(settingsPath(), recordsPath());
    MainWindow& first = two.first.window();
    MainWindow& second = two.second.window();
    ScriptedRandom& firstRandom = two.firstRandom;
    winARound(first, firstRandom);
    QCOMPARE(store::RecordsStore(recordsPath()).load().playerWins, 1);

    second.findChild<QAction*>("records")->trigger();
    QTest::mouseClick(buttonCaptioned(*openMessage(), "Сбросить"), Qt::LeftButton);
    QTest::mouseClick(buttonCaptioned(*openMessage(), "Сбросить"), Qt::LeftButton);
    QCOMPARE(openMessage(), nullptr);
    QCOMPARE(store::RecordsStore(recordsPath()).load(), game::Records{});
    QCOMPARE(testing_support::recordsShown(second), Wording::records(game::Records{}));

    winARound(first, firstRandom);
    QCOMPARE(store::RecordsStore(recordsPath()).load(), (game::Records{1, 1, 0, 0, 1, 1, 0, 0}));
    QCOMPARE(testing_support::recordsShown(first), Wording::records({1, 1, 0, 0, 1, 1, 0, 0}));
    QCOMPARE(two.firstRecords.take() + two.secondRecords.take(), QStringList());
}

QTEST_MAIN(StoresTest)
#include "stores_test.moc"
