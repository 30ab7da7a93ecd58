// The player's puzzle statistics on disk: kept in the program's data folder across a restart,
// today's puzzle counted once even by two programs at once, a file that cannot be read kept rather
// than lost, and a full disk told.

#include "saved_games/puzzle_statistics_store.h"

#include "app/program.h"
#include "saved_games/game_store.h"
#include "session/program_description.h"
#include "support/file_contents.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace quaddig {

// A failure shows the statistics in their text form.
void PrintTo(const PuzzleStatistics& statistics, std::ostream* out)
{
    *out << writePuzzleStatistics(statistics);
}

namespace {

using namespace std::chrono;
using testing::readAllOf;
using testing::writeFile;

constexpr year_month_day january2{year(2027), January, day(2)};

const FinishedPuzzle todaysSolvedInTwo{PuzzleKind::nameTheCode, PuzzleGrade::hard, {2, true}, january2};
const FinishedPuzzle todaysAgain{PuzzleKind::nameTheCode, PuzzleGrade::hard, {1, true}, january2};
const FinishedPuzzle winInThreeSolvedAtOnce{PuzzleKind::winInThree, PuzzleGrade::easy, {1, true}, std::nullopt};
const FinishedPuzzle winInThreeGivenUp{PuzzleKind::winInThree, PuzzleGrade::easy, {3, false}, std::nullopt};

class PuzzleStatisticsStoreTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

TEST_F(PuzzleStatisticsStoreTest, KeepsThePuzzlesAcrossARestartUntilCleared)
{
    PuzzleStatisticsStore store(pathOf(QStringLiteral("Quaddig/puzzle-statistics.txt")));
    int changes = 0;
    auto receiver = std::make_unique<QObject>();
    store.onChange(receiver.get(), [&changes] { ++changes; });
    EXPECT_EQ(store.load(), PuzzleStatisticsLoading(PuzzleStatistics()));
    EXPECT_FALSE(store.todaysPuzzleRecorded(january2));
    for (const FinishedPuzzle& finished : {todaysSolvedInTwo, winInThreeSolvedAtOnce, winInThreeGivenUp})
        EXPECT_EQ(store.record(finished), std::nullopt);
    EXPECT_EQ(changes, 3);
    const QByteArray written = "quaddig-puzzle-statistics 1\n"
                               "solved name-the-code hard 2 1\n"
                               "solved win-in-3 easy 1 1\n"
                               "given-up win-in-3 easy 1 3\n"
                               "daily 2027-01-02 solved 2\n";
    EXPECT_EQ(readAllOf(store.filePath()), written);
    EXPECT_TRUE(store.todaysPuzzleRecorded(january2));

    // Practice writes nothing and tells no one.
    EXPECT_EQ(store.record(todaysAgain), std::nullopt);
    EXPECT_EQ(readAllOf(store.filePath()), written);
    EXPECT_EQ(changes, 3);

    const PuzzleStatisticsStore afterRestart(store.filePath());
    PuzzleStatistics expected;
    for (const FinishedPuzzle& finished : {todaysSolvedInTwo, winInThreeSolvedAtOnce, winInThreeGivenUp})
        expected.record(finished);
    EXPECT_EQ(afterRestart.load(), PuzzleStatisticsLoading(expected));

    EXPECT_EQ(store.clear(), std::nullopt);
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
    EXPECT_FALSE(QFileInfo::exists(store.unreadablePath()));
    EXPECT_EQ(store.load(), PuzzleStatisticsLoading(PuzzleStatistics()));
    EXPECT_EQ(store.clear(), std::nullopt);
    receiver.reset();
    EXPECT_EQ(store.record(winInThreeGivenUp), std::nullopt);
    EXPECT_EQ(changes, 4);
}

// Two programs that finish puzzles at the same moment both count them, and today's puzzle that both
// finish counts once.
TEST_F(PuzzleStatisticsStoreTest, TwoProgramsRecordingAtOnceLoseNoPuzzleAndCountTodaysOnce)
{
    const QString path = pathOf(QStringLiteral("puzzle-statistics.txt"));
    constexpr int puzzlesEach = 200;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int writer = 0; writer < 2; ++writer) {
        auto& process = writers.emplace_back(std::make_unique<QProcess>());
        process->start(QStringLiteral(QUADDIG_GAME_STORE_WRITER),
                       {QStringLiteral("puzzles"), path, QString::number(puzzlesEach)});
        ASSERT_TRUE(process->waitForReadyRead(30000));
        ASSERT_EQ(process->readLine().trimmed(), "ready");
    }
    // QProcess writes only when waited for.
    for (auto& process : writers) {
        process->write("go\n");
        ASSERT_TRUE(process->waitForBytesWritten(30000));
    }
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    PuzzleStatistics expected;
    expected.addSolved(PuzzleKind::winInTwo, PuzzleGrade::medium, 2, 2 * puzzlesEach - 1);
    expected.addDaily(january2, {2, true});
    EXPECT_EQ(PuzzleStatisticsStore(path).load(), PuzzleStatisticsLoading(expected));
}

// A count that the reader would refuse would cost every puzzle on record.
TEST_F(PuzzleStatisticsStoreTest, APuzzlePastTheCountThatTheFileHoldsIsRefusedAndTheFileStays)
{
    PuzzleStatisticsStore store(pathOf(QStringLiteral("puzzle-statistics.txt")));
    const QByteArray full = "quaddig-puzzle-statistics 1\nsolved win-in-3 easy 1 1000000000\n";
    ASSERT_TRUE(writeFile(store.filePath(), full));
    EXPECT_EQ(store.record(winInThreeSolvedAtOnce), "the statistics count at most 1000000000 puzzles and tries of each kind");
    EXPECT_EQ(readAllOf(store.filePath()), full);
    EXPECT_EQ(store.record(winInThreeGivenUp), std::nullopt) << "a puzzle given up still counts";
    EXPECT_TRUE(std::holds_alternative<PuzzleStatistics>(store.load()));
}

TEST_F(PuzzleStatisticsStoreTest, AFullDiskLeavesTheStatisticsAsTheyWereAndSaysWhy)
{
    PuzzleStatisticsStore store(pathOf(QStringLiteral("puzzle-statistics.txt")));
    QByteArray before = "quaddig-puzzle-statistics 1\n";
    for (int tries = 10; tries < 200; ++tries)
        before += "solved win-in-2 hard " + QByteArray::number(tries) + " 1\n";
    ASSERT_TRUE(writeFile(store.filePath(), before));
    std::optional<std::string> problem;
    {
        // Room for the lock, not for the statistics.
        const testing::FullDisk full{1000};
        problem = store.record(winInThreeSolvedAtOnce);
    }
    EXPECT_EQ(problem, "File too large");
    EXPECT_EQ(readAllOf(store.filePath()), before);
    {
        const testing::FullDisk full{0};
        problem = store.record(winInThreeSolvedAtOnce);
    }
    EXPECT_EQ(problem, QStringLiteral("cannot lock %1: the lock file cannot be written")
                           .arg(QDir::toNativeSeparators(store.lockPath()))
                           .toStdString());
    EXPECT_EQ(readAllOf(store.filePath()), before);
}

TEST(PuzzleStatisticsStore, EachProgramKeepsItsPuzzleStatisticsBesideItsOtherStatistics)
{
    QStandardPaths::setTestModeEnabled(true);
    for (const ProgramDescription* program : {&quaddigProgram(), &quaddig2Program()})
        EXPECT_EQ(PuzzleStatisticsStore::forProgram(*program).filePath(),
                  QDir(programDataFolder(*program)).filePath(QStringLiteral("puzzle-statistics.txt")));
    EXPECT_NE(PuzzleStatisticsStore::forProgram(quaddigProgram()).filePath(),
              PuzzleStatisticsStore::forProgram(quaddig2Program()).filePath());
    QStandardPaths::setTestModeEnabled(false);
}

// A file in the statistics' place that cannot be read, and what the store says of it.
struct UnreadableFile {
    const char* name;
    QByteArray bytes;
    bool folder = false;
    const char* why = "";
};

void PrintTo(const UnreadableFile& each, std::ostream* out)
{
    *out << each.name;
}

QByteArray beyondTheLimit()
{
    QByteArray text = "quaddig-puzzle-statistics 1\n";
    for (int tries = 1; text.size() <= qint64(maxTextBytes); ++tries)
        text += "solved win-in-2 hard " + QByteArray::number(tries) + " 1\n";
    return text;
}

const UnreadableFile unreadableFiles[] = {
    {"TamperedCount", "quaddig-puzzle-statistics 1\nsolved win-in-2 hard 2 -3\n", false,
     "line 2: \"-3\" is not a number of puzzles from 1 to 1000000000"},
    {"TodayTwice", "quaddig-puzzle-statistics 1\ndaily 2027-01-02 given-up 1\ndaily 2027-01-02 solved 1\n", false,
     "line 3: \"daily 2027-01-02\" given twice"},
    {"LaterVersion", "quaddig-puzzle-statistics 2\n", false, "line 1: an unknown version, \"quaddig-puzzle-statistics 2\""},
    {"PlayerStatistics", "quaddig-player-statistics 1\nfound 4 2\n", false,
     "line 1: not the puzzle statistics' text form, which starts \"quaddig-puzzle-statistics 1\""},
    {"LargerThanTheLimit", beyondTheLimit(), false, "it is larger than 1 MiB"},
    {"Folder", {}, true, "it is not a file"},
};

class UnreadablePuzzleStatistics : public ::testing::TestWithParam<UnreadableFile> {
protected:
    void SetUp() override
    {
        if (GetParam().folder)
            ASSERT_TRUE(QDir().mkpath(store_.filePath()));
        else
            ASSERT_TRUE(writeFile(store_.filePath(), GetParam().bytes));
    }

    // The file, or the folder, still in its place as it was.
    bool keptAsItWas(const QString& path) const
    {
        return GetParam().folder ? QFileInfo(path).isDir() : readAllOf(path) == GetParam().bytes;
    }

    QTemporaryDir folder_;
    PuzzleStatisticsStore store_{folder_.filePath(QStringLiteral("puzzle-statistics.txt"))};
};

// Nothing writes over the file: the record in it stays for a fix by hand or for the version that
// wrote it, until the player clears the statistics, which keeps it aside in place of one kept
// aside before.
TEST_P(UnreadablePuzzleStatistics, IsNamedAndNeverWrittenOverAndClearingKeepsItAside)
{
    const QString message = QStringLiteral("Cannot read the puzzle statistics from %1: %2")
                                .arg(QDir::toNativeSeparators(store_.filePath()), GetParam().why);
    EXPECT_EQ(store_.load(), PuzzleStatisticsLoading(message));
    EXPECT_EQ(store_.record(todaysSolvedInTwo), message.toStdString());
    EXPECT_FALSE(store_.todaysPuzzleRecorded(january2));
    EXPECT_TRUE(keptAsItWas(store_.filePath()));

    ASSERT_TRUE(writeFile(store_.unreadablePath(), "kept aside before"));
    EXPECT_EQ(store_.clear(), std::nullopt);
    EXPECT_TRUE(keptAsItWas(store_.unreadablePath()));
    EXPECT_FALSE(QFileInfo::exists(store_.filePath()));
    EXPECT_EQ(store_.record(todaysSolvedInTwo), std::nullopt);
    PuzzleStatistics onePuzzle;
    onePuzzle.record(todaysSolvedInTwo);
    EXPECT_EQ(store_.load(), PuzzleStatisticsLoading(onePuzzle));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadablePuzzleStatistics, ::testing::ValuesIn(unreadableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig
