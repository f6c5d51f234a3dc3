// veltiro --records, the real program run with a home of its own and no
// display: the records as the records box shows them, in the player's
// language, status 0; zeros where there are none; a clear line on the error
// stream and status 1 where the database cannot be read or is a newer
// version's; and nothing written, ever.
#include "KeptFiles.h"
#include "Stores.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using namespace testing_support;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Every file under `folder`, with its size and time, to tell that nothing
// was written.
QStringList everything(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        found << info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                     QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    found.sort();
    return found;
}

const QString ZerosRu = "Игры против компьютера:\n"
                        "  Сыграно раундов:                 0\n"
                        "  Ваших побед:                     0\n"
                        "  Побед компьютера:                0\n"
                        "  Ничьих:                          0\n"
                        "  Самая длинная серия ваших побед: 0\n"
                        "  Матчей выиграно:                 0\n"
                        "  Матчей проиграно:                0\n"
                        "Игры двух игроков в рекордах не учитываются.\n"
                        "Раунды с отменой хода или подсказкой не учитываются и прерывают серию побед.\n";

}  // namespace

class RecordsOptionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void noRecordsAreZeros();
    void theRecordsInTheDatabaseInEnglish();
    void theRecordsOf08AreShownNotCarriedOver();
    void aDatabaseThatCannotBeReadIsOneLineAndStatus1_data();
    void aDatabaseThatCannotBeReadIsOneLineAndStatus1();
    void withoutAHomeThereIsNothingToRead();

private:
    // Runs the program with `arguments` and an environment of its own: a
    // home in the temporary folder unless `home` is false.
    Run run(const QString& language = "C.UTF-8", bool home = true, const QStringList& more = {})
    {
        QProcessEnvironment environment;
        environment.insert("LANG", language);
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        if (home)
            environment.insert("HOME", dir_->filePath("home"));
        for (const QString& entry : more)
            environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir_->path());
        program.start(QStringLiteral(VELTIRO_PROGRAM), {"--records"});
        Run result;
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return result;
        }
        result.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        result.out = QString::fromUtf8(program.readAllStandardOutput());
        result.err = QString::fromUtf8(program.readAllStandardError());
        // Qt 6.8 notes that it fell back to C.UTF-8 when the language's
        // locale is not generated on the machine: Qt's note, not the game's.
        static const QRegularExpression qtNote(
            R"(^Detected locale "[^"\n]*" with character encoding "[^"\n]*", which is not UTF-8\.\n[^\n]*\n[^\n]*\n[^\n]*information\.\n)");
        result.err.remove(qtNote);
        return result;
    }
    QString data() const { return dir_->filePath("home/.local/share/veltiro/veltiro"); }
    QString database() const { return data() + "/records.sqlite"; }

    std::unique_ptr<QTemporaryDir> dir_;
};

void RecordsOptionTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir().mkpath(dir_->filePath("home")));
}

void RecordsOptionTest::noRecordsAreZeros()
{
    const QStringList before = everything(dir_->path());
    const Run ran = run();
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out, ZerosRu);
    QCOMPARE(ran.err, QString());
    QCOMPARE(everything(dir_->path()), before);
}

void RecordsOptionTest::theRecordsInTheDatabaseInEnglish()
{
    store::RecordsStore records(database());
    for (const game::Outcome outcome : {game::Outcome::PlayerWon, game::Outcome::PlayerWon, game::Outcome::Drawn})
        QVERIFY(records.add({outcome, game::Outcome::PlayerWon}));
    const QStringList before = everything(dir_->path());
    // A relative XDG_DATA_HOME is ignored: the home's folder is read.
    const Run ran = run("en_US.UTF-8", true, {"XDG_DATA_HOME=elsewhere"});
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out, QString("Games against the computer:\n"
                              "  Rounds played:          3\n"
                              "  Rounds won:             2\n"
                              "  Rounds lost:            0\n"
                              "  Rounds drawn:           1\n"
                              "  Longest winning streak: 2\n"
                              "  Matches won:            3\n"
                              "  Matches lost:           0\n"
                              "Two-player games are not counted.\n"
                              "Rounds with an undo or a hint are not counted and end a winning streak.\n"));
    QCOMPARE(ran.err, QString());
    QCOMPARE(everything(dir_->path()), before);
}

// Where no database exists yet, the records of 0.8 are what the records box
// would show: they are printed, and nothing is made.
void RecordsOptionTest::theRecordsOf08AreShownNotCarriedOver()
{
    QVERIFY(QDir().mkpath(data()));
    writeFile(data() + "/records.json", R"({"format": 1, "roundsPlayed": 12, "playerWins": 10, "computerWins": 1,
        "draws": 1, "longestRun": 7, "currentRun": 0, "matchesWon": 1, "matchesLost": 0})");
    const QStringList before = everything(dir_->path());
    const Run ran = run();
    QCOMPARE(ran.status, 0);
    QVERIFY2(ran.out.contains("  Сыграно раундов:                 12\n") &&
                 ran.out.contains("  Самая длинная серия ваших побед:  7\n"),
             qPrintable(ran.out));
    QCOMPARE(everything(dir_->path()), before);
}

void RecordsOptionTest::aDatabaseThatCannotBeReadIsOneLineAndStatus1_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");  // %1 the database
    QTest::newRow("newer version") << "newer" << "База рекордов «%1» записана более новой версией игры.";
    QTest::newRow("damaged") << "damaged"
                             << "База рекордов «%1» повреждена. SQLite находит её повреждённой, или это не база данных.";
    // Never opened for reading: a pipe there cannot block.
    QTest::newRow("pipe") << "pipe" << "Вместо базы рекордов «%1» находится именованный канал.";
}

void RecordsOptionTest::aDatabaseThatCannotBeReadIsOneLineAndStatus1()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QVERIFY(QDir().mkpath(data()));
    if (kind == "newer") {
        QVERIFY(store::RecordsStore(database()).add({game::Outcome::PlayerWon, {}}));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(database()).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else if (kind == "damaged") {
        writeFile(database(), QByteArray(4096, 'z'));
    } else {
        prepare(kind, database(), {});
    }
    const QStringList before = everything(dir_->path());
    const Run ran = run();
    QCOMPARE(ran.status, 1);
    QCOMPARE(ran.out, QString());
    QCOMPARE(ran.err, "veltiro: " + QString(said).arg(native(database())) + "\n");
    QCOMPARE(everything(dir_->path()), before);
}

void RecordsOptionTest::withoutAHomeThereIsNothingToRead()
{
    const Run ran = run("C.UTF-8", false);
    QCOMPARE(ran.status, 1);
    QCOMPARE(ran.out, QString());
    QCOMPARE(ran.err, QString("veltiro: Нет домашней папки, где хранить рекорды (HOME не задан как абсолютный путь).\n"));
}

QTEST_GUILESS_MAIN(RecordsOptionTest)
#include "records_option_test.moc"
