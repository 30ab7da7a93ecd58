#pragma once

#include "record/game_file.h"
#include "session/game_keeper.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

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

// Where the game in progress is kept between runs of a program: one game file in a folder of the
// program's own.
class GameStore final : public GameKeeper {
public:
    GameStore(QString filePath, const GameFileProgram& program);
    // The store of `program`: game-in-progress.quaddig in its folder of the desktop's data
    // location, such as ~/.local/share/Quaddig/ (what QStandardPaths::AppDataLocation gives
    // for the program's application name, whether or not that is set yet).
    static GameStore forProgram(const ProgramDescription& program);

    const QString& filePath() const { return filePath_; }

    // Writes `record` in place of the game kept, all or nothing. The reason when it could not;
    // the game kept before then stays.
    std::optional<QString> keep(const GameRecord& record) const;
    // The game kept, or the message when its file cannot be read; nothing when no game is kept.
    std::optional<GameOpening> kept() const;
    // Keeps no game any more. False when the kept file could not be removed.
    bool forget() const;

    std::optional<std::string> keepGame(const GameRecord& record) const override;
    void forgetGame() const override { forget(); }
    // A kept file that cannot be read gives none.
    std::optional<GameRecord> lastUnfinishedGame() const override;
    std::optional<std::string> keptGameProblem() const override;
    std::string place() const override;

private:
    QString filePath_;
    GameFileProgram program_;
};

} // namespace quaddig
