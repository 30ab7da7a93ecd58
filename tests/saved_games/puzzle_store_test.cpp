// The puzzle in progress kept between runs: written all or nothing, read back, moved aside when it
// cannot be read, and forgotten only by the store that kept it.

#include "saved_games/puzzle_store.h"

#include "support/file_contents.h"
#include "support/full_disk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::readAllOf;
using testing::writeFile;

const PuzzleRecord aPuzzle{CodeSet::distinctDigits, {PuzzleKind::nameTheCode, PuzzleGrade::hard, 623974},
                           std::nullopt, {PuzzleTry::named(Code(1234))}};

class PuzzleStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("puzzle-in-progress.txt")); }

    QTemporaryDir folder_;
};

TEST_F(PuzzleStoreTest, KeepsAPuzzleAndReadsItBackAndForgetsOnlyItsOwn)
{
    PuzzleStore store(path());
    EXPECT_EQ(store.kept(), std::nullopt);
    ASSERT_EQ(store.keepPuzzle(aPuzzle), std::nullopt);
    PuzzleStore again(path());
    EXPECT_EQ(again.kept(), std::optional<KeptPuzzleLoading>(aPuzzle));

    // Another window kept its puzzle since: it stays.
    PuzzleRecord another = aPuzzle;
    another.tries.push_back(PuzzleTry::named(Code(5678)));
    PuzzleStore(path()).keepPuzzle(another);
    again.forgetPuzzle();
    EXPECT_TRUE(QFile::exists(path()));
    PuzzleStore last(path());
    EXPECT_EQ(last.kept(), std::optional<KeptPuzzleLoading>(another));
    last.forgetPuzzle();
    EXPECT_FALSE(QFile::exists(path()));
}

// A full disk leaves the puzzle kept before whole.
TEST_F(PuzzleStoreTest, AWriteCutShortLeavesThePuzzleBefore)
{
    PuzzleStore store(path());
    ASSERT_EQ(store.keepPuzzle(aPuzzle), std::nullopt);
    const QByteArray before = readAllOf(path());
    PuzzleRecord longer = aPuzzle;
    longer.tries.push_back(PuzzleTry::named(Code(9012)));
    {
        const testing::FullDisk full{rlim_t(before.size())};
        EXPECT_NE(store.keepPuzzle(longer), std::nullopt);
    }
    EXPECT_EQ(readAllOf(path()), before);
}

TEST_F(PuzzleStoreTest, AFileThatCannotBeReadIsNamedAndMovedAside)
{
    writeFile(path(), "quaddig-puzzle 1\ncodes some\n");
    PuzzleStore store(path());
    const std::optional<KeptPuzzleLoading> kept = store.kept();
    ASSERT_TRUE(kept);
    const auto* why = std::get_if<std::string>(&*kept);
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->ends_with("puzzle-in-progress.txt: line 2: \"codes some\" in place of \"codes "
                               "four-different-digits\" or \"codes any-digits\""))
        << *why;
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(readAllOf(store.unreadablePath()), "quaddig-puzzle 1\ncodes some\n");
    EXPECT_EQ(store.kept(), std::nullopt);
}

} // namespace
} // namespace quaddig
