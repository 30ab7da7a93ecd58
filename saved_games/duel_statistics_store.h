#pragma once

#include "duel/duel_services.h"
#include "duel/duel_statistics.h"

#include <QString>

#include <optional>
#include <variant>

namespace quaddig {

struct ProgramDescription;

// The duel statistics, or the message naming their file when it cannot be read.
using DuelStatisticsLoading = std::variant<DuelStatistics, QString>;

// Where the player's record of duels is kept between runs: one text file (duel_statistics.h) in
// the program's data folder. As with the statistics of Guess my code, a file that is there but
// cannot be read is never written over: recording a duel refuses and says why, and the file stays
// for a fix by hand or for the version that wrote it.
class DuelStatisticsStore final : public DuelResults {
public:
    explicit DuelStatisticsStore(QString filePath);
    // The store of `program`: duel-statistics.txt in the program's data folder (programDataFolder),
    // such as ~/.local/share/Quaddig/.
    static DuelStatisticsStore forProgram(const ProgramDescription& program);

    const QString& filePath() const { return filePath_; }
    // The lock that recordDuel() holds while it reads and writes: the file's path with ".lock"
    // added.
    QString lockPath() const { return filePath_ + QStringLiteral(".lock"); }

    // The statistics kept, none before the first duel; the message naming the file when it cannot
    // be read. Only a regular file is read, and none larger than the text formats' limit.
    DuelStatisticsLoading load() const;
    // Adds a duel whose result is settled and writes the statistics anew, all or nothing; a duel
    // that goes on adds nothing. Stores of two windows or two programs take turns under a lock, so
    // that each duel is counted; what is written is read back. The reason when it could not, and
    // the statistics kept stay as they were.
    std::optional<std::string> recordDuel(DuelStrength strength, const DuelResult& result) override;

private:
    std::optional<QString> record(DuelStrength strength, DuelOutcome outcome);

    QString filePath_;
};

} // namespace quaddig
