// The settings file: what is read from it, what a save changes in it (only
// the values of the game's own lines), damaged files set aside, every other
// kind of file left as it is, the lock beside it, and what the player is
// told. No window: QCoreApplication. Every file lives in a temporary folder.
#include "Holders.h"
#include "KeptFiles.h"
#include "Language.h"
#include "Stores.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

using namespace testing_support;

Q_DECLARE_METATYPE(game::Options)

namespace {

const QByteArray GoodSettings = "[General]\nformat=1\nside=X\nopponent=perfect\nmatch=lead\nrounds=3\n";
const game::Options GoodSettingsRead{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::Lead, 3};
const game::Options Chosen{game::Mark::Nought, game::Opponent::SecondPlayer, game::MatchRule::TotalRounds, 7};

QString notSaved(const QString& path, const QString& why)
{
    return QString("Не удалось сохранить настройки в «%1»: %2. Игра продолжается с ними и попробует снова при "
                   "следующем изменении и при закрытии.")
        .arg(native(path), why);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placesFollowTheXdgRules_data();
    void placesFollowTheXdgRules();
    void withoutAHomeNothingIsWritten();
    void damagedSettingsAreSetAsideAndToldOnce_data();
    void damagedSettingsAreSetAsideAndToldOnce();
    void keptSettingsFiles_data();
    void keptSettingsFiles();
    void settingsKeepEveryOtherByte_data();
    void settingsKeepEveryOtherByte();
    void aDamagedFileThroughALinkIsCopiedAsideAndTheLinkStays();
    void whatStandsAtTheLockIsNeverWaitedOn_data();
    void whatStandsAtTheLockIsNeverWaitedOn();
    void aLockHeldLongIsToldWithItsHolderAndTheSettingsSavedLater_data();
    void aLockHeldLongIsToldWithItsHolderAndTheSettingsSavedLater();
    void aStaleLockOfAnotherUserNeverBlocks_data();
    void aStaleLockOfAnotherUserNeverBlocks();
    void aLockThatComesAndGoesNeverFailsASave();
    void anUnusableTemporaryFolderDoesNotStopASave();
    void aFailedWriteKeepsTheFileAsItWas();
    void aFullDiskKeepsTheFileAsItWas();
    void theLastChoiceOfTwoCopiesWins();
    void aSaveReplacesTheFileAndAHardLinkKeepsTheOldBytes();

private:
    QString path() const { return dir_->filePath("config/veltiro.conf"); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsTest::initTestCase()
{
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

void SettingsTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QDir(dir_->path()).mkpath("config");
    // Open to the user nobody, who reads the unreadable files.
    for (const QString& folder : {dir_->path(), dir_->filePath("config")})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
}

void SettingsTest::cleanup()
{
    // A row may have closed the folder.
    QFile::setPermissions(dir_->filePath("config"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
}

// The environment in rows: "NAME=value" each, unset when missing.
void SettingsTest::placesFollowTheXdgRules_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("records");
    QTest::newRow("home only") << QStringList{"HOME=/home/ann"} << "/home/ann/.config/veltiro/veltiro.conf"
                               << "/home/ann/.local/share/veltiro/veltiro/records.sqlite";
    QTest::newRow("absolute XDG folders")
        << QStringList{"HOME=/home/ann", "XDG_CONFIG_HOME=/cfg", "XDG_DATA_HOME=/data/"}
        << "/cfg/veltiro/veltiro.conf" << "/data/veltiro/veltiro/records.sqlite";
    // Relative values are ignored, as the XDG rules say: never the folder the
    // game was started from.
    QTest::newRow("relative XDG folders")
        << QStringList{"HOME=/home/ann", "XDG_CONFIG_HOME=cfg", "XDG_DATA_HOME=./data"}
        << "/home/ann/.config/veltiro/veltiro.conf" << "/home/ann/.local/share/veltiro/veltiro/records.sqlite";
    QTest::newRow("empty XDG folders") << QStringList{"HOME=/home/ann", "XDG_CONFIG_HOME=", "XDG_DATA_HOME="}
                                       << "/home/ann/.config/veltiro/veltiro.conf"
                                       << "/home/ann/.local/share/veltiro/veltiro/records.sqlite";
    // No usable home: nowhere, rather than "//.local/share" or the current folder.
    QTest::newRow("no home") << QStringList{} << QString() << QString();
    QTest::newRow("relative home") << QStringList{"HOME=ann"} << QString() << QString();
    QTest::newRow("no home, absolute XDG folders")
        << QStringList{"XDG_CONFIG_HOME=/cfg", "XDG_DATA_HOME=/data"} << "/cfg/veltiro/veltiro.conf"
        << "/data/veltiro/veltiro/records.sqlite";
}

void SettingsTest::placesFollowTheXdgRules()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, settings);
    QFETCH(QString, records);
    const store::Places places = store::Places::from([&](const char* name) {
        for (const QString& entry : environment)
            if (entry.section('=', 0, 0) == QLatin1String(name))
                return entry.section('=', 1).toUtf8();
        return QByteArray();
    });
    QCOMPARE(places.settings, settings);
    QCOMPARE(places.records, records);
    QCOMPARE(places.oldRecords,
             records.isEmpty() ? QString() : QString(records).replace("records.sqlite", "records.json"));
}

void SettingsTest::withoutAHomeNothingIsWritten()
{
    store::SettingsStore store{QString()};
    QCOMPARE(store.load(), game::Options{});
    QVERIFY(!store.save(Chosen));
    QVERIFY(!store.save(game::Options{}));
    QCOMPARE(store.take(), QStringList{"Настройки не сохраняются: нет домашней папки, где их хранить (HOME не "
                                       "задан как абсолютный путь)."});
}

void SettingsTest::damagedSettingsAreSetAsideAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QString unknown = "Значение «%1» у «%2» игре неизвестно.";
    const QString unreadable = "Файл не читается как файл настроек.";
    QTest::newRow("truncated") << QByteArray("[General]\nformat=1\nside=O\nopp") << unreadable;
    static constexpr char garbage[] = "\x01\xff\xfe PK\x03\x04 \x00\x00 ###";
    QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << unreadable;
    QTest::newRow("section without its bracket") << QByteArray("[General\nformat=1\nside=X\n") << unreadable;
    QTest::newRow("rounds not a number")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=three\n")
        << "Значение «three» у «rounds» — не целое число.";
    QTest::newRow("rounds a list") << QByteArray("[General]\nformat=1\nmatch=lead\nrounds=1, 2\n")
                                   << "Значение «1, 2» у «rounds» — не целое число.";
    QTest::newRow("rounds out of range")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=lead\nrounds=150\n")
        << "Значение «150» у «rounds» — не целое число от 1 до 99.";
    QTest::newRow("rounds with rounds without end") << QByteArray("[General]\nformat=1\nmatch=endless\nrounds=4\n")
                                                    << "Значение «4» у «rounds» не подходит к раундам без конца.";
    QTest::newRow("match outside the list")
        << QByteArray("[General]\nformat=1\nside=O\nopponent=computer\nmatch=sometimes\nrounds=3\n")
        << unknown.arg("sometimes", "match");
    QTest::newRow("unknown side") << QByteArray("[General]\nformat=1\nside=Z\nopponent=computer\n")
                                  << unknown.arg("Z", "side");
    QTest::newRow("unknown opponent") << QByteArray("[General]\nopponent=cat\n") << unknown.arg("cat", "opponent");
    // Read as they stand, never decoded.
    QTest::newRow("a variant of Qt's") << QByteArray("[General]\nside=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n")
                                       << unknown.arg("@Variant(000x7f000x1)", "side");
    QTest::newRow("format not a number") << QByteArray("[General]\nformat=abc\nside=O\n") << "Формат «abc» неизвестен.";
    QTest::newRow("format zero") << QByteArray("[General]\nformat=0\nside=O\n") << "Формат «0» неизвестен.";
}

void SettingsTest::damagedSettingsAreSetAsideAndToldOnce()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    writeFile(path(), contents);
    store::SettingsStore store(path());

    QCOMPARE(store.load(), game::Options{});

    const QStringList aside = setAsideBeside(path());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(path()).dir().filePath(aside.first());
    QCOMPARE(readFile(asidePath), contents);
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(store.take(), QStringList{QString("Файл настроек «%1» повреждён. %2 Он сохранён как «%3»; игра начата с "
                                               "настройками по умолчанию.")
                                           .arg(native(path()), reason, native(asidePath))});

    // The next save writes a fresh file; the damaged one stays aside.
    QVERIFY(store.save(Chosen));
    QCOMPARE(store.take(), QStringList());
    store::SettingsStore again(path());
    QCOMPARE(again.load(), Chosen);
    QCOMPARE(again.take(), QStringList());
    QCOMPARE(setAsideBeside(path()).size(), 1);
}

// Files that are not damaged, or not files at all: what stays where, what
// the game plays with, what it says (once), and whether it writes later. In
// `said`, %1 is the file, %2 the name it was set aside under, %3 its folder.
void SettingsTest::keptSettingsFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<game::Options>("playsWith");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("written");

    const QString leftAlone = "Он останется как есть; игра начата с настройками по умолчанию, и они не сохраняются.";
    const QString notAFile = "Вместо файла настроек «%1» находится %4. Это останется как есть; игра начата с "
                             "настройками по умолчанию, и они не сохраняются.";
    const QString newer = "Файл настроек «%1» записан более новой версией игры. Он останется как есть и не будет "
                          "изменён; игра начата с настройками по умолчанию, и они не сохраняются.";
    QTest::newRow("newer version") << "file" << QByteArray("[General]\nformat=2\nside=X\ncolours=dark\n")
                                   << game::Options{} << newer << false << false;
    // A number too large to read is a format from far in the future.
    QTest::newRow("format past any number") << "file" << QByteArray("[General]\nformat=4294967296\nside=X\n")
                                            << game::Options{} << newer << false << false;
    // A missing key takes its default; the rest, unknown keys too, is kept.
    QTest::newRow("missing keys") << "file" << QByteArray("[General]\nformat=1\nside=X\nopponent=perfect\nfuture=kept\n")
                                  << game::Options{game::Mark::Cross, game::Opponent::PerfectComputer,
                                                   game::MatchRule::Endless, 0}
                                  << QString() << false << true;
    QTest::newRow("no format") << "file" << QByteArray("[General]\nmatch=first-to\nrounds=5\n")
                               << game::Options{game::Mark::Nought, game::Opponent::Computer,
                                                game::MatchRule::FirstTo, 5}
                               << QString() << false << true;
    // An empty file holds no settings: it is no damage.
    QTest::newRow("empty") << "file" << QByteArray() << game::Options{} << QString() << false << true;
    QTest::newRow("comments only") << "file" << QByteArray("; mine\n\n# also mine\n") << game::Options{}
                                   << QString() << false << true;
    // Some editors begin a file with a byte-order mark.
    QTest::newRow("byte-order mark") << "file" << QByteArray("\xEF\xBB\xBF[General]\nformat=1\nside=X\n")
                                     << game::Options{game::Mark::Cross, game::Opponent::Computer,
                                                      game::MatchRule::Endless, 0}
                                     << QString() << false << true;
    QTest::newRow("no permission to read")
        << "unreadable" << GoodSettings << game::Options{}
        << "Файл настроек «%1» не удаётся прочитать: нет прав на его чтение. " + leftAlone << false << false;
    QTest::newRow("read error") << "read error" << QByteArray() << game::Options{}
                                << "Файл настроек «%1» не удаётся прочитать: система не смогла его прочитать. " +
                                       leftAlone
                                << false << false;
    QTest::newRow("pipe") << "pipe" << QByteArray() << game::Options{}
                          << QString(notAFile).replace("%4", "именованный канал") << false << false;
    QTest::newRow("folder") << "folder" << QByteArray() << game::Options{} << QString(notAFile).replace("%4", "папка")
                            << false << false;
    QTest::newRow("link to nothing") << "link to nothing" << QByteArray() << game::Options{}
                                     << QString(notAFile).replace("%4", "ссылка на несуществующий «%3/nowhere/file»")
                                     << false << false;
    // Told when the game starts, not first at a save.
    QTest::newRow("closed folder")
        << "closed folder" << GoodSettings << game::Options{}
        << "Файл настроек «%1» не удаётся прочитать: нет прав на открытие папки «%3». " + leftAlone << false << false;
    QTest::newRow("huge") << "huge" << QByteArray() << game::Options{}
                          << "Файл настроек «%1» повреждён. Файл больше 64 КиБ — игра никогда не пишет так много. Он "
                             "сохранён как «%2»; игра начата с настройками по умолчанию."
                          << true << true;
}

void SettingsTest::keptSettingsFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(game::Options, playsWith);
    QFETCH(QString, said);
    QFETCH(bool, setAside);
    QFETCH(bool, written);
    prepare(kind, path(), contents);
    const QString before = describe(path());
    const bool unreadable = kind == "unreadable" || kind == "closed folder";

    // In a child: a pipe there must not block the test.
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        store::SettingsStore store(path());
        game::Options loaded;
        QStringList problems;
        bool saved = false;
        {
            AsNobody nobody(unreadable);
            loaded = store.load();
            problems = store.take();
            saved = store.save(Chosen);
        }
        QFile out(told);
        if (!out.open(QIODevice::WriteOnly) || out.write(problems.join('\n').toUtf8()) < 0)
            return 2;
        if (!store.take().isEmpty())
            return 3;  // a save says nothing more
        return (loaded == playsWith ? 0 : 4) + (saved == written ? 0 : 8);
    });
    QVERIFY2(status != -1, "the store waited on what stands there");
    QCOMPARE(status, 0);

    const QStringList aside = setAsideBeside(path());
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    const QString asidePath = setAside ? QFileInfo(path()).dir().filePath(aside.first()) : QString();
    if (setAside)
        QCOMPARE(describe(asidePath), before);
    QCOMPARE(QString::fromUtf8(readFile(told)), QString(said)
                                                    .replace("%1", native(path()))
                                                    .replace("%2", native(asidePath))
                                                    .replace("%3", native(QFileInfo(path()).absolutePath())));
    if (!written) {
        QCOMPARE(describe(path()), before);
        return;
    }
    store::SettingsStore again(path());
    QCOMPARE(again.load(), Chosen);
    QCOMPARE(again.take(), QStringList());
    if (contents.contains("future"))
        QVERIFY2(readFile(path()).contains("future=kept"), readFile(path()).constData());
}

// The game's own values change; every other byte of the file stays, the
// comments, spacing and quotes on the game's own lines included, and every
// odd spelling a player may write reads as the player meant it and saves.
void SettingsTest::settingsKeepEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<game::Options>("read");
    QTest::addColumn<QByteArray>("after");
    const game::Options defaults;
    const game::Options crosses{game::Mark::Cross, game::Opponent::Computer, game::MatchRule::Endless, 0};
    QTest::newRow("fresh") << QByteArray() << defaults
                           << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\n");
    QTest::newRow("comments, lists and Latin-1")
        << QByteArray("; notes\n[General]\nformat=1\nside=O\nsemi=a;b\nk\xe9y=\xe9\n; more\n\n[Other]\nside=kept\n")
        << defaults
        << QByteArray("; notes\n[General]\nmatch=lead\nopponent=perfect\nrounds=3\nformat=1\nside=X\n"
                      "semi=a;b\nk\xe9y=\xe9\n; more\n\n[Other]\nside=kept\n");
    QTest::newRow("byte-order mark and CRLF")
        << QByteArray("\xEF\xBB\xBF[General]\r\nformat=1\r\nside = O\r\nrounds=7\r\nmatch=total")
        << game::Options{game::Mark::Nought, game::Opponent::Computer, game::MatchRule::TotalRounds, 7}
        << QByteArray("\xEF\xBB\xBF[General]\r\nopponent=perfect\r\nformat=1\r\nside = X\r\nrounds=3\r\nmatch=lead");
    QTest::newRow("no section named") << QByteArray("side=O\nother=1\n") << defaults
                                      << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\n"
                                                    "side=X\nother=1\n");
    // A comment, spacing and quotes on the game's own line stay; only the
    // value changes.
    QTest::newRow("comment, spaces and quotes on the game's line")
        << QByteArray("[General]\nside = \"O\"   ; my side\t\nopponent=computer;why not\nrounds =  3 \n"
                      "match=lead ;\n")
        << game::Options{game::Mark::Nought, game::Opponent::Computer, game::MatchRule::Lead, 3}
        << QByteArray("[General]\nformat=1\nside = \"X\"   ; my side\t\nopponent=perfect;why not\nrounds =  3 \n"
                      "match=lead ;\n");
    // "[general]" is the general section, in any case, as QSettings reads it.
    QTest::newRow("[general]") << QByteArray("[general]\nside=X\n") << crosses
                               << QByteArray("[general]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\n");
    QTest::newRow("[%General] is a section of its own")
        << QByteArray("[%General]\nside=X\n") << defaults
        << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\n[%General]\nside=X\n");
    // A key written escaped is the key; its spelling stays.
    QTest::newRow("a key written escaped")
        << QByteArray("[General]\n%73ide=X\n") << crosses
        << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\n%73ide=X\n");
    // A line that goes on in the next one: the game's own becomes one line.
    QTest::newRow("continued lines") << QByteArray("[General]\nside=\\\n  X\nnote=one \\\nside=O\nrounds=5\n")
                                     << crosses
                                     << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nside=X\n"
                                                   "note=one \\\nside=O\nrounds=3\n");
    QTest::newRow("CR line ends") << QByteArray("[General]\rside=X\rother=1\r") << crosses
                                  << QByteArray("[General]\rformat=1\rmatch=lead\ropponent=perfect\rrounds=3\rside=X\r"
                                                "other=1\r");
    // The last of two lines wins, and both change.
    QTest::newRow("a key twice") << QByteArray("[General]\nside=O\nside=X\n") << crosses
                                 << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\n"
                                               "side=X\n");
    // Keys QSettings could not keep are other keys, kept as they are.
    QTest::newRow("sections and keys without a name")
        << QByteArray("[]\nside=O\n[General]\nside/=O\n") << defaults
        << QByteArray("[]\nside=O\n[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nside=X\nside/=O\n");
    QTest::newRow("a quote open at the end of a line")
        << QByteArray("[General]\nnote=\"open\nside=X\n") << crosses
        << QByteArray("[General]\nformat=1\nmatch=lead\nopponent=perfect\nrounds=3\nnote=\"open\nside=X\n");
    QTest::newRow("the header ends the file") << QByteArray("side=X\n[General]") << crosses
                                              << QByteArray("side=X\n[General]\nformat=1\nmatch=lead\n"
                                                            "opponent=perfect\nrounds=3");
}

void SettingsTest::settingsKeepEveryOtherByte()
{
    QFETCH(QByteArray, before);
    QFETCH(game::Options, read);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeFile(path(), before);
    store::SettingsStore store(path());
    QCOMPARE(store.load(), read);
    QCOMPARE(store.take(), QStringList());
    QVERIFY(store.save(GoodSettingsRead));
    QCOMPARE(store.take(), QStringList());
    QCOMPARE(readFile(path()), after);
    store::SettingsStore again(path());
    QCOMPARE(again.load(), GoodSettingsRead);
    QCOMPARE(again.take(), QStringList());
    // Saved once more, nothing moves.
    QVERIFY(again.save(GoodSettingsRead));
    QCOMPARE(readFile(path()), after);
}

// The settings file is a link into the player's dotfiles: a damaged file
// there is copied aside beside the link, the link stays and the next save
// writes through it.
void SettingsTest::aDamagedFileThroughALinkIsCopiedAsideAndTheLinkStays()
{
    const QString target = dir_->filePath("dotfiles/veltiro.conf");
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    const QByteArray damaged = "[General]\nside=Z\n";
    writeFile(target, damaged);
    QVERIFY(QFile::link(target, path()));

    store::SettingsStore store(path());
    QCOMPARE(store.load(), game::Options{});
    const QStringList aside = setAsideBeside(path());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(path()).dir().filePath(aside.first());
    QCOMPARE(readFile(asidePath), damaged);
    QCOMPARE(store.take(), QStringList{QString("Файл настроек «%1» повреждён. Значение «Z» у «side» игре неизвестно. "
                                               "Он сохранён как «%2»; игра начата с настройками по умолчанию.")
                                           .arg(native(path()), native(asidePath))});
    QCOMPARE(describe(path()), "link to " + target);
    QCOMPARE(readFile(target), QByteArray());  // no settings until the next save

    QVERIFY(store.save(Chosen));
    QCOMPARE(describe(path()), "link to " + target);
    store::SettingsStore again(target);
    QCOMPARE(again.load(), Chosen);
    QCOMPARE(readFile(asidePath), damaged);
}

// Whatever stands where the lock goes, a save gives up at once and tells
// it, the file untouched; a large file there is only a lock.
void SettingsTest::whatStandsAtTheLockIsNeverWaitedOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");  // as told; empty: saved
    QTest::newRow("pipe") << "pipe" << "именованный канал";
    QTest::newRow("folder") << "folder" << "папка";
    QTest::newRow("huge file") << "huge" << QString();
}

void SettingsTest::whatStandsAtTheLockIsNeverWaitedOn()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    writeFile(path(), GoodSettings);
    const QString lock = path() + ".lock";
    prepare(kind, lock, {});
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        store::SettingsStore store(path());
        const bool loaded = store.load() == GoodSettingsRead;
        const bool saved = store.save(Chosen);
        QFile out(told);
        if (!out.open(QIODevice::WriteOnly) || out.write(store.take().join('\n').toUtf8()) < 0)
            return 2;
        return loaded && saved == what.isEmpty() ? 0 : 1;
    });
    QVERIFY2(status != -1, "the store waited on what stands at the lock");
    QCOMPARE(status, 0);
    if (what.isEmpty()) {
        QCOMPARE(store::SettingsStore(path()).load(), Chosen);
        return;
    }
    QCOMPARE(QString::fromUtf8(readFile(told)),
             notSaved(path(), QString("вместо его файла блокировки «%1» находится %2").arg(native(lock), what)));
    QCOMPARE(readFile(path()), GoodSettings);
}

// Another program holds the lock past the game's patience: the save gives
// up, says who holds it (another copy of the game, or a program by its
// name), and the settings are written at the next save or at quit.
void SettingsTest::aLockHeldLongIsToldWithItsHolderAndTheSettingsSavedLater_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("another copy of the game") << true;
    QTest::newRow("another program") << false;
}

void SettingsTest::aLockHeldLongIsToldWithItsHolderAndTheSettingsSavedLater()
{
    QFETCH(bool, copy);
    writeFile(path(), GoodSettings);
    store::SettingsStore store(path());
    QCOMPARE(store.load(), GoodSettingsRead);
    const QString lock = path() + ".lock";
    std::optional<testing_support::LockHolder> holder;
    QProcess other;
    QString who;
    if (copy) {
        holder.emplace(lock);
        QVERIFY(holder->held());
        who = QString("другая копия игры (процесс %1)").arg(holder->pid());
    } else {
        // util-linux's flock(1) takes the lock and holds it while its command
        // runs: cat, until its input is closed.
        other.start("flock", {lock, "cat"});
        QVERIFY(other.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] {
            const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY);
            const bool taken = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0)
                ::close(fd);
            return taken;
        }));
        who = QString("программа «flock» (процесс %1)").arg(other.processId());
    }
    QVERIFY(!store.save(Chosen));
    QVERIFY(!store.save(Chosen));
    QCOMPARE(store.take(), QStringList{QString("Не удалось сохранить настройки в «%1» сейчас: %2 держит файл занятым. "
                                               "Игра продолжается; они будут сохранены при следующем изменении или "
                                               "при закрытии игры.")
                                           .arg(native(path()), who)});
    QCOMPARE(readFile(path()), GoodSettings);
    if (holder)
        holder->release();
    other.closeWriteChannel();
    QVERIFY(!copy == other.waitForFinished());
    QVERIFY(store.writePending());  // as at quit
    QCOMPARE(store.take(), QStringList());
    QCOMPARE(store::SettingsStore(path()).load(), Chosen);
}

// A lock file another user left (root ran the game once), naming a process
// long gone: the player's game saves at once, as a kernel lock cannot be
// stale. One the player may not even open is told as such.
void SettingsTest::aStaleLockOfAnotherUserNeverBlocks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("saved");
    QTest::newRow("readable") << 0644 << true;
    QTest::newRow("closed to the player") << 0600 << false;
}

void SettingsTest::aStaleLockOfAnotherUserNeverBlocks()
{
    QFETCH(int, mode);
    QFETCH(bool, saved);
    if (geteuid() != 0)
        QSKIP("needs root, to leave a lock file of another user than the player's");
    const QString folder = QFileInfo(path()).absolutePath();
    QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    writeFile(path(), GoodSettings);
    QCOMPARE(chown(QFile::encodeName(path()).constData(), 65534, 65534), 0);
    // As 0.8's QLockFile left it: a process id, a program, a machine.
    const QString lock = path() + ".lock";
    writeFile(lock, "2147483000\nveltiro\nelsewhere\n");
    QCOMPARE(chmod(QFile::encodeName(lock).constData(), static_cast<mode_t>(mode)), 0);
    QFile lockFile(lock);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));

    const QString told = dir_->filePath("told");
    writeFile(told, {});
    QVERIFY(QFile::setPermissions(told, QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadOwner |
                                            QFileDevice::WriteOwner));
    const int status = inChild([&] {
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
            return 2;
        store::SettingsStore store(path());
        store.load();
        const bool written = store.save(Chosen);
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(store.take().join('\n').toUtf8());
        return written == saved ? 0 : 1;
    });
    QCOMPARE(status, 0);
    if (saved) {
        QCOMPARE(QString::fromUtf8(readFile(told)), QString());
        QCOMPARE(store::SettingsStore(path()).load(), Chosen);
    } else {
        QCOMPARE(QString::fromUtf8(readFile(told)),
                 notSaved(path(), QString("нет прав на открытие его файла блокировки «%1»").arg(native(lock))));
        QCOMPARE(readFile(path()), GoodSettings);
    }
}

// Another copy takes and drops the lock over and over, and now and then
// removes the lock file as 0.8 did: not one of many saves fails for it.
void SettingsTest::aLockThatComesAndGoesNeverFailsASave()
{
    writeFile(path(), GoodSettings);
    const QByteArray lock = QFile::encodeName(path() + ".lock");
    const pid_t other = fork();
    QVERIFY(other >= 0);
    if (other == 0) {
        for (unsigned n = 0;; ++n) {
            const int fd = ::open(lock.constData(), O_RDWR | O_CREAT, 0644);
            if (fd >= 0 && flock(fd, LOCK_EX) == 0) {
                usleep(200);
                if (n % 7 == 0)
                    ::unlink(lock.constData());
            }
            if (fd >= 0)
                ::close(fd);
            usleep(100);
        }
    }
    store::SettingsStore store(path());
    int failed = 0;
    for (int n = 0; n < 300; ++n) {
        const game::Options options{n % 2 ? game::Mark::Cross : game::Mark::Nought, game::Opponent::Computer,
                                    game::MatchRule::FirstTo, 1 + n % 99};
        failed += store.save(options) ? 0 : 1;
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    QCOMPARE(store.take(), QStringList());
    QCOMPARE(failed, 0);
}

// The settings are read from their own bytes, never from a copy in the
// temporary folder: one that cannot be written there stops nothing.
void SettingsTest::anUnusableTemporaryFolderDoesNotStopASave()
{
    writeFile(path(), GoodSettings);
    writeFile(dir_->filePath("not-a-folder"), "x");
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir_->filePath("not-a-folder")));
    store::SettingsStore store(path());
    const game::Options loaded = store.load();
    const bool saved = store.save(Chosen);
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    QCOMPARE(loaded, GoodSettingsRead);
    QVERIFY(saved);
    QCOMPARE(store.take(), QStringList());
    QCOMPARE(store::SettingsStore(path()).load(), Chosen);
}

// A write that fails half way (the largest file this process may write is
// lowered to nothing, SIGXFSZ ignored as the game does): the file stays as it
// was, the player is told why once, and the save goes at quit once it can.
void SettingsTest::aFailedWriteKeepsTheFileAsItWas()
{
    writeFile(path(), GoodSettings);
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        store::SettingsStore store(path());
        if (store.load() != GoodSettingsRead)
            return 2;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int tries = 0; tries < 2; ++tries)
            if (store.save(game::Options{}))
                return 3;
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(store.take().join('\n').toUtf8());
        if (readFile(path()) != GoodSettings)
            return 4;
        setrlimit(RLIMIT_FSIZE, &before);
        return store.writePending() && store::SettingsStore(path()).load() == game::Options{} ? 0 : 5;
    });
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)),
             notSaved(path(), "файл стал бы больше, чем этой программе разрешено записывать (ulimit -f)"));
    QVERIFY(setAsideBeside(path()).isEmpty());
    QVERIFY(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Hidden | QDir::Files).filter(".veltiro").isEmpty());
}

// A disk of 64 KiB of its own (a tmpfs in a mount namespace of the child's
// own), filled to the last byte: a save leaves the file as it was and says
// the disk is full; once there is room, the settings go at quit.
void SettingsTest::aFullDiskKeepsTheFileAsItWas()
{
    const QString disk = dir_->filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    const QString told = dir_->filePath("told");
    const int status = inChild([&] {
        if (!mountSmallDisk(disk, "64k"))
            return CannotMount;
        const QString file = disk + "/veltiro.conf";
        store::SettingsStore settings(file);
        if (!settings.save(GoodSettingsRead))
            return 10;
        const QString filler = fillDisk(disk);
        if (settings.save(Chosen))
            return 13;
        if (store::SettingsStore(file).load() != GoodSettingsRead)
            return 11;
        QFile out(told);
        out.open(QIODevice::WriteOnly);
        out.write(settings.take().join('\n').toUtf8());
        QFile::remove(filler);
        return settings.writePending() && store::SettingsStore(file).load() == Chosen ? 0 : 12;
    });
    if (status == CannotMount)
        QSKIP("a small disk cannot be mounted here (no mount namespace allowed); a failed write is still tried "
              "in aFailedWriteKeepsTheFileAsItWas");
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromUtf8(readFile(told)), notSaved(disk + "/veltiro.conf", "диск заполнен"));
}

void SettingsTest::theLastChoiceOfTwoCopiesWins()
{
    store::SettingsStore first(path());
    store::SettingsStore second(path());
    for (int n = 1; n <= 6; ++n) {
        const game::Options options{n % 2 ? game::Mark::Cross : game::Mark::Nought, game::Opponent::Computer,
                                    game::MatchRule::FirstTo, n};
        QVERIFY((n % 2 ? first : second).save(options));
        QCOMPARE(store::SettingsStore(path()).load(), options);
    }
    QCOMPARE(first.take() + second.take(), QStringList());
}

// A save writes a new file and renames it over the old one, whole or not at
// all; a second hard link to the old file therefore keeps the old bytes.
// (A symbolic link is followed and stays: see the test of a damaged file
// through a link.) The file keeps its permissions.
void SettingsTest::aSaveReplacesTheFileAndAHardLinkKeepsTheOldBytes()
{
    writeFile(path(), GoodSettings);
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString second = dir_->filePath("second-name.conf");
    QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(second).constData()), 0);
    store::SettingsStore store(path());
    QVERIFY(store.save(Chosen));
    QCOMPARE(store::SettingsStore(path()).load(), Chosen);
    QCOMPARE(readFile(second), GoodSettings);
    QCOMPARE(QFile::permissions(path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
