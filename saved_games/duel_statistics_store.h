#pragma once

#include "statistics_file.h"

#include "duel/duel_services.h"
#include "duel/duel_statistics.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <variant>

class QObject;

namespace quaddig {

struct ProgramDescription;

// The duel statistics, or the message naming their file when it cannot be read.
using DuelStatisticsLoading = std::variant<DuelStatistics, QString>;

// Where the player's record of duels is kept between runs: one text file (duel_statistics.h) in
// the program's data folder, beside the statistics of code-breaking games and of puzzles.
//
// A file that is there but cannot be read (damaged, edited by hand, or written by a later version
// of the program) is never written over: recording a duel refuses and says why, so that the record
// in it stays for a fix by hand or for the version that wrote it. Only clear(), which the player
// asks for, starts afresh, and keeps the file aside as unreadablePath() first.
class DuelStatisticsStore final : public DuelResults {
public:
    explicit DuelStatisticsStore(QString filePath);
    // The store of `program`: duel-statistics.txt in the program's data folder (programDataFolder),
    // such as ~/.local/share/Quaddig/.
    static DuelStatisticsStore forProgram(const ProgramDescription& program);

    // The listeners belong to the one store.
    DuelStatisticsStore(const DuelStatisticsStore&) = delete;
    DuelStatisticsStore& operator=(const DuelStatisticsStore&) = delete;

    const QString& filePath() const { return filePath_; }
    // Where clear() keeps a file that cannot be read: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath_ + QStringLiteral(".unreadable"); }
    // The lock that recordDuel() and clear() hold while they read and write: the file's path with
    // ".lock" added.
    QString lockPath() const { return filePath_ + QStringLiteral(".lock"); }

    // The statistics kept, none before the first duel; the message naming the file when it cannot
    // be read. Only a regular file is read, and none larger than maxTextBytes.
    DuelStatisticsLoading load() const;
    // Adds a duel whose result is settled and writes the statistics anew, all or nothing; a duel
    // that goes on adds nothing. Stores of two windows or two programs take turns under a lock, so
    // that each duel is counted; what is written is read back. The reason when it could not, such
    // as the message of load(), a count that the file cannot hold or a full disk; the statistics
    // kept stay as they were.
    std::optional<std::string> recordDuel(DuelStrength strength, const DuelResult& result) override;
    // Keeps no statistics any more: the file is removed, or, when it cannot be read, kept aside
    // as unreadablePath() in place of one kept aside before. The reason when it could not.
    std::optional<QString> clear();

    // Calls `listener` after each recordDuel() or clear() that changed the statistics kept, for as
    // long as `receiver` lives.
    void onChange(QObject* receiver, std::function<void()> listener) { listeners_.add(receiver, std::move(listener)); }

private:
    std::optional<QString> recordUnderTheLock(DuelStrength strength, DuelOutcome outcome);

    QString filePath_;
    ChangeListeners listeners_;
};

} // namespace quaddig
