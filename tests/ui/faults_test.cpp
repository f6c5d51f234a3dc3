// The game under faults, headless: ended while a window of its own is open,
// kept from writing its settings and records, and rounds that could not be
// written when played (another program held the database, a file size
// limit) written when the game ends, however it ends.
#include "Application.h"
#include "Holders.h"
#include "Language.h"
#include "Play.h"
#include "ScriptedRandom.h"
#include "Stores.h"
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include <sys/resource.h>

using testing_support::buttonCaptioned;
using testing_support::openMessage;
using testing_support::ScriptedRandom;

namespace {

// Runs its steps one per turn of whichever event loop is running, so that a
// step may open a modal window, and wait in its loop, while the next step
// acts on it. Once the steps are done it counts the turns until the loop it
// was started in returns; too many, and it ends every loop and says so.
class Script final : public QObject {
public:
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void start() { QTimer::singleShot(0, this, &Script::next); }
    bool hung() const { return hung_; }

private:
    static constexpr int TurnsToEnd = 200;

    void next()
    {
        QTimer::singleShot(0, this, &Script::next);
        if (next_ < steps_.size()) {
            steps_.at(next_++)();
        } else if (++turnsAfter_ == TurnsToEnd) {
            hung_ = true;
            QCoreApplication::exit(EXIT_FAILURE);
        }
    }

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int turnsAfter_ = 0;
    bool hung_ = false;
};

MainWindow& mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* mainWindow = qobject_cast<MainWindow*>(widget))
            return *mainWindow;
    qFatal("no main window");
}

SquareLabel& squareAt(int row, int col)
{
    return mainWindow().findChild<BoardView*>("board")->square({row, col});
}

void click(int row, int col)
{
    QTest::mouseClick(&squareAt(row, col), Qt::LeftButton);
}

void tick()
{
    QMetaObject::invokeMethod(mainWindow().findChild<QTimer*>("revealTimer"), "timeout");
}

void trigger(const char* action)
{
    mainWindow().findChild<QAction*>(action)->trigger();
}

// Noughts in column 1 with the computer's crosses kept off it; the last
// click, on square 3 1, wins the round and opens the message.
void playToColumnWin(ScriptedRandom& random)
{
    random.add({{2, 2}});
    click(1, 1);
    tick();
    for (int i = 0; i < 11; ++i)
        random.add({{1, 3}});  // turned down ten times, then taken
    click(2, 1);
    tick();
    random.add({{2, 2}});  // the computer opens the next round
    click(3, 1);
}

// The draws of a script first, then seeded ones, so that a fault that makes
// the computer move more often fails a check instead of running out.
class ScriptedThenSeeded final : public game::RandomSource {
public:
    void reseed() override {}
    int below(int bound) override
    {
        return script.exhausted() ? std::uniform_int_distribution<int>(0, bound - 1)(engine_)
                                  : script.below(bound);
    }
    ScriptedRandom script;

private:
    std::mt19937 engine_{7};
};

// Lowers the largest file this process may write, as a full disk would stop
// it, for as long as it lives. Works for root too, unlike a read-only folder.
class DiskFull {
public:
    DiskFull()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a signal
        rlimit full = saved_;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class FaultsTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void endingWithAWindowOpenIsClean_data();
    void endingWithAWindowOpenIsClean();
    void unwritableFolderIsToldOnceAndPlayGoesOn_data();
    void unwritableFolderIsToldOnceAndPlayGoesOn();
    void roundsNotWrittenWhenPlayedAreWrittenAtTheEnd_data();
    void roundsNotWrittenWhenPlayedAreWrittenAtTheEnd();
};

void FaultsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));  // the texts below are the Russian game's
}

namespace {

void answerTopModal(Qt::Key key)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        QTest::keyClick(modal, key);
}

// What is open when the program is ended, and what the records file holds
// afterwards (it held {3, 1, 1, 1, 1, 1, 0, 0} before).
struct Opening {
    const char* name;
    bool oneRoundMatches;  // the settings end a match at one won round
    void (*steps)(Script& script, ScriptedRandom& random);
    bool modalOpen;        // else a reveal is pending and nothing else
    game::Records kept;
};

const Opening Openings[] = {
    {"reveal pending", false,
     [](Script& script, ScriptedRandom& random) {
         script.add([&random] {
             random.add({{2, 2}});
             click(1, 1);
         });
     },
     false, {3, 1, 1, 1, 1, 1, 0, 0}},
    // The game's messages: mid-turn, and at the end of a match after the
    // records are kept.
    {"round won", false,
     [](Script& script, ScriptedRandom& random) {
         script.add([&random] { playToColumnWin(random); });
     },
     true, {4, 2, 1, 1, 2, 2, 0, 0}},
    {"match over", true,
     [](Script& script, ScriptedRandom& random) {
         script.add([&random] { playToColumnWin(random); });
         script.add([] { answerTopModal(Qt::Key_Return); });
     },
     true, {4, 2, 1, 1, 2, 2, 1, 0}},
    // The options dialog with a reveal pending, and the message it gives
    // over itself.
    {"options", false,
     [](Script& script, ScriptedRandom& random) {
         script.add([&random] {
             random.add({{2, 2}});
             click(1, 1);
             trigger("settings");
         });
     },
     true, {3, 1, 1, 1, 1, 1, 0, 0}},
    {"bad rounds", false,
     [](Script& script, ScriptedRandom& random) {
         script.add([&random] {
             random.add({{2, 2}});
             click(1, 1);
             trigger("settings");
         });
         script.add([] {
             QWidget& dialog = *QApplication::activeModalWidget();
             testing_support::radio(dialog, "ruleGroup", 0).click();
             testing_support::roundsField(dialog).setText("abc");
             QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
         });
     },
     true, {3, 1, 1, 1, 1, 1, 0, 0}},
    {"players", false, [](Script& script, ScriptedRandom&) { script.add([] { trigger("players"); }); },
     true, {3, 1, 1, 1, 1, 1, 0, 0}},
    // The question before the records are reset.
    {"reset question", false,
     [](Script& script, ScriptedRandom&) {
         script.add([] { trigger("records"); });
         script.add([] {
             QTest::mouseClick(buttonCaptioned(*QApplication::activeModalWidget(), "Сбросить"),
                               Qt::LeftButton);
         });
     },
     true, {3, 1, 1, 1, 1, 1, 0, 0}},
};

// How the program is ended.
struct Ending {
    const char* name;
    void (*steps)(Script& script);
};

const Ending Endings[] = {
    // A window manager closes the open windows top down, then the main window.
    {"window manager",
     [](Script& script) {
         for (int i = 0; i < 6; ++i) {
             script.add([] {
                 if (QWidget* modal = QApplication::activeModalWidget())
                     modal->close();
                 else
                     mainWindow().close();
             });
         }
     }},
    // The session ends: Qt closes every window, in its own order.
    {"session end", [](Script& script) { script.add([] { QApplication::closeAllWindows(); }); }},
    // The main window is closed first and the player then answers what is
    // still open.
    {"main window first",
     [](Script& script) {
         script.add([] { mainWindow().close(); });
         for (int i = 0; i < 6; ++i)
             script.add([] { answerTopModal(Qt::Key_Escape); });
     }},
    // The main window alone is closed, as Qt may close it first at a
    // session's end and a window opened meanwhile is left: what is open over
    // it closes with it.
    {"main window alone", [](Script& script) { script.add([] { mainWindow().close(); }); }},
    {"quit", [](Script& script) { script.add([] { QCoreApplication::quit(); }); }},
    // SIGTERM, as at a logout.
    {"SIGTERM", [](Script& script) { script.add([] { std::raise(SIGTERM); }); }},
};

}  // namespace

void FaultsTest::endingWithAWindowOpenIsClean_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<int>("ending");
    for (std::size_t open = 0; open < std::size(Openings); ++open)
        for (std::size_t end = 0; end < std::size(Endings); ++end)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(Openings[open].name, Endings[end].name)))
                << static_cast<int>(open) << static_cast<int>(end);
}

// The game runs as the program runs it (app::play: the main window and its
// game, QApplication::exec) and must return from its event loop, with what
// was decided kept and nothing else, and without a crash or a sanitizer report.
void FaultsTest::endingWithAWindowOpenIsClean()
{
    QFETCH(int, opening);
    QFETCH(int, ending);
    const Opening& open = Openings[static_cast<std::size_t>(opening)];

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsPath = folder.filePath("veltiro.conf");
    store::SettingsStore settings(settingsPath);
    const QString recordsPath = folder.filePath("records.sqlite");
    store::RecordsStore records(recordsPath);
    // {3, 1, 1, 1, 1, 1, 0, 0}
    for (const game::Outcome outcome : {game::Outcome::ComputerWon, game::Outcome::Drawn, game::Outcome::PlayerWon})
        QVERIFY(records.add({outcome, {}}));
    if (open.oneRoundMatches)
        QVERIFY(settings.save({game::Mark::Nought, game::Opponent::Computer, game::MatchRule::FirstTo, 1}));
    const QByteArray settingsBefore = [&] {
        QFile file(settingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    ScriptedRandom random;
    Script script;
    open.steps(script, random);
    const bool modalOpen = open.modalOpen;
    script.add([modalOpen] {
        if (modalOpen)
            QVERIFY2(QApplication::activeModalWidget(), "nothing opened");
        else
            QVERIFY(mainWindow().findChild<QTimer*>("revealTimer")->isActive());
    });
    Endings[static_cast<std::size_t>(ending)].steps(script);

    script.start();
    const int status = app::play(random, settings, records);

    QVERIFY2(!script.hung(), "the game did not end");
    QCOMPARE(status, 0);
    // What the player decided is kept, and nothing else.
    QCOMPARE(store::RecordsStore::readOnly(recordsPath, {}).records, std::optional<game::Records>(open.kept));
    QFile settingsFile(settingsPath);
    QCOMPARE(settingsFile.open(QIODevice::ReadOnly) ? settingsFile.readAll() : QByteArray(),
             settingsBefore);
}

void FaultsTest::unwritableFolderIsToldOnceAndPlayGoesOn_data()
{
    QTest::addColumn<bool>("diskFull");
    // As root, a folder without write permission is still written to: the
    // folder is a file instead, or every write fails as on a full disk.
    QTest::newRow("folder is a file") << false;
    QTest::newRow("disk full") << true;
}

void FaultsTest::unwritableFolderIsToldOnceAndPlayGoesOn()
{
    QFETCH(bool, diskFull);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString configFolder = folder.path();
    if (!diskFull) {
        configFolder = folder.filePath("veltiro");
        QFile blocker(configFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    store::SettingsStore settings(configFolder + "/veltiro.conf");
    store::RecordsStore records(configFolder + "/records.sqlite");
    // On a full disk the files kept before must survive the failed writes.
    const game::Options optionsKept{game::Mark::Nought, game::Opponent::Computer,
                                    game::MatchRule::Lead, 4};
    const game::Records recordsKept{3, 1, 1, 1, 1, 0, 0, 0};
    if (diskFull) {
        QVERIFY(settings.save(optionsKept));
        for (const game::Outcome outcome : {game::Outcome::PlayerWon, game::Outcome::ComputerWon, game::Outcome::Drawn})
            QVERIFY(records.add({outcome, {}}));
    }
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray settingsBytes = contents(settings.path());
    const QByteArray recordsBytes = contents(records.path());
    std::optional<DiskFull> full;
    if (diskFull)
        full.emplace();

    ScriptedThenSeeded random;
    start(random, &settings, &records);

    // Answers every message. The one about the records opens mid-turn, at the
    // end of a round: a click or key that reaches the board past it (as Qt's
    // modality would not let a mouse, but a program may) must not be taken.
    QStringList told;
    int takenWhileTold = 0;
    const auto answer = [&] {
        while (QMessageBox* box = openMessage()) {
            told << box->text();
            if (box->text().startsWith("Не удалось сохранить рекорды")) {
                const game::Board before = board();
                QTest::mouseClick(&square({1, 1}), Qt::LeftButton);
                QTest::keyClick(&boardView(), Qt::Key_5);
                takenWhileTold += board() == before && !timer().isActive() ? 0 : 1;
            }
            QTest::keyClick(box, Qt::Key_Return);
        }
    };
    answer();  // nothing is told before a write

    // Rounds won, each after a change of the options that is to be kept.
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        chooseMatch(0, QString::number(5 + round));
        answer();
        QWidget& options = openFrom("settings");  // in force: a new match, the player opens
        QCOMPARE(testing_support::roundsField(options).text(), QString::number(5 + round));
        QTest::keyClick(&options, Qt::Key_Escape);
        playToColumnWin(random.script);
        answer();
    }

    QCOMPARE(told.filter("Выиграли нолики").size(), Rounds);
    QCOMPARE(told.filter("Не удалось сохранить настройки").size(), 1);
    QCOMPARE(told.filter("Не удалось сохранить рекорды").size(), 1);
    QCOMPARE(told.size(), Rounds + 2);
    QCOMPARE(takenWhileTold, 0);
    // Play went on, with the rounds kept in memory.
    QCOMPARE(score(), QString("Вы 1 : 0 Компьютер"));
    QVERIFY(timer().isActive());  // the computer opened the next round
    QVERIFY(busyPointer());
    const QString shown = recordsShown();
    QVERIFY2(shown.contains(QStringLiteral("Ваших побед:</td><td align=right>%1<")
                                  .arg((diskFull ? recordsKept.playerWins : 0) + Rounds)),
             qPrintable(shown));
    answer();
    stop();

    // Read as bytes: QSettings would give back its own unsaved values.
    QCOMPARE(contents(settings.path()), settingsBytes);
    QCOMPARE(contents(records.path()), recordsBytes);
}

// A round won while it cannot be written: another program holds the
// database past the game's patience, or the largest file the game may write
// is lowered to nothing (ulimit -f) with SIGXFSZ at its default, which would
// end the game. Play goes on, the player is told, and once the way is clear
// again the round is written when the game ends, however it ends.
void FaultsTest::roundsNotWrittenWhenPlayedAreWrittenAtTheEnd_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<int>("ending");
    for (const bool sizeLimit : {false, true})
        for (std::size_t end = 0; end < std::size(Endings); ++end)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sizeLimit ? "file size limit" : "database held",
                                                                Endings[end].name)))
                << sizeLimit << static_cast<int>(end);
    QTest::newRow("database held, Ctrl+Q") << false << -1;
}

void FaultsTest::roundsNotWrittenWhenPlayedAreWrittenAtTheEnd()
{
    QFETCH(bool, sizeLimit);
    QFETCH(int, ending);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString recordsPath = folder.filePath("records.sqlite");
    store::SettingsStore settings(folder.filePath("veltiro.conf"));
    store::RecordsStore records(recordsPath);
    QVERIFY(records.add({game::Outcome::Drawn, {}}));

    std::optional<testing_support::DatabaseHolder> holder;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_DFL);
    if (sizeLimit) {
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    } else {
        holder.emplace(recordsPath);
        QVERIFY(holder->held());
    }

    ScriptedRandom random;
    Script script;
    QStringList told;
    script.add([&random] { playToColumnWin(random); });
    for (int answer = 0; answer < 2; ++answer) {
        script.add([&told] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
    }
    // The way is clear again: the other program lets go, the limit is raised.
    script.add([&] {
        if (holder)
            holder->release();
        setrlimit(RLIMIT_FSIZE, &saved);
    });
    if (ending < 0)
        script.add([] { trigger("quit"); });
    else
        Endings[static_cast<std::size_t>(ending)].steps(script);
    script.start();
    const int status = app::play(random, settings, records);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(!script.hung(), "the game did not end");
    QCOMPARE(status, 0);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.first(), QString("Выиграли нолики"));
    QVERIFY2(told.last().startsWith("Не удалось сохранить рекорды"), qPrintable(told.last()));
    const game::Records kept{2, 1, 0, 1, 1, 1, 0, 0};
    QCOMPARE(store::RecordsStore::readOnly(recordsPath, {}).records, std::optional<game::Records>(kept));
}

QTEST_MAIN(FaultsTest)
#include "faults_test.moc"
