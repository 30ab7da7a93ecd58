// The game of Guess my code kept between runs: written all or nothing, read back, set aside when
// it cannot be read, and forgotten only by the store that kept it.

#include "saved_games/code_breaking_store.h"

#include "support/file_contents.h"
#include "support/full_disk.h"

#include <QFile>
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

class CodeBreakingStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("guess-my-code-in-progress.txt")); }

    QTemporaryDir folder_;
};

TEST_F(CodeBreakingStoreTest, KeepsAGameAndReadsItBack)
{
    CodeBreakingStore store(path());
    EXPECT_EQ(store.kept(), std::nullopt);
    ASSERT_EQ(store.keepGame(aGame), std::nullopt);
    CodeBreakingStore again(path());
    EXPECT_EQ(again.kept(), std::optional<KeptCodeBreakingLoading>(aGame));
    again.forgetGame();
    EXPECT_FALSE(QFile::exists(path()));
}

// A full disk leaves the game kept before whole.
TEST_F(CodeBreakingStoreTest, AWriteCutShortLeavesTheGameBefore)
{
    CodeBreakingStore store(path());
    ASSERT_EQ(store.keepGame(aGame), std::nullopt);
    const QByteArray before = readAllOf(path());
    CodeBreakingRecord longer = aGame;
    longer.guesses.push_back(Code(9012));
    {
        const testing::FullDisk full{rlim_t(before.size())};
        EXPECT_NE(store.keepGame(longer), std::nullopt);
    }
    EXPECT_EQ(readAllOf(path()), before);
}

// Another program's game, kept since, is not this store's to forget; a file that cannot be read
// is told by its path and line, and set aside.
TEST_F(CodeBreakingStoreTest, ForgetsOnlyItsOwnGameAndSetsAsideWhatCannotBeRead)
{
    CodeBreakingStore mine(path());
    ASSERT_EQ(mine.keepGame(aGame), std::nullopt);
    CodeBreakingStore other(path());
    const CodeBreakingRecord othersGame = gameOf(Code(9876));
    ASSERT_EQ(other.keepGame(othersGame), std::nullopt);
    mine.forgetGame();
    EXPECT_EQ(CodeBreakingStore(path()).kept(), std::optional<KeptCodeBreakingLoading>(othersGame));

    ASSERT_TRUE(writeFile(path(), "quaddig-guess-my-code 1\ncodes any-digits\nguess 1234\n"));
    const std::optional<KeptCodeBreakingLoading> unreadable = mine.kept();
    ASSERT_TRUE(unreadable && std::holds_alternative<QString>(*unreadable));
    EXPECT_TRUE(std::get<QString>(*unreadable).startsWith(QStringLiteral("Cannot read the game of Guess my code from ")));
    EXPECT_TRUE(std::get<QString>(*unreadable).endsWith(QStringLiteral("line 3: \"guess 1234\" in place of the code, as \"code 5071\"")));
    EXPECT_EQ(mine.keepAside(), std::nullopt);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(readAllOf(mine.unreadablePath()), "quaddig-guess-my-code 1\ncodes any-digits\nguess 1234\n");
}

} // namespace
} // namespace quaddig
