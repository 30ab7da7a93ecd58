/*
 * Checks that kept games survive whatever happens to the program or the disk, and that a file
 * which cannot be opened gives an exact message. Games go through the stores into a temporary
 * folder, and the bytes on disk are compared with the text the game file writer gives for the same
 * record. The later tests work on the replacing of files itself: a write that runs out of room,
 * temporary files left over, and a child process killed while it writes. That child reports its
 * progress in lines on its output, and the test must read them in order before it kills.
 */
#include "kept_games.h"
#include "saved_games/game_store.h"
#include "app/program.h"
#include "support/file_contents.h"
#include "support/full_disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quaddig {
namespace {

using testing::firstKeptGame;
using testing::keptGameProgram;
using testing::longKeptGame;

// The limit for one wait on the child, not for a whole test; a child that hangs fails the test
// instead of stopping the run.
constexpr int childTimeoutMs = 30000;

// Turns an opening into a string that can be compared with a message. A game opened by mistake
// becomes "a game", so the check fails with readable output.
QString text(const GameOpening& opening)
{
    return std::holds_alternative<QString>(opening) ? std::get<QString>(opening) : QStringLiteral("a game");
}

using testing::readAllOf;
using testing::writeFile;

// The exact bytes a kept file should hold, which lets a test notice a file that is cut short or
// mixed.
QByteArray gameText(const GameRecord& record)
{
    return QByteArray::fromStdString(writeGameFile(record, keptGameProgram));
}

class GameStoreTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

TEST_F(GameStoreTest, KeepsOneGameInItsFolderUntilReplacedOrForgotten)
{
    // The folder "Quaddig" does not exist yet, so the first keep() has to create it.
    const KeptGameFile store(pathOf(QStringLiteral("Quaddig/game-in-progress.quaddig")), keptGameProgram);
    EXPECT_EQ(store.kept(), std::nullopt);
    // Forgetting when nothing is kept counts as success.
    EXPECT_TRUE(store.forget());

    EXPECT_EQ(store.keep(firstKeptGame()), std::nullopt);
    EXPECT_EQ(readAllOf(store.filePath()), gameText(firstKeptGame()));
    // kept() has three results: nothing, a game, or a message on why the file cannot be read.
    // Hence the optional around the opening.
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(firstKeptGame()));

    EXPECT_EQ(store.keep(longKeptGame(1)), std::nullopt);
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(longKeptGame(1)));

    EXPECT_TRUE(store.forget());
    EXPECT_EQ(store.kept(), std::nullopt);
    EXPECT_FALSE(QFile::exists(store.filePath()));
}

TEST_F(GameStoreTest, GameBeyondTheLimitsIsNotKeptAndTheLastOneStays)
{
    const KeptGameFile store(pathOf(QStringLiteral("kept.quaddig")), keptGameProgram);
    ASSERT_EQ(store.keep(firstKeptGame()), std::nullopt);
    GameRecord tooLong = firstKeptGame();
    // One move over the limit: 50001 copies of the first move. The refusal comes before the file
    // is touched, so the game kept earlier can still be read.
    tooLong.moves.resize(std::size_t(maxGameFileMoves) + 1, tooLong.moves.front());
    EXPECT_EQ(store.keep(tooLong), QStringLiteral("the game has more than 50000 moves"));
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(firstKeptGame()));
}

TEST_F(GameStoreTest, DamagedKeptGameGivesAMessageWithItsPath)
{
    const KeptGameFile store(pathOf(QStringLiteral("kept.quaddig")), keptGameProgram);
    ASSERT_TRUE(writeFile(store.filePath(), "quaddig-game 1\nprogram Quaddig\nsecret \"XXXX\"\n"));
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(QStringLiteral("Cannot read a game from %1: line 4: the text "
                                                                      "ends before its \"custom-mode\" line")
                                                           .arg(QDir::toNativeSeparators(store.filePath()))));
}

TEST(GameStore, EachProgramKeepsItsGamesInAFolderOfItsOwn)
{
    // Test mode points the standard locations away from the user's own data. It holds for the
    // whole process, so it is switched off at the end; the checks between are EXPECT, which do not
    // leave the test early and skip that.
    QStandardPaths::setTestModeEnabled(true);
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(GameStore::forProgram(quaddigProgram()).folder(), dataLocation + QStringLiteral("/Quaddig/kept-games"));
    EXPECT_EQ(GameStore::forProgram(quaddig2Program()).folder(), dataLocation + QStringLiteral("/Quaddig2/kept-games"));
    EXPECT_EQ(GameStore::forProgram(quaddigProgram()).earlierFile(),
              dataLocation + QStringLiteral("/Quaddig/game-in-progress.quaddig"));
    QStandardPaths::setTestModeEnabled(false);
}

// Two windows, or two runs, each keep their game under a name of their own.
TEST_F(GameStoreTest, GamesKeptUnderTwoNamesStandSideBySideTheLatestFirst)
{
    GameStore store(pathOf(QStringLiteral("kept-games")), keptGameProgram);
    EXPECT_TRUE(store.keptGames().empty());
    // Both names are taken before either game is kept, so they must differ without the help of a
    // file on disk.
    const std::string first = store.newName();
    const std::string second = store.newName();
    EXPECT_NE(first, second);
    ASSERT_EQ(store.keepGame(first, firstKeptGame()), std::nullopt);
    ASSERT_EQ(store.keepGame(second, longKeptGame(0)), std::nullopt);
    // The date shown for a game is the time its file was modified: 18:05 set here comes back below
    // as "2026-12-24 18:05".
    ASSERT_TRUE(testing::setModified(store.filePathOf(first), QDateTime(QDate(2026, 12, 24), QTime(18, 5))));

    std::vector<KeptGame> kept = store.keptGames();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].name, second);
    EXPECT_EQ(kept[0].record, longKeptGame(0));
    EXPECT_EQ(kept[1].name, first);
    EXPECT_EQ(kept[1].record, firstKeptGame());
    EXPECT_EQ(kept[1].keptOn, "2026-12-24 18:05");

    store.forgetGame(second);
    kept = store.keptGames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, first);
    // Kept again as it was, it keeps its date.
    const KeptGame again{second, longKeptGame(0), QDateTime(QDate(2026, 12, 1), QTime(9, 0)).toMSecsSinceEpoch(), ""};
    // Unlike keepGame(), this gives the file the time held in the record. The game returns under
    // its old name dated 1 December, which is before the 24th, so it is now listed second.
    ASSERT_EQ(store.restoreGame(again), std::nullopt);
    kept = store.keptGames();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].name, second);
    EXPECT_EQ(kept[1].keptOn, "2026-12-01 09:00");
}

// Earlier versions kept one game in one file beside the folder.
TEST_F(GameStoreTest, TheOneKeptFileOfEarlierVersionsIsTakenOver)
{
    const QString earlier = pathOf(QStringLiteral("game-in-progress.quaddig"));
    ASSERT_TRUE(writeFile(earlier, gameText(firstKeptGame())));
    GameStore store(pathOf(QStringLiteral("kept-games")), keptGameProgram, earlier);
    // Listing the games is what takes the earlier file over: the game moves into the folder under
    // a new name with its bytes unchanged, and the old file goes.
    const std::vector<KeptGame> kept = store.keptGames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].record, firstKeptGame());
    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_EQ(readAllOf(store.filePathOf(kept[0].name)), gameText(firstKeptGame()));
    EXPECT_TRUE(store.keptGameProblems().empty());

    // One that cannot be read stays where it is, and is told.
    ASSERT_TRUE(writeFile(earlier, "quaddig-game 1\nprogram Quaddig\nsecret \"XXXX\"\n"));
    // The one game is that taken over before; the damaged file adds none to the list and shows up
    // among the problems instead.
    ASSERT_EQ(store.keptGames().size(), 1u);
    EXPECT_TRUE(QFile::exists(earlier));
    const std::vector<std::string> problems = store.keptGameProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], QStringLiteral("Cannot read a game from %1: line 4: the text ends before its \"custom-mode\" line")
                               .arg(QDir::toNativeSeparators(earlier))
                               .toStdString());
}

// A program whose title or code set differed from the list the game file reader knows would write
// games that do not match it, so both programs are looked up there.
TEST(GameStore, ProgramsNameThemselvesAsTheGameFileKnowsThem)
{
    for (const ProgramDescription* program : {&quaddigProgram(), &quaddig2Program()}) {
        const GameFileProgram named = gameFileProgramOf(*program);
        const auto known = gameFilePrograms();
        EXPECT_TRUE(std::any_of(known.begin(), known.end(), [&named](const GameFileProgram& each) {
            return each.title == named.title && each.codeSet == named.codeSet;
        })) << program->title;
    }
}

TEST_F(GameStoreTest, FileOnDiskGivesItsGameOrAMessageNamingIt)
{
    const QString game = pathOf(QStringLiteral("game.quaddig"));
    ASSERT_TRUE(writeFile(game, gameText(firstKeptGame())));
    EXPECT_EQ(readGameFileAt(game, keptGameProgram), GameOpening(firstKeptGame()));

    const QString other = pathOf(QStringLiteral("other.quaddig"));
    ASSERT_TRUE(writeFile(other, "quaddig-game 1\nprogram Quaddig2\n"));
    const QString large = pathOf(QStringLiteral("large.quaddig"));
    // A valid game followed by 2 MiB of filling, over the limit of 1 MiB. It is refused for its
    // size although it starts well.
    ASSERT_TRUE(writeFile(large, gameText(firstKeptGame()) + QByteArray(2 << 20, 'x')));
    const QString pipe = pathOf(QStringLiteral("pipe.quaddig"));
    // A pipe without a writer: opening it for reading in the usual way would block, so the kind of
    // file has to be checked before that.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const std::pair<QString, QString> cases[] = {
        {other, QStringLiteral("Cannot read a game from other.quaddig: line 2: this is a game of Quaddig2; "
                               "open it in Quaddig2")},
        {large, QStringLiteral("Cannot read a game from large.quaddig: it is larger than 1 MiB")},
        {pathOf(QStringLiteral("missing.quaddig")),
         QStringLiteral("Cannot read a game from missing.quaddig: there is no such file")},
        // Opening a pipe or reading a device would wait or run on for ever.
        {pipe, QStringLiteral("Cannot read a game from pipe.quaddig: it is not a file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("Cannot read a game from zero: it is not a file")},
        {folder_.path(),
         QStringLiteral("Cannot read a game from %1: it is not a file").arg(QDir(folder_.path()).dirName())},
    };
    // The messages give the file's name without its folder, unless the caller passes a name to
    // show, as the check after this loop does.
    for (const auto& [path, message] : cases)
        EXPECT_EQ(text(readGameFileAt(path, keptGameProgram)), message) << path.toStdString();

    EXPECT_EQ(text(readGameFileAt(other, keptGameProgram, QStringLiteral("saved/other.quaddig"))),
              QStringLiteral("Cannot read a game from saved/other.quaddig: line 2: this is a game of Quaddig2; "
                             "open it in Quaddig2"));
}

// A name that is not UTF-8 reaches the program with U+FFFD in place of its bytes, from the command
// line and from the file dialog alike.
TEST_F(GameStoreTest, AFileWhoseNameIsNotUtf8IsToldSo)
{
    // The byte E9 followed by a plain letter or a dot is not valid UTF-8. In the literal, "t" and
    // "." also end the hex escapes, as neither is a hex digit.
    const QByteArray name = QFile::encodeName(folder_.path()) + "/partie-\xe9t\xe9.quaddig";
    // The file is made with the system call because a QString cannot carry these bytes to QFile.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(file, 0);
    ::close(file);
    const QString path = QFile::decodeName(name);
    // Makes sure the name was damaged on the way, one replacement character for each bad byte;
    // otherwise the message below would be tested on nothing.
    ASSERT_TRUE(path.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(text(readGameFileAt(path, keptGameProgram)),
              QStringLiteral("Cannot read a game from partie-\uFFFDt\uFFFD.quaddig: its name is not valid UTF-8; "
                             "rename the file to open it"));
}

TEST(GameText, ClipboardTextGivesItsGameOrAMessageNamingTheClipboard)
{
    EXPECT_EQ(readGameText(gameText(firstKeptGame()), keptGameProgram, QStringLiteral("the clipboard")),
              GameOpening(firstKeptGame()));
    EXPECT_EQ(text(readGameText("5071", keptGameProgram, QStringLiteral("the clipboard"))),
              QStringLiteral("Cannot read a game from the clipboard: line 1: not a game file (its first line must be "
                             "\"quaddig-game 1\")"));
    EXPECT_EQ(text(readGameText(QByteArray(), keptGameProgram, QStringLiteral("the clipboard"))),
              QStringLiteral("Cannot read a game from the clipboard: it is empty"));
}

// A disk that fills up in the middle of a write: the file it would replace stays whole, and the
// reason comes back.
TEST_F(GameStoreTest, WriteThatTheDiskCannotHoldLeavesTheFileAsItWasAndSaysWhy)
{
    const QString path = pathOf(QStringLiteral("kept.quaddig"));
    const QByteArray good = gameText(firstKeptGame());
    ASSERT_TRUE(writeFile(path, good));
    const QByteArray longer = gameText(longKeptGame(0));
    // The room runs out at once, after a few bytes, at the length of the old file, and one byte
    // before the end of the new text. The last shows that even a nearly complete write does not
    // replace the file.
    for (const qint64 room : {qint64(0), qint64(10), qint64(good.size()), qint64(longer.size() - 1)}) {
        SCOPED_TRACE(room);
        std::optional<QString> problem;
        {
            // The shortage lasts as long as this object, so the block closes before the results
            // are checked.
            const testing::FullDisk full{rlim_t(room)};
            // The writer reports whether every byte was accepted; a short write must count as a
            // failure, or a cut text could take the old file's place.
            problem = replaceFileAtomically(path, [&longer](QIODevice& file) {
                return file.write(longer) == longer.size();
            });
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(*problem, QStringLiteral("File too large"));
        EXPECT_EQ(readAllOf(path), good);
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"kept.quaddig"})
            << "no temporary file is left behind";
    }
    // The same write with room enough succeeds, so the refusals above came from the limit and not
    // from the text.
    EXPECT_EQ(replaceFileAtomically(path, [&longer](QIODevice& file) { return file.write(longer) == longer.size(); }),
              std::nullopt);
    EXPECT_EQ(readAllOf(path), longer);
}

// A kill between QSaveFile's open and its commit leaves its temporary file behind.
TEST_F(GameStoreTest, TemporaryFilesThatKilledWritesLeftAreRemovedOnceAMinuteOld)
{
    // Two minutes back, well past the age of one minute at which leftovers are removed.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    struct File {
        const char* name;
        bool old;
        bool removed;
    };
    // A leftover is the name of one of the program's own files with a dot and six characters
    // added. The rows that stay each miss one condition: too recent, no such ending, an ending of
    // another length such as "lock" or "toolong1", or a name that is not the program's, such as
    // "notes.odt".
    const File files[] = {
        {"player-statistics.txt.NTDySA", true, true},
        {"20270102-203401123-4242-1.quaddig.a1B2c3", true, true},
        {"game-in-progress.quaddig.XyZ789", true, true},
        {"player-statistics.txt.Ab12Cd", false, false}, // another program's write under way
        {"player-statistics.txt", true, false},
        {"player-statistics.txt.unreadable", true, false},
        {"player-statistics.txt.lock", true, false},
        {"notes.odt.AbCdEf", true, false},
        {"game.quaddig.toolong1", true, false},
    };
    for (const File& file : files) {
        ASSERT_TRUE(writeFile(pathOf(QString::fromLatin1(file.name)), "x"));
        // Files not marked old keep the time at which they were just written.
        if (file.old) {
            ASSERT_TRUE(testing::setModified(pathOf(QString::fromLatin1(file.name)), old));
        }
    }
    // Three rows are marked as removed, and the result counts the files deleted.
    EXPECT_EQ(removeLeftoverTemporaryFiles(folder_.path()), 3);
    for (const File& file : files)
        EXPECT_EQ(QFile::exists(pathOf(QString::fromLatin1(file.name))), !file.removed) << file.name;
}

// The writer in a child process of its own, which the test ends with SIGKILL.
class KilledWriter {
public:
    KilledWriter(const char* mode, const QString& path)
    {
        process_.start(QStringLiteral(QUADDIG_GAME_STORE_WRITER), {QString::fromLatin1(mode), path});
    }

    // A failed ASSERT leaves the test early while the child may still be waiting or looping
    // without end, so it is ended here too.
    ~KilledWriter()
    {
        process_.kill();
        process_.waitForFinished(childTimeoutMs);
    }

    // Waits for the child to say `line`; false if it ends or stays silent instead.
    bool waitFor(const char* line)
    {
        // Two lines can arrive together, so what is already buffered is looked at before waiting;
        // otherwise the wait would be for output that has come. Each call uses up one line, even
        // when it is not the one hoped for.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(childTimeoutMs))
                return false;
        return process_.readLine().trimmed() == line;
    }

    // SIGKILL: no handler runs, no buffer is flushed, no file is closed.
    bool kill()
    {
        process_.kill();
        // True only if the signal ended the child. One that had returned by itself, for example
        // after a failed keep(), gives false, and the test does not pass on a kill that hit
        // nothing.
        return process_.waitForFinished(childTimeoutMs) && process_.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess process_;
};

TEST_F(GameStoreTest, KillInTheMiddleOfAWriteLeavesTheLastGameKept)
{
    const KeptGameFile store(pathOf(QStringLiteral("kept.quaddig")), keptGameProgram);
    KilledWriter writer("pause", store.filePath());
    ASSERT_TRUE(writer.waitFor("kept"));
    // Half of the long game is written and flushed; the child waits to be killed.
    ASSERT_TRUE(writer.waitFor("writing"));
    // Checked while the child is still in the middle of its write: the new text goes to a
    // temporary file, so the kept one does not change before the write is complete.
    EXPECT_EQ(readAllOf(store.filePath()), gameText(firstKeptGame()));
    ASSERT_TRUE(writer.kill());

    EXPECT_EQ(readAllOf(store.filePath()), gameText(firstKeptGame()));
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(firstKeptGame()));
    // The next game is kept as if nothing had happened.
    EXPECT_EQ(store.keep(longKeptGame(1)), std::nullopt);
    // The half-written temporary file left by the kill does not hinder the next write.
    EXPECT_EQ(store.kept(), std::optional<GameOpening>(longKeptGame(1)));
}

TEST_F(GameStoreTest, KillAtAnyMomentOfKeepingLeavesAWholeGame)
{
    // The child keeps the first game and then the two long ones in turn, so whichever moment the
    // kill hits, the file must equal one of these three.
    const QByteArray wholeGames[] = {gameText(firstKeptGame()), gameText(longKeptGame(0)), gameText(longKeptGame(1))};
    // Different delays let the kill fall at different points of the loop, and a file for each
    // keeps one round from affecting the next.
    for (int delayMs : {0, 3, 10, 25, 60}) {
        const KeptGameFile store(pathOf(QStringLiteral("kept-%1.quaddig").arg(delayMs)), keptGameProgram);
        KilledWriter writer("loop", store.filePath());
        ASSERT_TRUE(writer.waitFor("kept"));
        ASSERT_TRUE(writer.waitFor("looping"));
        QThread::msleep(delayMs);
        ASSERT_TRUE(writer.kill());
        const QByteArray kept = readAllOf(store.filePath());
        // Whole texts are compared, so a file cut short fails even if its beginning is right.
        EXPECT_TRUE(std::find(std::begin(wholeGames), std::end(wholeGames), kept) != std::end(wholeGames))
            << delayMs << " ms: " << kept.size() << " bytes";
    }
}

} // namespace
} // namespace quaddig
