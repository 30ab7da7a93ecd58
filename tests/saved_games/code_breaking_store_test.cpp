// The games of Guess my code kept between runs: written all or nothing, one file for each window,
// read back by the next window that no other window holds, set aside when they cannot be read,
// and the one file of earlier versions taken over.

#include "saved_games/code_breaking_store.h"

#include "codebreaking/kept_code_breaking.h"
#include "support/file_contents.h"
#include "support/full_disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::readAllOf;
using testing::writeFile;

CodeBreakingRecord gameOf(Code code)
{
    CodeBreakingRecord record;
    record.code = code;
    record.guesses = {Code(1234), Code(5678)};
    record.hintsTaken = 1;
    return record;
}

const CodeBreakingRecord aGame = gameOf(Code(5071));

std::optional<KeptCodeBreakingLoading> loaded(const CodeBreakingRecord& record)
{
    return KeptCodeBreakingLoading(record);
}

class CodeBreakingStoreTest : public ::testing::Test {
protected:
    QString folder() const { return folder_.filePath(QStringLiteral("kept")); }
    QString earlierFile() const { return folder_.filePath(QStringLiteral("guess-my-code-in-progress.txt")); }
    CodeBreakingStore store() const { return CodeBreakingStore(folder(), earlierFile()); }
    QStringList filesKept() const { return QDir(folder()).entryList({QStringLiteral("*.txt")}, QDir::Files); }

    QTemporaryDir folder_;
};

TEST_F(CodeBreakingStoreTest, KeepsAGameAndReadsItBack)
{
    QString path;
    {
        CodeBreakingStore first = store();
        EXPECT_EQ(first.takeUpLatest(), std::nullopt);
        ASSERT_EQ(first.keepGame(aGame), std::nullopt);
        path = first.filePath();
        EXPECT_TRUE(path.startsWith(folder() + QLatin1Char('/'))) << path.toStdString();
    }
    CodeBreakingStore again = store();
    EXPECT_EQ(again.takeUpLatest(), loaded(aGame));
    EXPECT_EQ(again.filePath(), path);
    again.forgetGame();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(filesKept().isEmpty());
}

// A full disk leaves the game kept before whole.
TEST_F(CodeBreakingStoreTest, AWriteCutShortLeavesTheGameBefore)
{
    CodeBreakingStore kept = store();
    ASSERT_EQ(kept.keepGame(aGame), std::nullopt);
    const QByteArray before = readAllOf(kept.filePath());
    CodeBreakingRecord longer = aGame;
    longer.guesses.push_back(Code(9012));
    {
        const testing::FullDisk full{rlim_t(before.size())};
        EXPECT_NE(kept.keepGame(longer), std::nullopt);
    }
    EXPECT_EQ(readAllOf(kept.filePath()), before);
}

// Two windows at once keep a game each: neither writes over the other's, and neither takes up the
// game that the other holds. Once they are closed, the next two windows take up both games, the
// latest first, and a third finds none; each forgets only its own.
TEST_F(CodeBreakingStoreTest, EachWindowKeepsItsOwnGameAndTakesUpOneThatNoWindowHolds)
{
    const CodeBreakingRecord older = gameOf(Code(9876));
    {
        CodeBreakingStore one = store();
        CodeBreakingStore other = store();
        EXPECT_EQ(one.takeUpLatest(), std::nullopt);
        ASSERT_EQ(one.keepGame(older), std::nullopt);
        EXPECT_EQ(other.takeUpLatest(), std::nullopt);
        ASSERT_EQ(other.keepGame(aGame), std::nullopt);
        EXPECT_NE(one.filePath(), other.filePath());
        ASSERT_TRUE(testing::setModified(one.filePath(), QDateTime::currentDateTime().addSecs(-60)));
        EXPECT_EQ(filesKept().size(), 2);
    }
    CodeBreakingStore latest = store();
    CodeBreakingStore next = store();
    CodeBreakingStore third = store();
    EXPECT_EQ(latest.takeUpLatest(), loaded(aGame));
    EXPECT_EQ(next.takeUpLatest(), loaded(older));
    EXPECT_EQ(third.takeUpLatest(), std::nullopt);
    latest.forgetGame();
    EXPECT_EQ(filesKept(), QStringList{QFileInfo(next.filePath()).fileName()});
    EXPECT_TRUE(readAllOf(next.filePath()).startsWith("quaddig-guess-my-code 1\n"));
}

// The game of a window in another run stays that window's while the run lasts; once the run is
// killed, it is the next window's to take up, and a window closed leaves its game to the next run.
TEST_F(CodeBreakingStoreTest, AGameOfAnotherRunIsTakenUpOnceThatRunIsKilled)
{
    QProcess run;
    const auto startRun = [&] {
        run.start(QStringLiteral(QUADDIG_GAME_STORE_WRITER), {QStringLiteral("guess-my-code"), folder(), QStringLiteral("9876")});
        while (!run.canReadLine())
            if (!run.waitForReadyRead(30000))
                return QByteArray();
        return run.readLine().trimmed();
    };
    const auto killRun = [&] {
        run.kill();
        return run.waitForFinished(30000);
    };
    CodeBreakingRecord killedRunsGame;
    killedRunsGame.code = Code(9876);
    killedRunsGame.guesses = {Code(1234)};
    ASSERT_EQ(startRun(), "kept 9876");
    {
        CodeBreakingStore here = store();
        EXPECT_EQ(here.takeUpLatest(), std::nullopt);
        ASSERT_EQ(here.keepGame(aGame), std::nullopt);
        ASSERT_TRUE(killRun());
        EXPECT_EQ(filesKept().size(), 2);
        CodeBreakingStore next = store();
        EXPECT_EQ(next.takeUpLatest(), loaded(killedRunsGame));
        next.forgetGame();
    }
    ASSERT_EQ(startRun(), "took 5071");
    ASSERT_TRUE(killRun());
    EXPECT_EQ(filesKept().size(), 1);
}

// The one file of earlier versions goes into the folder and is taken up from there; a file that
// cannot be read is told by its path and line, and set aside, and the next game kept is taken up
// after it.
TEST_F(CodeBreakingStoreTest, TakesOverTheEarlierFileAndSetsAsideWhatCannotBeRead)
{
    ASSERT_TRUE(writeFile(earlierFile(), "quaddig-guess-my-code 1\ncodes any-digits\nguess 1234\n"));
    {
        CodeBreakingStore first = store();
        const std::optional<KeptCodeBreakingLoading> unreadable = first.takeUpLatest();
        ASSERT_TRUE(unreadable && std::holds_alternative<QString>(*unreadable));
        EXPECT_FALSE(QFile::exists(earlierFile()));
        const QString message = std::get<QString>(*unreadable);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot read the game of Guess my code from ") + folder()))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("line 3: \"guess 1234\" in place of the code, as \"code 5071\"")));
        const QString aside = first.unreadablePath();
        EXPECT_EQ(first.keepAside(), std::nullopt);
        EXPECT_TRUE(filesKept().isEmpty());
        EXPECT_EQ(readAllOf(aside), "quaddig-guess-my-code 1\ncodes any-digits\nguess 1234\n");
        EXPECT_EQ(first.takeUpLatest(), std::nullopt);
    }
    ASSERT_TRUE(writeFile(earlierFile(), QByteArray::fromStdString(writeKeptCodeBreaking(aGame))));
    CodeBreakingStore taker = store();
    EXPECT_EQ(taker.takeUpLatest(), loaded(aGame));
    EXPECT_EQ(filesKept().size(), 1);
}

} // namespace
} // namespace quaddig
