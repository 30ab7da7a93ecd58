#pragma once

#include "statistics_file.h"

#include "puzzles/puzzle_statistics.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class QObject;

namespace quaddig {

struct ProgramDescription;

// The player's puzzle statistics, or the message naming their file when it cannot be read.
using PuzzleStatisticsLoading = std::variant<PuzzleStatistics, QString>;

// Where the player's record of puzzles finished is kept between runs: one text file in the
// program's own folder of the data location, beside the statistics of code-breaking games.
//
// A file that is there but cannot be read (damaged, edited by hand, or written by a later version
// of the program) is never written over: recording a puzzle refuses and reports it, so that the
// record in it stays for a fix by hand or for the version that wrote it. Only clear(), which the
// player asks for, starts afresh, and keeps the file aside as unreadablePath() first.
class PuzzleStatisticsStore final : public PuzzleStatisticsRecorder {
public:
    explicit PuzzleStatisticsStore(QString filePath);
    // The store of `program`: puzzle-statistics.txt in the program's data folder
    // (programDataFolder), such as ~/.local/share/Quaddig/.
    static PuzzleStatisticsStore forProgram(const ProgramDescription& program);

    // The listeners belong to the one store.
    PuzzleStatisticsStore(const PuzzleStatisticsStore&) = delete;
    PuzzleStatisticsStore& operator=(const PuzzleStatisticsStore&) = delete;

    const QString& filePath() const { return filePath_; }
    // Where clear() keeps a file that cannot be read: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath_ + QStringLiteral(".unreadable"); }
    // The lock that record() and clear() hold while they read and write: the file's path with
    // ".lock" added.
    QString lockPath() const { return filePath_ + QStringLiteral(".lock"); }

    // The statistics kept, none of them before the first puzzle; the message naming the file when
    // it cannot be read. Only a regular file is read, and none larger than maxTextBytes.
    PuzzleStatisticsLoading load() const;
    // Puts `finished` on record (PuzzleStatistics::record) and writes the statistics anew, all or
    // nothing; a game of today's puzzle on a day that has its result already adds nothing. The
    // reason when it could not, such as the message of load() for a file that cannot be read, a
    // count that the file cannot hold or a full disk; the statistics kept stay as they were. Each
    // puzzle goes on record once: the caller records it when it is finished. Stores of two windows
    // or two programs take turns under a lock, so that each puzzle is counted, and today's once;
    // what is written is read back.
    std::optional<std::string> record(const FinishedPuzzle& finished) override;
    // A game of `day`'s puzzle is on record, so that another is practice; false while the file
    // cannot be read.
    bool todaysPuzzleRecorded(std::chrono::year_month_day day) const override;
    // Keeps no statistics any more: the file is removed, or, when it cannot be read, kept aside
    // as unreadablePath() in place of one kept aside before. The reason when it could not.
    std::optional<QString> clear();

    // Calls `listener` after each record() or clear() that changed the statistics kept, for as
    // long as `receiver` lives.
    void onChange(QObject* receiver, std::function<void()> listener) { listeners_.add(receiver, std::move(listener)); }

private:
    std::optional<QString> recordUnderTheLock(const FinishedPuzzle& finished);
    std::optional<QString> write(const PuzzleStatistics& statistics);

    QString filePath_;
    ChangeListeners listeners_;
};

} // namespace quaddig
