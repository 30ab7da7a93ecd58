#pragma once

#include "record/game_file.h"
#include "session/game_keeper.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

class QIODevice;

namespace quaddig {

struct ProgramDescription;

// How the game file names the program and which codes it checks.
GameFileProgram gameFileProgramOf(const ProgramDescription& program);

// A game read from a file or the clipboard, or what the player is told instead.
using GameOpening = std::variant<GameRecord, QString>;

// The game in `bytes`, or a message that names `source` ("game.quaddig", "the clipboard").
GameOpening readGameText(const QByteArray& bytes, const GameFileProgram& program, const QString& source);

// The game in the file at `path`, or a message that names the file (by `source`, or else by its
// name). Only a regular file is opened, and no more of it is read than a game file may hold.
GameOpening readGameFileAt(const QString& path, const GameFileProgram& program, const QString& source = {});

// Replaces the file at `path` by what `writeContents` writes, or leaves it as it was: the new
// text goes to a temporary file that takes the place of the old one only once it is complete, so
// that a crash or a kill in the middle leaves the last complete file. The reason when it fails.
// Every file that the program writes goes through it: the game kept, a game saved, the statistics.
std::optional<QString> replaceFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents);
std::optional<QString> replaceFileAtomically(const QString& path, std::string_view contents);

// Moves the file at `path` to `aside`, in place of one kept there before, whatever kind of file it
// is. The reason when it could not.
std::optional<QString> moveAside(const QString& path, const QString& aside);

// The folder where a program keeps its games and statistics, such as ~/.local/share/Quaddig/.
QString programDataFolder(const ProgramDescription& program);

// Removes what writes cut short by a kill or a crash left in `folder`: QSaveFile's temporary files
// of the files that the program writes ("player-statistics.txt.AbC123", "…quaddig.AbC123"). Only
// those a minute old or older go, so that a write under way in another program stays whole.
// How many were removed.
int removeLeftoverTemporaryFiles(const QString& folder);

// One game file that a game is kept in, written all or nothing.
class KeptGameFile {
public:
    KeptGameFile(QString filePath, const GameFileProgram& program);

    const QString& filePath() const { return filePath_; }

    // Writes `record` in place of the game kept, all or nothing. The reason when it could not;
    // the game kept before then stays.
    std::optional<QString> keep(const GameRecord& record) const;
    // The game kept, or the message when its file cannot be read; nothing when no game is kept.
    std::optional<GameOpening> kept() const;
    // Keeps no game any more. False when the kept file could not be removed.
    bool forget() const;

private:
    QString filePath_;
    GameFileProgram program_;
};

// Where the unfinished games of a program are kept between runs: one game file each in a folder
// of the program's own, named by the session that keeps it, so that two windows or two runs never
// write over each other's game. When the date of a game is asked for, it is its file's.
//
// Earlier versions kept one game, in one file beside that folder: the store takes it over into the
// folder the first time it looks, and leaves it where it is when it cannot be read.
class GameStore final : public GameKeeper {
public:
    GameStore(QString folder, const GameFileProgram& program, QString earlierFile = {});
    // The store of `program`: the folder kept-games in its folder of the desktop's data location,
    // such as ~/.local/share/Quaddig/kept-games/ (what QStandardPaths::GenericDataLocation gives,
    // whatever the application's name), with game-in-progress.quaddig beside it as earlier versions
    // kept it.
    static GameStore forProgram(const ProgramDescription& program);

    const QString& folder() const { return folder_; }
    const QString& earlierFile() const { return earlierFile_; }
    QString filePathOf(const std::string& name) const;

    std::string newName() override;
    std::optional<std::string> keepGame(const std::string& name, const GameRecord& record) override;
    std::optional<std::string> restoreGame(const KeptGame& game) override;
    void forgetGame(const std::string& name) override;
    std::vector<KeptGame> keptGames() override;
    std::vector<std::string> keptGameProblems() override;
    std::string place() const override;

private:
    void takeOverEarlierFile();

    QString folder_;
    GameFileProgram program_;
    QString earlierFile_;
    int namesGiven_ = 0;
    std::vector<std::string> problems_;
};

} // namespace quaddig
