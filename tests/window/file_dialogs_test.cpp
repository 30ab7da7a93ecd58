// Where the file dialogs of saved games start: "Save game…" proposes the program's title and the
// day as the name in a folder that exists, "Open game…" starts where the last game was opened or
// saved, a folder that the settings keep between runs.

#include "window/files/game_file_commands.h"
#include "app/program.h"
#include "window/game/main_window.h"

#include "support/file_contents.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quaddig {
namespace {

TEST(ProposedGamePath, IsTheTitleAndTheDayInTheFolder)
{
    struct Case {
        const char* title;
        QDate day;
        const char* folder;
        const char* path;
    };
    const Case cases[] = {
        {"Quaddig", QDate(2026, 12, 16), "/home/player/Documents", "/home/player/Documents/Quaddig 2026-12-16.quaddig"},
        {"Quaddig2", QDate(2027, 1, 5), "/home/player", "/home/player/Quaddig2 2027-01-05.quaddig"},
        {"Quaddig", QDate(2026, 3, 9), "/home/player/Documents/", "/home/player/Documents/Quaddig 2026-03-09.quaddig"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposedGamePath(QString::fromUtf8(c.title), c.day, QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.path));
}

TEST(FirstExistingFolder, SkipsFoldersThatAreNotThereAndElseGivesTheLast)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString here = root.path();
    const QString missing = root.filePath(QStringLiteral("Documents"));
    const QString alsoMissing = root.filePath(QStringLiteral("gone"));
    QFile file(root.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct Case {
        const char* name;
        QStringList folders;
        QString chosen;
    };
    const Case cases[] = {
        {"the first exists", {here, alsoMissing}, here},
        {"the first is missing", {missing, here}, here},
        {"the first is not named", {QString(), here}, here},
        {"the first is a file", {file.fileName(), here}, here},
        {"none exists", {missing, alsoMissing}, alsoMissing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstExistingFolder(c.folders), c.chosen) << c.name;
}

class GameFolder : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // The settings of the tests, never those of whoever runs them.
        QStandardPaths::setTestModeEnabled(true);
    }
    void SetUp() override
    {
        ASSERT_TRUE(QSettings().fileName().contains(QStringLiteral("qttest"))) << QSettings().fileName().toStdString();
        QSettings().clear();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { QSettings().clear(); }

    // The Documents folder, or the home folder where there is none: where the dialogs start
    // before any game was opened or saved.
    static QString startFolder()
    {
        return firstExistingFolder({QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()});
    }

    QTemporaryDir folder;
};

TEST_F(GameFolder, IsRememberedForTheNextRunWhileItExists)
{
    EXPECT_EQ(folderToOpenGamesFrom(), startFolder()) << "before any game was opened or saved";
    rememberGameFolder(folder.filePath(QStringLiteral("game.quaddig")));
    EXPECT_EQ(folderToOpenGamesFrom(), folder.path());
    QSettings().sync();
    const QSettings nextRun(QSettings().fileName(), QSettings::IniFormat);
    EXPECT_EQ(nextRun.value(QStringLiteral("files/gameFolder")).toString(), folder.path());
    ASSERT_TRUE(folder.remove());
    EXPECT_EQ(folderToOpenGamesFrom(), startFolder()) << "once the folder is gone";
}

// What a file dialog showed: its folder and the file it proposed.
struct DialogSeen {
    QString folder;
    QString proposedFile;
};

// Answers the file dialog that opens next with `answer`, once it shows, and notes in `seen` what
// it showed.
void answerNextFileDialog(DialogSeen& seen, const std::function<void(QFileDialog&)>& answer)
{
    auto* waiting = new QTimer;
    waiting->setInterval(10);
    QObject::connect(waiting, &QTimer::timeout, [waiting, &seen, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        waiting->stop();
        waiting->deleteLater();
        seen = {dialog->directory().absolutePath(), dialog->selectedFiles().value(0)};
        answer(*dialog);
    });
    waiting->start();
}

TEST_F(GameFolder, SaveProposesTheNameAndOpenStartsWhereTheGameWasSaved)
{
    DialogSeen saveSeen;
    answerNextFileDialog(saveSeen, [this](QFileDialog& dialog) {
        // As the player types it: selectFile() leaves the name field alone once that field has the
        // focus, which it gets at a moment of its own.
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (fileName == nullptr) {
            ADD_FAILURE() << "the dialog has no name field";
            dialog.reject();
            return;
        }
        fileName->setText(folder.filePath(QStringLiteral("mine")));
        static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<QString> saved = askWhereToSaveGame(nullptr, QStringLiteral("Quaddig2"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(saveSeen.proposedFile, QDir(startFolder()).filePath(QStringLiteral("Quaddig2 %1.quaddig").arg(today)));
    EXPECT_EQ(saved, folder.filePath(QStringLiteral("mine.quaddig"))) << "with the suffix added";

    DialogSeen openSeen;
    answerNextFileDialog(openSeen, [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(askForGameToOpen(nullptr), std::nullopt);
    EXPECT_EQ(openSeen.folder, folder.path()) << "where the game was saved";
}

// "Open game…" remembers the folder of a game that opened, not of a file it could not read.
TEST_F(GameFolder, OpenRemembersTheFolderOnlyOfAGameThatOpened)
{
    testing::WindowUnderTest played(quaddigProgram());
    played.showUntilActive();
    played.answer(2);
    const QString good = folder.filePath(QStringLiteral("good/game.quaddig"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("good"))));
    ASSERT_TRUE(played.window.saveGameTo(good));
    const QString bad = folder.filePath(QStringLiteral("bad/game.quaddig"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("bad"))));
    ASSERT_TRUE(testing::writeFile(bad, "not a game\n"));
    const QString start = folder.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(start));
    rememberGameFolder(start + QStringLiteral("/earlier.quaddig"));

    testing::WindowUnderTest opening(quaddigProgram());
    opening.showUntilActive();
    const auto openThroughTheDialog = [&opening](const QString& chosen) {
        DialogSeen seen;
        // As the player types the file's path and presses Enter.
        answerNextFileDialog(seen, [&chosen](QFileDialog& dialog) {
            auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(typed, nullptr);
            typed->setText(chosen);
            static_cast<QDialog&>(dialog).accept();
        });
        opening.window.openGameAction()->trigger();
        // The message of a file that could not be read stands modal over the window.
        delete opening.window.findChild<QMessageBox*>(QStringLiteral("GameFileProblem"));
        return seen.folder;
    };
    EXPECT_EQ(openThroughTheDialog(bad), start);
    EXPECT_EQ(folderToOpenGamesFrom(), start) << "the file that could not be read moved it";
    EXPECT_EQ(openThroughTheDialog(good), start);
    EXPECT_EQ(opening.window.session().record(), played.window.session().record());
    EXPECT_EQ(folderToOpenGamesFrom(), QFileInfo(good).absolutePath());
    testing::closeTopLevelWidgets();
}

} // namespace
} // namespace quaddig
