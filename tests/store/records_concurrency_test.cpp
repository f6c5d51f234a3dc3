// Four copies of the game add rounds to one records database at once, and
// are killed (SIGKILL) at random moments, over and over: the database then
// holds exactly the rounds whose transactions committed, never half of one,
// never a damaged file. Each copy plays one kind of round only, so the row
// tells how many of each copy's rounds are in it; a copy reports each round
// before its transaction and once it has committed, so a killed copy's
// count in the row must be what it last reported committed, or all it had
// begun (its last transaction, which holds all its pending rounds, went
// through whole). The random choices are seeded; the verdict holds however
// the kills fall.
#include "Stores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using game::Outcome;
using game::RecordsChange;

constexpr int Copies = 4;
constexpr int Kills = 120;
constexpr int MaxDelayMicroseconds = 15000;

const std::array<RecordsChange, Copies> Kinds{{
    {Outcome::PlayerWon, {}},
    {Outcome::ComputerWon, {}},
    {Outcome::Drawn, {}},
    {std::nullopt, Outcome::ComputerWon},  // a round left out that ended a lost match
}};

int countOf(const game::Records& r, int copy)
{
    switch (copy) {
    case 0: return r.playerWins;
    case 1: return r.computerWins;
    case 2: return r.draws;
    default: return r.matchesLost;
    }
}

// What a copy reports: 'b' before a change, with how many rounds it has
// played; 'd' once they are all in the database.
struct Report {
    char kind;
    int rounds;
};

[[noreturn]] void playUntilKilled(const QString& path, int copy, int reports)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
    store::RecordsStore store(path);
    for (int n = 1;; ++n) {
        Report report{'b', n};
        if (::write(reports, &report, sizeof report) != sizeof report)
            _exit(2);
        if (store.add(Kinds.at(static_cast<std::size_t>(copy)))) {
            report.kind = 'd';
            if (::write(reports, &report, sizeof report) != sizeof report)
                _exit(2);
        }
    }
}

// The row as a copy of the game finds it: a hot journal a killed copy left
// is rolled back first, as SQLite does for a writer. No database yet, or
// none of its tables, is no round kept: a copy killed early on a busy
// machine may not have made them.
game::Records rowNow(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    sqlite3* db = nullptr;
    game::Records r{-1, -1, -1, -1, -1, -1, -1, -1};
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        // Tried often, as the copies do, so that their writes never starve it;
        // for ten seconds at most.
        sqlite3_busy_handler(
            db, [](void*, int tries) { return usleep(200) == 0 && tries < 50000 ? 1 : 0; }, nullptr);
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT rounds_played, player_wins, computer_wins, draws, longest_run, current_run,"
                               " matches_won, matches_lost FROM records WHERE id = 1",
                               -1, &row, nullptr) == SQLITE_OK) {
            const int result = sqlite3_step(row);
            if (result == SQLITE_ROW)
                r = {sqlite3_column_int(row, 0), sqlite3_column_int(row, 1), sqlite3_column_int(row, 2),
                     sqlite3_column_int(row, 3), sqlite3_column_int(row, 4), sqlite3_column_int(row, 5),
                     sqlite3_column_int(row, 6), sqlite3_column_int(row, 7)};
            else if (result == SQLITE_DONE)
                r = {};
        } else if (QByteArray(sqlite3_errmsg(db)).startsWith("no such table")) {
            r = {};
        }
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return r;
}

struct Copy {
    pid_t pid = -1;
    int reports = -1;  // the read end of its pipe
    int base = 0;      // its rounds in the database when it started
    int done = 0;      // rounds it reported in the database
    int begun = 0;     // rounds it reported begun
};

void start(Copy& copy, const QString& path, int index)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    copy.pid = fork();
    ASSERT_GE(copy.pid, 0);
    if (copy.pid == 0) {
        ::close(ends[0]);
        playUntilKilled(path, index, ends[1]);
    }
    ::close(ends[1]);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    copy.reports = ends[0];
    copy.done = copy.begun = 0;
}

// Reads what a copy reported so far (to the end, once it is dead).
void drain(Copy& copy)
{
    Report report{};
    while (::read(copy.reports, &report, sizeof report) == sizeof report)
        (report.kind == 'd' ? copy.done : copy.begun) = report.rounds;
}

TEST(FourCopiesKilledAtRandom, LeaveExactlyTheRoundsThatCommitted)
{
    // In memory where the machine has it: a sync there costs nothing, and a
    // killed process leaves its files as a disk would.
    QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/records_concurrency-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/records_concurrency-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("records.sqlite");
    std::array<Copy, Copies> copies;
    for (int c = 0; c < Copies; ++c)
        start(copies.at(static_cast<std::size_t>(c)), path, c);

    std::mt19937 random(20260615);  // repeatable choices
    std::uniform_int_distribution<int> delay(0, MaxDelayMicroseconds);
    std::uniform_int_distribution<int> which(0, Copies - 1);
    int inFlight = 0;  // kills that fell within a transaction that went through
    for (int kill = 0; kill < Kills + Copies; ++kill) {
        // The last kills end every copy, in turn.
        const int c = kill < Kills ? which(random) : kill - Kills;
        Copy& copy = copies.at(static_cast<std::size_t>(c));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        for (Copy& other : copies)
            drain(other);
        ::kill(copy.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(copy.pid, &status, 0), copy.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "copy " << c << " ended by itself, status "
                                                                        << status;
        drain(copy);
        ::close(copy.reports);

        const game::Records row = rowNow(path);
        ASSERT_EQ(game::validate(row), game::RecordsProblem::None) << "kill " << kill;
        const int inRow = countOf(row, c) - copy.base;
        ASSERT_TRUE(inRow == copy.done || inRow == copy.begun)
            << "kill " << kill << ", copy " << c << ": " << inRow << " of its rounds in the database; reported "
            << copy.done << " committed, " << copy.begun << " begun";
        inFlight += inRow != copy.done ? 1 : 0;
        copy.base += inRow;
        if (kill < Kills)
            start(copy, path, c);
    }

    const game::Records row = rowNow(path);
    EXPECT_EQ(row.roundsPlayed, copies[0].base + copies[1].base + copies[2].base);
    EXPECT_EQ(row.matchesLost, copies[3].base);
    EXPECT_EQ(row.matchesWon, 0);
    const QStringList setAside = QDir(folder.path()).entryList({"*.damaged*"}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(setAside.isEmpty()) << setAside.join(' ').toStdString();
    store::RecordsStore reader(path);
    EXPECT_EQ(reader.records(), row);
    EXPECT_TRUE(reader.take().isEmpty());
    std::printf("%d kills, %d of them within a transaction that went through; %d rounds and %d matches in the "
                "database\n",
                Kills, inFlight, row.roundsPlayed, row.matchesLost);
}

}  // namespace
