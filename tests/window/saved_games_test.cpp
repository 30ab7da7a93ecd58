// Saved games in the window: save and open, copy and paste, the game kept between runs, and bad
// files that leave the game in progress as it was.

#include "app/program.h"
#include "window/files/game_file_commands.h"
#include "window/game/notice.h"
#include "window/game/main_window.h"

#include "support/file_contents.h"
#include "support/full_disk.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// What a person sees of a game: the picture (board and log), the controls, and the counts.
struct Seen {
    QImage picture;
    QString entryText;
    QString toggleCaption;
    bool newGameEnabled;
    int turnIndex;
    int survivorCount;
    Code guess;

    bool operator==(const Seen&) const = default;
};

// One window of the program, shown, with draws of its own. A constructor cannot stop the test: a
// window that does not become active fails it, and the test goes on.
struct Session : testing::WindowUnderTest {
    explicit Session(const ProgramDescription& program) : WindowUnderTest(program)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    Seen seen() const
    {
        const GameState& state = window.game().state();
        return {window.canvas().image().copy(),
                window.entryField()->text(),
                window.customToggle()->text(),
                window.newGameButton()->isEnabled(),
                state.turnIndex,
                state.survivorCount,
                state.guess};
    }
    // A game of every kind of move: Random, a typed secret, answers, a contradiction, the toggle
    // with custom notes, four bulls and an answer after them.
    void playEveryKindOfMove()
    {
        click(window.randomButton());
        click(window.newGameButton());
        answer(2);
        answer(5);
        click(window.customToggle());
        answer(6);
        answer(12);
        answer(1);
        answer(14);
        answer(3);
    }
    QMessageBox* problemShown() const { return window.findChild<QMessageBox*>(QStringLiteral("GameFileProblem")); }
};

class SavedGames : public ::testing::TestWithParam<const ProgramDescription*> {
protected:
    void TearDown() override { testing::closeTopLevelWidgets(); }

    QTemporaryDir folder;
};

TEST_P(SavedGames, AGameSavedAndOpenedInAnotherWindowIsTheSameGameAndUndoGivesBackTheOneBefore)
{
    Session played(*GetParam());
    played.playEveryKindOfMove();
    const QString path = folder.filePath(QStringLiteral("game.quaddig"));
    ASSERT_TRUE(played.window.saveGameTo(path));

    Session opened(*GetParam());
    opened.answer(2);
    const Seen beforeOpening = opened.seen();
    ASSERT_TRUE(opened.window.openGameFile(path));
    EXPECT_TRUE(opened.seen() == played.seen());
    opened.window.undoAction()->trigger();
    EXPECT_TRUE(opened.seen() == beforeOpening);
    opened.window.redoAction()->trigger();
    EXPECT_TRUE(opened.seen() == played.seen());
}

TEST_P(SavedGames, AnOpenedGameGoesOnWithItsOwnStrategy)
{
    Session played(*GetParam());
    played.window.chooseStrategy(StrategyKind::mean);
    played.click(played.window.customToggle());
    played.click(played.window.newGameButton());
    played.answer(2);
    const QString path = folder.filePath(QStringLiteral("mean.quaddig"));
    ASSERT_TRUE(played.window.saveGameTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\nstrategy mean\n"));

    Session opened(*GetParam());
    ASSERT_EQ(opened.window.gameStrategy(), StrategyKind::random);
    ASSERT_TRUE(opened.window.openGameFile(path));
    EXPECT_EQ(opened.window.gameStrategy(), StrategyKind::mean);
    opened.answer(3);
    played.answer(3);
    EXPECT_TRUE(opened.seen() == played.seen()) << "the next guess is the strategy's, not a random one";
}

TEST_P(SavedGames, PasteGameTakesTheCopiedGameOrItsFileAsPlainText)
{
    Session copied(*GetParam());
    copied.playEveryKindOfMove();
    copied.window.copyGameAction()->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QString::fromLatin1(gameMimeType)));
    EXPECT_TRUE(data->text().endsWith(QStringLiteral("\n"))) << "the log as plain text stays";
    const QByteArray gameFile = data->data(QString::fromLatin1(gameMimeType));

    Session pasted(*GetParam());
    pasted.window.pasteGameAction()->trigger();
    EXPECT_TRUE(pasted.seen() == copied.seen());

    Session fromText(*GetParam());
    QApplication::clipboard()->setText(QString::fromUtf8(gameFile));
    fromText.window.pasteGameAction()->trigger();
    EXPECT_TRUE(fromText.seen() == copied.seen());
}

// The log that Copy game gives, as plain text from another program: the game is played again from
// its guesses and answers. What reads neither as a game file nor as a log is named by what is
// wrong with the one it looks like, and the game stays as it was.
TEST_P(SavedGames, PasteGameReadsTheCopiedLogAsPlainText)
{
    Session copied(*GetParam());
    copied.window.chooseStrategy(StrategyKind::minimax);
    copied.click(copied.window.customToggle());
    copied.click(copied.window.newGameButton());
    copied.answer(2);
    copied.answer(5);
    copied.answer(6);
    copied.window.copyGameAction()->trigger();
    const QString log = QApplication::clipboard()->text();
    ASSERT_TRUE(log.endsWith(QStringLiteral("\nGuessing: Fewest guesses at worst\n"))) << log.toStdString();
    QString windowsLog = log;
    windowsLog.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray newerGameFile = "quaddig-game 2\nprogram Quaddig\n";
    const QString brokenGameFile =
        QStringLiteral("quaddig-game 1\nprogram %1\nsecret 5071\n").arg(QString::fromLatin1(GetParam()->title));
    struct Clipboard {
        const char* name;
        QByteArray gameFile;
        QString text;
        // What the message says; empty for a game that reads.
        QString says;
    };
    const Clipboard clipboards[] = {
        {"LogAlone", {}, log, {}},
        {"LogWithWindowsLineEnds", {}, windowsLog, {}},
        {"UnreadableGameFileBesideTheLog", newerGameFile, log, {}},
        {"UnreadableGameFileBesideOtherText", newerGameFile, QStringLiteral("5071"),
         QStringLiteral("the clipboard: line 1: version 2 of the game file")},
        {"BrokenGameFileAsText", {}, brokenGameFile,
         QStringLiteral("the clipboard: line 3: the secret must be in double quotes")},
        {"BrokenLog", {}, QStringLiteral("1  5942\n2  0748\n"),
         QStringLiteral("the clipboard: line 1: no answer at the end of the line, where custom mode writes it")},
        {"NeitherGameFileNorLog", {}, QStringLiteral("5071"),
         QStringLiteral("the clipboard: line 1: not the log of a game")},
        {"TextLargerThanAGame", {}, log.repeated(1 << 16), QStringLiteral("the clipboard: it is larger than 1 MiB")},
        {"GameFileLargerThanAGame", newerGameFile.repeated(1 << 16), QStringLiteral("5071"),
         QStringLiteral("the clipboard: it is larger than 1 MiB")},
    };
    Session pasted(*GetParam());
    pasted.answer(2);
    for (const Clipboard& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.name);
        pasted.answer(3);
        const Seen before = pasted.seen();
        ASSERT_FALSE(before == copied.seen());
        auto* data = new QMimeData;
        data->setText(clipboard.text);
        if (!clipboard.gameFile.isEmpty())
            data->setData(QString::fromLatin1(gameMimeType), clipboard.gameFile);
        QApplication::clipboard()->setMimeData(data);
        pasted.window.pasteGameAction()->trigger();
        QMessageBox* problem = pasted.problemShown();
        if (clipboard.says.isEmpty()) {
            EXPECT_EQ(problem, nullptr) << problem->text().toStdString();
            EXPECT_TRUE(pasted.seen() == copied.seen());
            EXPECT_EQ(pasted.window.gameStrategy(), StrategyKind::minimax);
        } else {
            ASSERT_NE(problem, nullptr);
            EXPECT_TRUE(problem->text().contains(clipboard.says)) << problem->text().toStdString();
            EXPECT_TRUE(pasted.seen() == before);
        }
        delete problem;
    }
}

TEST_P(SavedGames, ABadFileOrPasteIsNamedInAMessageAndTheGameStaysAsItWas)
{
    Session session(*GetParam());
    session.answer(2);
    const Seen before = session.seen();
    const bool quaddig = std::string(GetParam()->title) == "Quaddig";
    struct Case {
        const char* name;
        QByteArray contents;
        QString says;
    };
    const Case cases[] = {
        {"empty.quaddig", "", "empty.quaddig"},
        {"notes.quaddig", "shopping list\n", "not a game file"},
        {"other.quaddig",
         quaddig ? "quaddig-game 1\nprogram Quaddig2\n" : "quaddig-game 1\nprogram Quaddig\n",
         quaddig ? "Quaddig2" : "Quaddig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        EXPECT_FALSE(session.window.openGameFile(path));
        QMessageBox* problem = session.problemShown();
        ASSERT_NE(problem, nullptr);
        EXPECT_TRUE(problem->text().contains(QString::fromLatin1(c.name))) << problem->text().toStdString();
        EXPECT_TRUE(problem->text().contains(c.says)) << problem->text().toStdString();
        EXPECT_FALSE(problem->isModal() && problem->windowModality() == Qt::ApplicationModal);
        delete problem;
        EXPECT_TRUE(session.seen() == before);
    }
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    session.window.pasteGameAction()->trigger();
    QMessageBox* problem = session.problemShown();
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->text().contains(QStringLiteral("the clipboard"))) << problem->text().toStdString();
    EXPECT_TRUE(session.seen() == before);
}

TEST_P(SavedGames, TheGameInProgressIsKeptForTheNextRunUntilFourBullsEndIt)
{
    GameStore store(folder.filePath(QStringLiteral("kept")), gameFileProgramOf(*GetParam()));
    Session first(*GetParam());
    first.window.keepGamesIn(store);
    EXPECT_FALSE(first.window.resumeAction()->isEnabled()) << "nothing kept yet";
    first.click(first.window.randomButton());
    first.click(first.window.newGameButton());
    first.answer(2);
    first.answer(6);

    Session second(*GetParam());
    second.window.keepGamesIn(store);
    ASSERT_TRUE(second.window.resumeAction()->isEnabled());
    second.window.resumeAction()->trigger();
    EXPECT_TRUE(second.seen().picture == first.seen().picture);
    EXPECT_EQ(second.seen().turnIndex, 2);
    second.answer(14);

    Session third(*GetParam());
    third.window.keepGamesIn(store);
    EXPECT_FALSE(third.window.resumeAction()->isEnabled()) << "four bulls finished the game kept";
}

// The game an earlier run kept is not lost to one move of the next, nor to a second window.
TEST_P(SavedGames, AMoveAtStartOrASecondWindowKeepsTheEarlierGameBesideItsOwn)
{
    GameStore store(folder.filePath(QStringLiteral("kept")), gameFileProgramOf(*GetParam()));
    GameRecord earlier;
    {
        Session first(*GetParam());
        first.window.keepGamesIn(store);
        for (int button : {2, 5, 6})
            first.answer(button);
        earlier = first.window.session().record();
    }
    Session next(*GetParam());
    next.window.keepGamesIn(store);
    Session beside(*GetParam());
    beside.window.keepGamesIn(store);
    next.answer(1);
    beside.answer(3);
    beside.answer(4);
    next.answer(14);

    Session last(*GetParam());
    last.window.keepGamesIn(store);
    const std::vector<KeptGame>& kept = last.window.session().keptGames();
    ASSERT_EQ(kept.size(), 2u) << "the earlier game and the second window's; four bulls ended the other";
    EXPECT_EQ(kept[0].record, beside.window.session().record());
    EXPECT_EQ(kept[1].record, earlier);
}

// On a disk with no room left, neither a move nor Save game puts a shorter file in the place of a
// whole one, and the window says what could not be done.
TEST_P(SavedGames, AFullDiskLeavesTheFilesAsTheyWereAndTheWindowSaysSo)
{
    GameStore store(folder.filePath(QStringLiteral("kept")), gameFileProgramOf(*GetParam()));
    Session played(*GetParam());
    played.window.keepGamesIn(store);
    played.answer(2);
    const QString saved = folder.filePath(QStringLiteral("game.quaddig"));
    ASSERT_TRUE(played.window.saveGameTo(saved));
    const QByteArray savedBefore = testing::readAllOf(saved);
    const QStringList keptFiles = QDir(folder.filePath(QStringLiteral("kept"))).entryList(QDir::Files);
    ASSERT_FALSE(keptFiles.isEmpty());
    QMap<QString, QByteArray> keptBefore;
    for (const QString& name : keptFiles)
        keptBefore[name] = testing::readAllOf(folder.filePath(QStringLiteral("kept/") + name));
    {
        const testing::FullDisk full{0};
        played.answer(5);
        EXPECT_FALSE(played.window.saveGameTo(saved));
    }
    for (const QString& name : keptFiles)
        EXPECT_EQ(testing::readAllOf(folder.filePath(QStringLiteral("kept/") + name)), keptBefore[name]);
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("kept"))).entryList(QDir::Files), keptFiles);
    EXPECT_EQ(testing::readAllOf(saved), savedBefore);

    Notice* told = played.window.keepingProblemNotice();
    ASSERT_TRUE(told->isVisible());
    EXPECT_TRUE(told->text().startsWith(QStringLiteral("%1 cannot keep the game in progress in ").arg(GetParam()->title)))
        << told->text().toStdString();
    EXPECT_TRUE(told->text().endsWith(QStringLiteral(": File too large."))) << told->text().toStdString();
    QMessageBox* box = played.problemShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("Cannot save the game to %1: File too large.").arg(QDir::toNativeSeparators(saved)));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SavedGames, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig
