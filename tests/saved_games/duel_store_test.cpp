// The duel in progress kept between runs, one file for each window, and the side that starts the
// next duel; the duel statistics, counted by two programs at once.

#include "saved_games/duel_statistics_store.h"
#include "saved_games/duel_store.h"

#include "display/blank_canvas.h"
#include "display/palette.h"
#include "distinct_digits/distinct_digit_game.h"
#include "duel/duel_session.h"
#include "duel/kept_duel.h"
#include "support/code_breaking_services.h"
#include "support/file_contents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quaddig {
namespace {

using testing::readAllOf;
using testing::writeFile;

// The stores of a test share one temporary folder, so a second store plays the part of another
// window or of a later run. The folder is new for each test.
class DuelStoreTest : public ::testing::Test {
protected:
    // Stores made here agree on the folder of duels and on the file for the next starter but
    // differ in ownFilePath(), which is how one can lose its file while another gains one.
    DuelStore newStore() const
    {
        return DuelStore(folder_.filePath(QStringLiteral("kept-duels")), folder_.filePath(QStringLiteral("next.txt")));
    }

    // A duel of Quaddig under way, kept by `store` after every move.
    struct Table {
        FixedSeedRandom random{40};
        BlankCanvas canvas;
        testing::PreferencesInMemory preferences;
        testing::FixedClock clock;
        ProgramDescription program{"Quaddig", distinctDigitRules(), palette::black};
        // Members are built in the order of their declaration and the session is built from those
        // above it, so it must stay last. It is also destroyed first, while they still exist.
        DuelSession duel{program, random, canvas, preferences, clock};
    };

    // Expects the player to be on turn, and leaves the turn there again after the program's guess.
    // Two rounds type 1023 and 1024. Up to seven rounds the digits all differ (1029 is the seventh
    // guess); an eighth would type 1030, which repeats the 0.
    static void playRounds(DuelSession& duel, int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            duel.editGuess(std::to_string(1023 + round));
            duel.guessTyped();
            duel.programGuesses();
        }
    }

    QTemporaryDir folder_;
};

TEST_F(DuelStoreTest, EachWindowKeepsItsOwnDuelAndAnotherTakesItOverOnce)
{
    DuelStore first = newStore();
    DuelStore second = newStore();
    Table table;
    table.duel.keepDuelsIn(first);
    ASSERT_TRUE(table.duel.startWithSecret("1234"));
    playRounds(table.duel, 2);
    // The file must match the session's record byte for byte, so a move that was not written would
    // show here.
    EXPECT_EQ(readAllOf(first.ownFilePath()), QByteArray::fromStdString(writeKeptDuel(table.duel.record())));
    EXPECT_TRUE(first.keptDuels().empty()) << "a store does not offer its own duel";

    // The list is ordered by time, latest first; the pause keeps the two duels from being written
    // at nearly the same moment, which would leave their order open.
    QThread::msleep(20);
    Table other;
    other.duel.keepDuelsIn(second);
    // No move follows, yet the list below holds this duel: starting is enough to have it kept.
    other.duel.startWithSecretInMind();
    // This store has no duel of its own, so it is offered both of the others.
    const std::vector<KeptDuel> offered = newStore().keptDuels();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].record, other.duel.record()) << "the latest first";
    EXPECT_EQ(offered[1].record, table.duel.record());

    DuelStore third = newStore();
    DuelStore fourth = newStore();
    // Taking over moves the duel from the first store's file to the third's. The fourth store asks
    // with the same name from the same, now outdated, list and gets nothing, so two windows cannot
    // go on with one duel.
    EXPECT_EQ(third.takeOver(offered[1].name), table.duel.record());
    EXPECT_EQ(fourth.takeOver(offered[1].name), std::nullopt) << "one window takes a duel";
    EXPECT_TRUE(QFile::exists(third.ownFilePath()));
    EXPECT_FALSE(QFile::exists(first.ownFilePath()));
    third.forgetDuel();
    EXPECT_FALSE(QFile::exists(third.ownFilePath()));
}

TEST_F(DuelStoreTest, ADuelSettledIsForgottenAndAKeptFileThatCannotBeReadStaysAndIsTold)
{
    DuelStore store = newStore();
    Table table;
    table.duel.keepDuelsIn(store);
    ASSERT_TRUE(table.duel.startWithSecret("1234"));
    playRounds(table.duel, 1);
    // Without this check, the missing file at the end could also mean that nothing had ever been
    // kept.
    ASSERT_TRUE(QFile::exists(store.ownFilePath()));
    // turn() is empty once the duel is settled, which ends the loop whichever side brings that
    // about. The codes start again at 1023, so the first guess repeats the one playRounds made.
    for (int code = 1023; table.duel.turn(); ++code) {
        table.duel.editGuess(std::to_string(code));
        table.duel.guessTyped();
        table.duel.programGuesses();
    }
    // The test does not call forgetDuel(): the session removes its file by itself when the duel
    // ends.
    EXPECT_FALSE(QFile::exists(store.ownFilePath()));

    const QString damaged = QDir(store.folder()).filePath(QStringLiteral("damaged.txt"));
    const QByteArray text = "quaddig-duel 1\ncodes four-different-digits\nstarter nobody\n";
    ASSERT_TRUE(writeFile(damaged, text));
    DuelStore reader = newStore();
    EXPECT_TRUE(reader.keptDuels().empty());
    ASSERT_EQ(reader.problems().size(), 1u);
    EXPECT_TRUE(reader.problems().front().startsWith(QStringLiteral("Cannot read the duel from ")));
    EXPECT_TRUE(reader.problems().front().contains(QStringLiteral("line 3"))) << reader.problems().front().toStdString();
    // Reading leaves the damaged file untouched, so its contents are still there for the user.
    EXPECT_EQ(readAllOf(damaged), text);
}

TEST_F(DuelStoreTest, TheSideThatStartsTheNextDuelOutlivesTheRun)
{
    {
        DuelStore store = newStore();
        // Nothing has been written yet, so no side is named and the player starts the duel below.
        EXPECT_EQ(store.nextStarter(), std::nullopt);
        Table table;
        table.duel.keepDuelsIn(store);
        ASSERT_TRUE(table.duel.startWithSecret("1234"));
        EXPECT_EQ(table.duel.starter(), DuelSide::player);
    }
    DuelStore store = newStore();
    // The first duel was started but not finished. The side is switched at the start, so a duel
    // broken off still passes the start to the other side.
    EXPECT_EQ(store.nextStarter(), DuelSide::program);
    Table table;
    table.duel.keepDuelsIn(store);
    table.duel.startWithSecretInMind();
    EXPECT_EQ(table.duel.starter(), DuelSide::program);
    EXPECT_EQ(store.nextStarter(), DuelSide::player);
    // A side that is not known reads like a missing file: no side, and no error.
    ASSERT_TRUE(writeFile(store.nextStarterFile(), "quaddig-duel-next-starter 1\nnobody\n"));
    EXPECT_EQ(store.nextStarter(), std::nullopt);
}

TEST_F(DuelStoreTest, ADuelKeptComesBackInTheNextRunWhereItWas)
{
    DuelRecord kept;
    {
        DuelStore store = newStore();
        Table table;
        table.duel.keepDuelsIn(store);
        ASSERT_TRUE(table.duel.startWithSecret("1234"));
        playRounds(table.duel, 2);
        // The player's third guess is left without the program's answer, so the duel stops in the
        // middle of a round and the program must be on turn after resuming.
        table.duel.editGuess("5678");
        table.duel.guessTyped();
        // The record is copied out because the session ends with this block; from here on, the
        // file is the other trace of the duel.
        kept = table.duel.record();
    }
    DuelStore store = newStore();
    const std::vector<KeptDuel> offered = store.keptDuels();
    ASSERT_EQ(offered.size(), 1u);
    const std::optional<DuelRecord> taken = store.takeOver(offered.front().name);
    ASSERT_TRUE(taken);
    Table table;
    table.duel.keepDuelsIn(store);
    ASSERT_TRUE(table.duel.resume(*taken));
    EXPECT_EQ(table.duel.record(), kept);
    EXPECT_EQ(table.duel.turn(), DuelSide::program);
    EXPECT_EQ(table.duel.starter(), DuelSide::player);
}

class DuelStatisticsStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("duel-statistics.txt")); }

    // The counts compared in these tests take in the strength and the outcome, so the other values
    // can be the same for every duel.
    static DuelResult settled(DuelOutcome outcome) { return {outcome, 5, 6, std::nullopt}; }

    QTemporaryDir folder_;
};

TEST_F(DuelStatisticsStoreTest, RecordsEachSettledDuelAndReadsThemBack)
{
    DuelStatisticsStore store(path());
    // A missing file loads as empty statistics, not as a problem.
    EXPECT_EQ(store.load(), DuelStatisticsLoading(DuelStatistics()));
    EXPECT_EQ(store.recordDuel(DuelStrength::strong, settled(DuelOutcome::playerWins)), std::nullopt);
    // A duel that still awaits its secret is accepted without a problem but not counted, so it is
    // absent from the expected statistics below.
    EXPECT_EQ(store.recordDuel(DuelStrength::strong, settled(DuelOutcome::awaitingSecret)), std::nullopt);
    EXPECT_FALSE(QFile::exists(store.lockPath()));
    EXPECT_EQ(store.recordDuel(DuelStrength::matched, settled(DuelOutcome::wrongAnswer)), std::nullopt);
    DuelStatistics expected;
    expected.record(DuelStrength::strong, DuelOutcome::playerWins);
    expected.record(DuelStrength::matched, DuelOutcome::wrongAnswer);
    EXPECT_EQ(DuelStatisticsStore(path()).load(), DuelStatisticsLoading(expected));
}

TEST_F(DuelStatisticsStoreTest, ClearingTellsTheListenersAndKeepsAFileThatCannotBeReadAside)
{
    DuelStatisticsStore store(path());
    QObject receiver;
    int changes = 0;
    store.onChange(&receiver, [&] { ++changes; });
    ASSERT_EQ(store.recordDuel(DuelStrength::beginner, settled(DuelOutcome::draw)), std::nullopt);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store.clear(), std::nullopt);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(QFile::exists(path()));
    // Clearing deletes a file it can read, as above, but moves one it cannot read to
    // unreadablePath(), after which loading starts from empty statistics.
    ASSERT_TRUE(writeFile(path(), "not statistics\n"));
    EXPECT_EQ(store.clear(), std::nullopt);
    EXPECT_EQ(readAllOf(store.unreadablePath()), "not statistics\n");
    EXPECT_EQ(store.load(), DuelStatisticsLoading(DuelStatistics()));
}

TEST_F(DuelStatisticsStoreTest, AFileThatCannotBeReadOrHoldNoMoreStaysAsItWas)
{
    DuelStatisticsStore store(path());
    const QByteArray damaged = "quaddig-duel-statistics 1\nbeginner won 3\nrun 4\n";
    ASSERT_TRUE(writeFile(path(), damaged));
    // Recording has to read the old counts first. When that fails it gives the reason and writes
    // nothing, since writing would replace the damaged file with a single draw.
    const std::optional<std::string> refusal = store.recordDuel(DuelStrength::beginner, settled(DuelOutcome::draw));
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("Cannot read the duel statistics from "), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("line 3"), std::string::npos) << *refusal;
    EXPECT_EQ(readAllOf(path()), damaged);

    // The count of lost duels stands at its limit, so one more win for the program is refused. The
    // same outcome at another strength has its own count and goes through.
    const QByteArray full = "quaddig-duel-statistics 1\nbeginner lost 1000000000\n";
    ASSERT_TRUE(writeFile(path(), full));
    EXPECT_EQ(store.recordDuel(DuelStrength::beginner, settled(DuelOutcome::programWins)),
              "the duel statistics count at most 1000000000 duels of each kind");
    EXPECT_EQ(readAllOf(path()), full);
    EXPECT_EQ(store.recordDuel(DuelStrength::strong, settled(DuelOutcome::programWins)), std::nullopt)
        << "a duel of another kind still counts";
}

// Two programs that settle duels at the same moment both count them.
TEST_F(DuelStatisticsStoreTest, TwoProgramsRecordingAtOnceLoseNoDuel)
{
    constexpr int duelsEach = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int writer = 0; writer < 2; ++writer) {
        auto& process = writers.emplace_back(std::make_unique<QProcess>());
        process->start(QStringLiteral(QUADDIG_GAME_STORE_WRITER),
                       {QStringLiteral("duel-statistics"), path(), QString::number(duelsEach)});
        // The child says "ready" once its store is made and then waits for a line, so neither
        // starts recording while the other is still being launched.
        ASSERT_TRUE(process->waitForReadyRead(30000));
        ASSERT_EQ(process->readLine().trimmed(), "ready");
    }
    // QProcess writes only when waited for.
    for (auto& process : writers) {
        process->write("go\n");
        ASSERT_TRUE(process->waitForBytesWritten(30000));
    }
    for (auto& process : writers) {
        // A child ends with 1 and puts the reason on its error output as soon as one duel is
        // refused, so a failure here shows what it was.
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    DuelStatistics expected;
    // Two writers with 150 duels each make 300 wins. If one overwrote the other's update even
    // once, the total would fall short.
    for (int duel = 0; duel < 2 * duelsEach; ++duel)
        expected.record(DuelStrength::relentless, DuelOutcome::playerWins);
    EXPECT_EQ(DuelStatisticsStore(path()).load(), DuelStatisticsLoading(expected));
}

} // namespace
} // namespace quaddig
