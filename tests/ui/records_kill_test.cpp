// A records writer killed at random moments while it writes leaves the
// records it had or the ones it was writing, never a damaged file: a child
// process writes ever higher records in a loop and is killed with SIGKILL,
// over and over, and each time the file must read back whole. And two
// processes writing the same file at once add their rounds up.
#include "Stores.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <random>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 200;
constexpr int MaxDelayMicroseconds = 20000;

// The n-th records the writer keeps: every count is made of n, so that
// records read back tell which write they came from.
game::Records nth(int n)
{
    return {3 * n, n, n, n, n, n, n, n};
}

// In the child: writes nth(from), nth(from + 1), ... and, after the first
// write, says so through `ready`. Never returns.
[[noreturn]] void writeUntilKilled(const QString& path, int from, int ready)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
    store::RecordsStore store(path);
    if (store.load() != nth(from - 1))
        _exit(4);
    for (int n = from; n < from + 1'000'000; ++n) {
        if (!store.save(nth(n)))
            _exit(2);
        if (n == from && write(ready, "w", 1) != 1)
            _exit(3);
    }
    _exit(0);
}

TEST(RecordsWriterKilled, LeavesTheRecordsBeforeOrAfterNeverADamagedFile)
{
    // Signs the lock files, as the game does, so that a killed writer's lock
    // is known for stale at once.
    QCoreApplication::setApplicationName("records_kill_test");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("records.json");
    ASSERT_TRUE(store::RecordsStore(path).save(nth(0)));

    std::mt19937 random(20240601);  // repeatable kill points
    std::uniform_int_distribution<int> delay(0, MaxDelayMicroseconds);
    int last = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ready[0]);
            writeUntilKilled(path, last + 1, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // Somewhere among the writes that follow the first one; a write that
        // syncs to disk takes some milliseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(started) << "the writer failed before its first write, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;

        store::RecordsStore reader(path);
        const game::Records read = reader.load();
        const QStringList problems = reader.take();
        ASSERT_TRUE(problems.isEmpty())
            << "kill " << kill << ": " << problems.join(' ').toStdString();
        ASSERT_EQ(read, nth(read.playerWins)) << "kill " << kill << ": records of mixed writes";
        // At least the first write of this writer is in, and nothing went back.
        ASSERT_GT(read.playerWins, last) << "kill " << kill;
        last = read.playerWins;
    }
    const QStringList setAside =
        QDir(folder.path()).entryList({"*.damaged*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(setAside.isEmpty()) << setAside.join(' ').toStdString();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    std::printf("%d kills after %d writes in all; files left: %s\n", Kills, last,
                files.join(' ').left(300).toUtf8().constData());
}

// Two copies of the game at once, each writing after every round it plays
// and carrying on from what the file holds, as the window does.
TEST(TwoWritersAtOnce, AddTheirRoundsUp)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("records.json");
    constexpr int Rounds = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            store::RecordsStore store(path);
            game::Records records = store.load();
            for (int n = 0; n < Rounds; ++n) {
                game::addRound(records, w == 0 ? game::Outcome::PlayerWon
                                               : game::Outcome::Drawn);
                if (!store.save(records))
                    _exit(2);
                records = store.kept();
            }
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    store::RecordsStore reader(path);
    const game::Records read = reader.load();
    EXPECT_TRUE(reader.take().isEmpty());
    EXPECT_EQ(read.roundsPlayed, 2 * Rounds);
    EXPECT_EQ(read.playerWins, Rounds);
    EXPECT_EQ(read.draws, Rounds);
    EXPECT_EQ(game::validate(read), game::RecordsProblem::None);
}

}  // namespace
