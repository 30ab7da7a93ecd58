#pragma once

#include "puzzles/puzzle_services.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <variant>

namespace quaddig {

struct ProgramDescription;

// A puzzle kept, or the message naming its file when it cannot be read.
using KeptPuzzleLoading = std::variant<PuzzleRecord, std::string>;

// Where the puzzle in progress is kept between runs of a program: one text file (kept_puzzle.h) in
// the program's data folder, written all or nothing. A store forgets only the puzzle that it read
// or wrote itself: another window's puzzle, kept there since, stays.
class PuzzleStore final : public PuzzleKeeper {
public:
    explicit PuzzleStore(QString filePath);
    // The store of `program`: puzzle-in-progress.txt in the program's data folder
    // (programDataFolder), such as ~/.local/share/Quaddig/.
    static PuzzleStore forProgram(const ProgramDescription& program);

    const QString& filePath() const { return filePath_; }
    // Where a file that cannot be read is moved: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath_ + QStringLiteral(".unreadable"); }

    // The puzzle kept, or the message naming the file when it cannot be read, which is then moved
    // out of the way of the next puzzle, as unreadablePath(); nothing when no puzzle is kept. Only
    // a regular file is read, and none larger than 1 MiB. A puzzle read is this store's to forget.
    std::optional<KeptPuzzleLoading> kept();
    // Moves the puzzle kept to unreadablePath(), as kept() does with one it cannot read: for a
    // puzzle that reads but cannot be taken up, so that the next puzzle does not write over it.
    // The reason when it could not.
    std::optional<QString> keepAside();

    // Writes `record` in place of the puzzle kept, all or nothing; the reason when it could not,
    // and the puzzle kept before then stays.
    std::optional<std::string> keepPuzzle(const PuzzleRecord& record) override;
    void forgetPuzzle() override;

private:
    QString filePath_;
    // What this store last read from the file or wrote there.
    std::optional<QByteArray> held_;
};

} // namespace quaddig
