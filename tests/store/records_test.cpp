// The records database: rounds of several copies adding up, the records of
// 0.8 carried over once and never written, damaged databases set aside with
// what the running copy knew, every other kind of file left as it is, and
// rounds that cannot be written now kept until they can. No window:
// QCoreApplication. Every file lives in a temporary folder.
#include "Holders.h"
#include "KeptFiles.h"
#include "Language.h"
#include "Stores.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace testing_support;

Q_DECLARE_METATYPE(game::Records)

namespace {

using game::Outcome;
using game::RecordsChange;

const RecordsChange Won{Outcome::PlayerWon, {}};
const RecordsChange Lost{Outcome::ComputerWon, {}};
const RecordsChange Drawn{Outcome::Drawn, {}};

const QByteArray OldRecords = R"({"format": 1, "roundsPlayed": 50, "playerWins": 20,
    "computerWins": 20, "draws": 10, "longestRun": 4, "currentRun": 1,
    "matchesWon": 3, "matchesLost": 2})";
const game::Records OldRecordsRead{50, 20, 20, 10, 4, 1, 3, 2};

// Runs `sql` on the database at `path` as another program would, with
// SQLite's defences off so that it may break the database's rules.
void execute(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const QString said = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(result == SQLITE_OK, qPrintable(said));
}

// What a fresh copy of the game reads there, without writing.
game::Records readBack(const QString& path)
{
    const auto reading = store::RecordsStore::readOnly(path, {});
    return reading.records ? *reading.records : game::Records{-1, -1, -1, -1, -1, -1, -1, -1};
}

// The records after `changes`, by the game's rules.
game::Records after(game::Records records, const std::vector<RecordsChange>& changes)
{
    for (const RecordsChange& change : changes)
        game::apply(records, change);
    return records;
}

QString notSavedNow(const QString& path, const QString& why)
{
    return QString("Не удалось сохранить рекорды в «%1» сейчас: %2. Игра продолжается и помнит свои раунды; они будут "
                   "добавлены, как только это станет возможно, самое позднее при закрытии игры.")
        .arg(native(path), why);
}

const QString SqliteFindsItDamaged = "SQLite находит её повреждённой, или это не база данных.";
const QString FailsTheCheck = "Она не проходит проверку страниц SQLite.";

}  // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundsOfTwoCopiesAddUpAndAResetReachesBoth();
    void oldRecordsAreCarriedOverOnceAndNeverWritten();
    void twoCopiesStartingAtOnceCarryTheOldRecordsOverOnce();
    void oldRecordsThatCannotBeCarriedOver_data();
    void oldRecordsThatCannotBeCarriedOver();
    void aDamagedDatabaseIsSetAsideWithWhatThisCopyKnew_data();
    void aDamagedDatabaseIsSetAsideWithWhatThisCopyKnew();
    void aDamagedDatabaseThroughALinkIsCopiedAsideAndTheLinkStays();
    void keptDatabases_data();
    void keptDatabases();
    void aLockedDatabaseKeepsTheRoundsAndSaysWhoHoldsIt();
    void roundsStillLockedOutAtQuitAreToldLost();
    void aFailedWriteKeepsTheRounds_data();
    void aFailedWriteKeepsTheRounds();
    void aFullDiskKeepsTheRounds();
    void withoutAHomeNothingIsWritten();
    void readingWritesNothing();

private:
    QString path() const { return dir_->filePath("data/records.sqlite"); }
    QString oldPath() const { return dir_->filePath("data/records.json"); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void RecordsTest::initTestCase()
{
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void RecordsTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QDir(dir_->path()).mkpath("data");
    for (const QString& folder : {dir_->path(), dir_->filePath("data")})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
}

void RecordsTest::cleanup()
{
    QFile::setPermissions(dir_->filePath("data"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
}

// Two copies on one home, each adding its rounds as it plays them: the
// database holds every round of both, the runs as they were played one
// after another, and a reset in one copy reaches the other at its next
// change.
void RecordsTest::roundsOfTwoCopiesAddUpAndAResetReachesBoth()
{
    store::RecordsStore first(path());
    store::RecordsStore second(path());
    std::vector<RecordsChange> played;
    for (int n = 0; n < 8; ++n) {
        if (n < 5) {
            QVERIFY(first.add(Won));
            played.push_back(Won);
        }
        const RecordsChange change = n == 6 ? RecordsChange{std::nullopt, Outcome::ComputerWon} : Drawn;
        QVERIFY(second.add(change));
        played.push_back(change);
    }
    const game::Records both = after({}, played);
    QCOMPARE(both, (game::Records{12, 5, 0, 7, 1, 0, 0, 1}));
    QCOMPARE(readBack(path()), both);
    QCOMPARE(first.records(), both);

    QVERIFY(second.resetRecords());
    QCOMPARE(readBack(path()), game::Records{});
    QVERIFY(first.add(Lost));
    QCOMPARE(readBack(path()), (game::Records{1, 0, 1, 0, 0, 0, 0, 0}));
    QCOMPARE(second.records(), (game::Records{1, 0, 1, 0, 0, 0, 0, 0}));
    QCOMPARE(first.take() + second.take(), QStringList());
}

// Where no database exists, the records of 0.8 go into the one made, once;
// the old file is never written (keys it holds that the game does not know
// stay as they were, to the byte), so an older copy still reads it.
void RecordsTest::oldRecordsAreCarriedOverOnceAndNeverWritten()
{
    const QByteArray old = QByteArray(OldRecords).replace(
        "{", R"({"huge": 18446744073709551615, "longer": 12345678901234567890123, "minus": -0, )");
    writeFile(oldPath(), old);
    store::RecordsStore store(path(), oldPath());
    QCOMPARE(store.records(), OldRecordsRead);
    QVERIFY(store.add(Won));
    QCOMPARE(readBack(path()), after(OldRecordsRead, {Won}));
    QVERIFY(store.resetRecords());
    QVERIFY(store.add(Drawn));
    QCOMPARE(readBack(path()), (game::Records{1, 0, 0, 1, 0, 0, 0, 0}));
    // A later start carries nothing over again.
    store::RecordsStore later(path(), oldPath());
    QCOMPARE(later.records(), (game::Records{1, 0, 0, 1, 0, 0, 0, 0}));
    QCOMPARE(store.take() + later.take(), QStringList());
    QCOMPARE(readFile(oldPath()), old);
}

// Two copies started at once both find no database: the records of 0.8 are
// carried over once, not twice. Tried a number of times, the two released
// together each time.
void RecordsTest::twoCopiesStartingAtOnceCarryTheOldRecordsOverOnce()
{
    writeFile(oldPath(), OldRecords);
    for (int trial = 0; trial < 20; ++trial) {
        QFile::remove(path());
        int go[2];
        QCOMPARE(pipe(go), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = fork();
            QVERIFY(copy >= 0);
            if (copy == 0) {
                char byte = 0;
                if (::read(go[0], &byte, 1) != 1)
                    _exit(2);
                store::RecordsStore store(path(), oldPath());
                _exit(store.add(Won) && store.take().isEmpty() ? 0 : 3);
            }
        }
        QCOMPARE(::write(go[1], "gg", 2), 2);
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t copy : copies) {
            int status = 0;
            QCOMPARE(waitpid(copy, &status, 0), copy);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(readBack(path()), after(OldRecordsRead, {Won, Won}));
    }
}

// Records of 0.8 that cannot be carried over: the database starts empty,
// the player is told why, and the old file stays as it is.
void RecordsTest::oldRecordsThatCannotBeCarriedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QByteArray good = OldRecords;
    const QString notRecords = "Файл не читается как файл рекордов.";
    const QString notACount = "Значение «%1» у «%2» — не целое число от 0 до 2147483647.";
    QTest::newRow("empty") << "file" << QByteArray() << "Файл пуст.";
    QTest::newRow("blank") << "file" << QByteArray(" \n") << notRecords;
    QTest::newRow("truncated") << "file" << good.left(good.size() / 2) << notRecords;
    static constexpr char png[] = "\x89PNG\r\n\x1a\n\x00\x00";
    QTest::newRow("garbage") << "file" << QByteArray(png, sizeof png - 1) << notRecords;
    QTest::newRow("not an object") << "file" << QByteArray("[1, 2, 3]") << notRecords;
    QTest::newRow("no format") << "file" << QByteArray(good).replace("\"format\": 1,", "")
                               << "В файле не указан формат.";
    QTest::newRow("format a fraction") << "file" << QByteArray(good).replace("\"format\": 1", "\"format\": 1.5")
                                       << "Формат «1.5» неизвестен.";
    QTest::newRow("format a word") << "file" << QByteArray(good).replace("\"format\": 1", "\"format\": \"one\"")
                                   << "Формат «one» неизвестен.";
    QTest::newRow("newer version") << "file" << QByteArray(good).replace("\"format\": 1", "\"format\": 2")
                                   << "Он записан более новой версией игры.";
    QTest::newRow("wrong type") << "file" << QByteArray(good).replace("\"draws\": 10", "\"draws\": \"ten\"")
                                << notACount.arg("ten", "draws");
    QTest::newRow("negative") << "file" << QByteArray(good).replace("\"draws\": 10", "\"draws\": -1")
                              << notACount.arg("-1", "draws");
    QTest::newRow("fraction") << "file" << QByteArray(good).replace("\"draws\": 10", "\"draws\": 1.5")
                              << notACount.arg("1.5", "draws");
    QTest::newRow("past the maximum") << "file"
                                      << QByteArray(good).replace("\"draws\": 10", "\"draws\": 2147483648")
                                      << notACount.arg("2147483648", "draws");
    QTest::newRow("counts do not add up") << "file"
                                          << QByteArray(good).replace("\"roundsPlayed\": 50", "\"roundsPlayed\": 9")
                                          << "Числа в рекордах не сходятся.";
    QTest::newRow("missing count") << "file" << QByteArray(good).replace("\"longestRun\": 4,", "")
                                   << "Нет счёта «longestRun».";
    QTest::newRow("pipe") << "pipe" << QByteArray() << "На его месте находится именованный канал.";
    QTest::newRow("folder") << "folder" << QByteArray() << "На его месте находится папка.";
    QTest::newRow("no permission to read") << "unreadable" << good
                                           << "Его не удаётся прочитать: нет прав на его чтение.";
    QTest::newRow("huge") << "huge" << QByteArray() << "Файл больше 64 КиБ — игра никогда не пишет так много.";
}

void RecordsTest::oldRecordsThatCannotBeCarriedOver()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    prepare(kind, oldPath(), contents);
    const QString before = describe(oldPath());
    const QString told = dir_->filePath("told");
    // The user nobody makes the database there too.
    QVERIFY(QFile::setPermissions(dir_->filePath("data"), QFileDevice::Permissions(0x7777)));
    const int status = inChild([&] {
        store::RecordsStore store(path(), oldPath());
        bool empty = false;
        {
            AsNobody nobody(kind == "unreadable");
            empty = store.records() == game::Records{} && store.add(Won);
        }
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(store.take().join('\n').toUtf8());
        return empty ? 0 : 1;
    });
    QVERIFY2(status != -1, "the store waited on what stands where the old records are");
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)),
             QString("Рекорды прежней версии из «%1» не удалось перенести. %2 Файл останется как есть; рекорды "
                     "начаты заново.")
                 .arg(native(oldPath()), reason));
    QCOMPARE(describe(oldPath()), before);
    QVERIFY(setAsideBeside(oldPath()).isEmpty());
    QCOMPARE(readBack(path()), after({}, {Won}));
}

// The database is damaged while the game runs: the next time it is needed
// (the records box, or the next round) it is set aside byte for byte, its
// journal with it, and a new one holds what this copy last knew with its
// own rounds. The player is told, and the records survive a restart.
void RecordsTest::aDamagedDatabaseIsSetAsideWithWhatThisCopyKnew_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("roundAfter");  // found by the next round, else by the records box
    QTest::addColumn<QStringList>("reasons");  // one of these, as SQLite judges
    const QStringList bySqlite{SqliteFindsItDamaged, FailsTheCheck};
    for (const bool round : {false, true}) {
        const char* by = round ? ", found by a round" : ", found by the records box";
        QTest::newRow(qPrintable(QString("garbage") + by)) << "garbage" << round << bySqlite;
        QTest::newRow(qPrintable(QString("garbage with a journal") + by)) << "garbage with a journal" << round << bySqlite;
        QTest::newRow(qPrintable(QString("cut short") + by)) << "cut short" << round << bySqlite;
        QTest::newRow(qPrintable(QString("a page overwritten") + by)) << "a page overwritten" << round << bySqlite;
        QTest::newRow(qPrintable(QString("not a records database") + by))
            << "not a records database" << round << QStringList{"Это не база рекордов."};
        QTest::newRow(qPrintable(QString("no table of records") + by))
            << "no table of records" << round << QStringList{"В ней нет таблицы рекордов, или таблица неполна."};
        // SQLite's check finds the broken rule of the table first.
        QTest::newRow(qPrintable(QString("a count that is text") + by))
            << "a count that is text" << round
            << QStringList{FailsTheCheck, "Значение «ten» у «draws» — не целое число от 0 до 2147483647."};
        QTest::newRow(qPrintable(QString("counts that do not add up") + by))
            << "counts that do not add up" << round << QStringList{"Числа в рекордах не сходятся."};
    }
}

void RecordsTest::aDamagedDatabaseIsSetAsideWithWhatThisCopyKnew()
{
    QFETCH(QString, damage);
    QFETCH(bool, roundAfter);
    QFETCH(QStringList, reasons);
    writeFile(oldPath(), OldRecords);
    store::RecordsStore store(path(), oldPath());
    QVERIFY(store.add(Won));  // the 50 rounds of 0.8 and one more
    const game::Records known = after(OldRecordsRead, {Won});
    QCOMPARE(readBack(path()), known);

    const QByteArray good = readFile(path());
    if (damage.startsWith("garbage")) {
        writeFile(path(), QByteArray(3000, '\x5a'));
        if (damage.endsWith("journal"))
            writeFile(path() + "-journal", "a journal left behind");
    } else if (damage == "cut short") {
        writeFile(path(), good.left(1500));
    } else if (damage == "a page overwritten") {
        writeFile(path(), good.left(4096) + QByteArray(good.size() - 4096, '\xff'));
    } else if (damage == "not a records database") {
        QVERIFY(QFile::remove(path()));
        execute(path(), "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');");
    } else if (damage == "no table of records") {
        execute(path(), "DROP TABLE records;");
    } else if (damage == "a count that is text") {
        execute(path(), "PRAGMA ignore_check_constraints = ON; UPDATE records SET draws = 'ten';");
    } else if (damage == "counts that do not add up") {
        execute(path(), "UPDATE records SET rounds_played = 9;");
    }
    const QByteArray damaged = readFile(path());

    game::Records expected = known;
    if (roundAfter) {
        QVERIFY(store.add(Drawn));
        expected = after(known, {Drawn});
    } else {
        QCOMPARE(store.records(), known);
    }
    const QStringList aside = setAsideBeside(path());
    const bool journal = damage.endsWith("journal");
    QCOMPARE(aside.size(), journal ? 2 : 1);
    const QString asidePath = QFileInfo(path()).dir().filePath(aside.first());
    QCOMPARE(readFile(asidePath), damaged);
    if (journal) {
        QCOMPARE(aside.last(), aside.first() + "-journal");
        QCOMPARE(readFile(asidePath + "-journal"), QByteArray("a journal left behind"));
        QVERIFY(!QFile::exists(path() + "-journal"));
    }
    const QStringList told = store.take();
    QCOMPARE(told.size(), 1);
    bool toldOne = false;
    for (const QString& reason : reasons)
        toldOne = toldOne || told.first() == QString("База рекордов «%1» повреждена. %2 Она сохранена как «%3»; на её "
                                                     "место записаны рекорды, известные этой игре.")
                                                 .arg(native(path()), reason, native(asidePath));
    QVERIFY2(toldOne, qPrintable(told.first()));
    // A restart reads what was known, and the rounds since.
    QCOMPARE(readBack(path()), expected);
    store::RecordsStore restarted(path(), oldPath());
    QCOMPARE(restarted.records(), expected);
    QCOMPARE(restarted.take(), QStringList());
    QCOMPARE(readFile(oldPath()), OldRecords);
}

// The database is a link into the player's dotfiles: the damaged file's
// bytes are copied aside beside the link, the link stays, and the new
// database is written through it.
void RecordsTest::aDamagedDatabaseThroughALinkIsCopiedAsideAndTheLinkStays()
{
    const QString target = dir_->filePath("dotfiles/records.sqlite");
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(store::RecordsStore(target).add(Won));
    QVERIFY(QFile::link(target, path()));
    store::RecordsStore store(path());
    QCOMPARE(store.records(), after({}, {Won}));
    QCOMPARE(describe(path()), "link to " + target);
    writeFile(target, QByteArray(2000, '\x01'));
    QVERIFY(store.add(Won));
    const QStringList aside = setAsideBeside(path());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(QFileInfo(path()).dir().filePath(aside.first())), QByteArray(2000, '\x01'));
    QCOMPARE(describe(path()), "link to " + target);
    QCOMPARE(readBack(target), after({}, {Won, Won}));
    QCOMPARE(store.take().size(), 1);
    QVERIFY(store.add(Won));
    QCOMPARE(readBack(path()), after({}, {Won, Won, Won}));
}

// Databases that are not damaged, or not files at all: what stays where,
// what the records box shows, what the player is told (once), and whether
// a round is written.
void RecordsTest::keptDatabases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");  // %1 the database, %3 its folder
    QTest::addColumn<bool>("written");
    const QString notAFile = "Вместо базы рекордов «%1» находится %4. Это останется как есть; рекорды этой игры не "
                             "сохраняются.";
    const QString unreadable = "Базу рекордов «%1» не удаётся прочитать: %4. Она останется как есть; рекорды этой игры "
                               "не сохраняются.";
    QTest::newRow("newer version") << "newer"
                                   << "База рекордов «%1» записана более новой версией игры. Игра читает её, но не "
                                      "изменяет; рекорды этой игры не сохраняются."
                                   << false;
    QTest::newRow("pipe") << "pipe" << QString(notAFile).replace("%4", "именованный канал") << false;
    QTest::newRow("folder") << "folder" << QString(notAFile).replace("%4", "папка") << false;
    QTest::newRow("link to nothing") << "link to nothing"
                                     << QString(notAFile).replace("%4", "ссылка на несуществующий «%3/nowhere/file»")
                                     << false;
    QTest::newRow("no permission to read") << "unreadable"
                                           << QString(unreadable).replace("%4", "нет прав на его чтение") << false;
    QTest::newRow("closed folder") << "closed folder"
                                   << QString(unreadable).replace("%4", "нет прав на открытие папки «%3»") << false;
    QTest::newRow("an empty file") << "empty" << QString() << true;
    // A pipe where SQLite puts its journal: never waited on; the rounds wait.
    QTest::newRow("pipe at its journal")
        << "pipe at its journal"
        << notSavedNow("%1", "вместо её журнала «%1-journal» находится именованный канал") << false;
}

void RecordsTest::keptDatabases()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(bool, written);
    game::Records kept;
    if (kind == "newer") {
        // A newer version's database: more to it, and its version above ours.
        store::RecordsStore(path()).add(Won);
        execute(path(), "ALTER TABLE records ADD COLUMN streak_dates TEXT; CREATE TABLE rounds (at INTEGER);"
                        "PRAGMA user_version = 2;");
        kept = after({}, {Won});
    } else if (kind == "unreadable" || kind == "closed folder") {
        store::RecordsStore(path()).add(Won);
        prepare(kind == "unreadable" ? "unreadable" : "closed folder", path(), readFile(path()));
    } else if (kind == "empty") {
        writeFile(path(), {});
    } else if (kind == "pipe at its journal") {
        // SQLite cannot open the database past it: nothing to show but this
        // game's rounds.
        store::RecordsStore(path()).add(Won);
        prepare("pipe", path() + "-journal", {});
    } else {
        prepare(kind, path(), {});
    }
    const QString before = describe(path());
    const bool asNobody = kind == "unreadable" || kind == "closed folder";

    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        store::RecordsStore store(path());
        bool shown = false;
        bool saved = false;
        bool shownAfter = false;
        QStringList problems;
        {
            AsNobody nobody(asNobody);
            shown = store.records() == kept;
            problems = store.take();
            saved = store.add(Won);
            shownAfter = store.records() == after(kept, {Won});
            problems += store.take();
        }
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(problems.join('\n').toUtf8());
        return (shown ? 0 : 1) + (saved == written ? 0 : 2) + (shownAfter ? 0 : 4);
    });
    QVERIFY2(status != -1, "the store waited on what stands there");
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)),
             QString(said).replace("%1", native(path())).replace("%3", native(QFileInfo(path()).absolutePath())));
    QVERIFY(setAsideBeside(path()).isEmpty());
    if (!written)
        QCOMPARE(describe(path()), before);
    else
        QCOMPARE(readBack(path()), after({}, {Won}));
}

// Another program holds SQLite's lock past the game's patience, as a copy
// stopped in the middle of a change would: the round is kept, the player is
// told once who holds the database, the records box shows the round, and
// the next change writes both.
void RecordsTest::aLockedDatabaseKeepsTheRoundsAndSaysWhoHoldsIt()
{
    store::RecordsStore store(path());
    QVERIFY(store.add(Won));
    {
        DatabaseHolder holder(path());
        QVERIFY(holder.held());
        QVERIFY(!store.add(Lost));
        QVERIFY(!store.add(Drawn));
        QCOMPARE(store.take(), QStringList{QString("Не удалось сохранить рекорды в «%1» сейчас: другая копия игры "
                                                   "(процесс %2) держит базу занятой. Игра продолжается и помнит свои "
                                                   "раунды; они будут добавлены при следующем изменении или при "
                                                   "закрытии игры.")
                                               .arg(native(path()))
                                               .arg(holder.pid())});
        QCOMPARE(store.records(), after({}, {Won, Lost, Drawn}));
        QVERIFY(store.hasPending());
    }
    QCOMPARE(readBack(path()), after({}, {Won}));
    QVERIFY(store.add(Won));
    QCOMPARE(readBack(path()), after({}, {Won, Lost, Drawn, Won}));
    QVERIFY(!store.hasPending());
    QCOMPARE(store.take(), QStringList());
}

// At quit the lock is still held: the rounds are lost, and the player is
// told so on the way out, not promised them.
void RecordsTest::roundsStillLockedOutAtQuitAreToldLost()
{
    store::RecordsStore store(path());
    QVERIFY(store.add(Won));
    DatabaseHolder holder(path());
    QVERIFY(holder.held());
    QVERIFY(!store.add(Lost));
    store.take();
    QVERIFY(!store.writePending(std::chrono::milliseconds(50)));
    QCOMPARE(store.take(), QStringList{QString("Последние раунды этой игры не удалось добавить в рекорды в «%1»: "
                                               "другая копия игры (процесс %2) держит базу занятой.")
                                           .arg(native(path()))
                                           .arg(holder.pid())});
    holder.release();
    QVERIFY(store.writePending());
    QCOMPARE(readBack(path()), after({}, {Won, Lost}));
}

// A write that cannot be done now (a file size limit, SIGXFSZ ignored as the
// game does; a folder the player may not write in): the database stays as
// it was, the round is kept, the player is told why, once, and the round
// goes once it can.
void RecordsTest::aFailedWriteKeepsTheRounds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("file size limit") << "limit"
                                     << "файл стал бы больше, чем этой программе разрешено записывать (ulimit -f)";
    QTest::newRow("folder not writable") << "folder" << "нет прав на запись в папку «%3»";
}

void RecordsTest::aFailedWriteKeepsTheRounds()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    if (fault == "folder" && geteuid() != 0)
        QSKIP("as another user than root the folder test needs a second user; run as root");
    store::RecordsStore(path()).add(Won);
    const QByteArray before = readFile(path());
    if (fault == "folder")
        QCOMPARE(chown(QFile::encodeName(path()).constData(), 65534, 65534), 0);
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        if (fault == "limit") {
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
        } else if (setresuid(65534, 65534, 0) != 0) {
            return 2;
        }
        store::RecordsStore store(path());
        if (store.add(Lost) || store.add(Drawn) || store.records() != after({}, {Won, Lost, Drawn}))
            return 3;
        if (fault == "limit")
            setrlimit(RLIMIT_FSIZE, &unlimited);
        else if (setresuid(0, 0, 0) != 0)
            return 5;
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(store.take().join('\n').toUtf8());
        if (readFile(path()) != before)
            return 4;
        return store.writePending() ? 0 : 6;
    });
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)),
             notSavedNow(path(), QString(why).replace("%3", native(QFileInfo(path()).absolutePath()))));
    QCOMPARE(readBack(path()), after({}, {Won, Lost, Drawn}));
    QVERIFY(setAsideBeside(path()).isEmpty());
}

// A disk of 64 KiB of its own, filled to the last byte: rounds are kept,
// the database stays whole, and once there is room the next round writes
// them all.
void RecordsTest::aFullDiskKeepsTheRounds()
{
    const QString disk = dir_->filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        if (!mountSmallDisk(disk, "64k"))
            return CannotMount;
        const QString file = disk + "/records.sqlite";
        store::RecordsStore store(file);
        if (!store.add(Won))
            return 10;
        const QString filler = fillDisk(disk);
        for (int n = 0; n < 3; ++n)
            if (store.add(Lost))
                return 11;
        if (readBack(file) != after({}, {Won}) || store.records() != after({}, {Won, Lost, Lost, Lost}))
            return 12;
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(store.take().join('\n').toUtf8());
        QFile::remove(filler);
        if (!store.add(Drawn))
            return 13;
        return readBack(file) == after({}, {Won, Lost, Lost, Lost, Drawn}) ? 0 : 14;
    });
    if (status == CannotMount)
        QSKIP("a small disk cannot be mounted here (no mount namespace allowed); a failed write is still tried in "
              "aFailedWriteKeepsTheRounds");
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)), notSavedNow(disk + "/records.sqlite", "диск заполнен"));
}

void RecordsTest::withoutAHomeNothingIsWritten()
{
    store::RecordsStore store{QString()};
    QVERIFY(!store.add(Won));
    QVERIFY(!store.add(Won));
    QCOMPARE(store.records(), after({}, {Won, Won}));
    QCOMPARE(store.take(), QStringList{"Рекорды не сохраняются: нет домашней папки, где их хранить (HOME не задан как "
                                       "абсолютный путь)."});
}

// What veltiro --records reads: nothing is made, carried over or written.
void RecordsTest::readingWritesNothing()
{
    using Reading = store::RecordsStore::Reading;
    const auto listing = [&] { return QDir(dir_->filePath("data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System); };
    Reading reading = store::RecordsStore::readOnly(path(), oldPath());
    QCOMPARE(reading.records, std::optional<game::Records>(game::Records{}));
    writeFile(oldPath(), OldRecords);
    const QStringList before = listing();
    reading = store::RecordsStore::readOnly(path(), oldPath());
    QCOMPARE(reading.records, std::optional<game::Records>(OldRecordsRead));
    QCOMPARE(listing(), before);

    store::RecordsStore(path(), oldPath()).add(Won);
    QCOMPARE(store::RecordsStore::readOnly(path(), oldPath()).records,
             std::optional<game::Records>(after(OldRecordsRead, {Won})));
    execute(path(), "PRAGMA user_version = 2;");
    reading = store::RecordsStore::readOnly(path(), oldPath());
    QVERIFY(!reading.records);
    QCOMPARE(reading.problem, QString("База рекордов «%1» записана более новой версией игры.").arg(native(path())));
    writeFile(path(), "not a database at all, as long as a page of one would be");
    reading = store::RecordsStore::readOnly(path(), oldPath());
    QVERIFY(!reading.records);
    QCOMPARE(reading.problem, QString("База рекордов «%1» повреждена. %2").arg(native(path()), SqliteFindsItDamaged));
    QVERIFY(setAsideBeside(path()).isEmpty());
    QCOMPARE(readFile(oldPath()), OldRecords);
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "records_test.moc"
