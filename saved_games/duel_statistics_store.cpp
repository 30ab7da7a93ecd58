#include "duel_statistics_store.h"

#include "game_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace quaddig {
namespace {

const QString statisticsFileName = QStringLiteral("duel-statistics.txt");

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the duel statistics from %1: %2").arg(pathInMessage(path), why);
}

// A count past what the reader takes would make the whole file unreadable from then on.
bool holds(const DuelStatistics& statistics)
{
    bool within = statistics.longestRun() <= maxDuelsOnALine;
    for (DuelStrength strength : everyDuelStrength) {
        const DuelTally& tally = statistics.at(strength);
        for (long count : {tally.won, tally.drawn, tally.lost, tally.wrongAnswer})
            within = within && count <= maxDuelsOnALine;
    }
    return within;
}

} // namespace

DuelStatisticsStore::DuelStatisticsStore(QString filePath) : filePath_(std::move(filePath)) {}

DuelStatisticsStore DuelStatisticsStore::forProgram(const ProgramDescription& program)
{
    return DuelStatisticsStore(QDir(programDataFolder(program)).filePath(statisticsFileName));
}

DuelStatisticsLoading DuelStatisticsStore::load() const
{
    return loadStatisticsFile<DuelStatistics>(filePath_, readDuelStatistics,
                                              [this](const QString& why) { return unreadable(filePath_, why); });
}

std::optional<std::string> DuelStatisticsStore::recordDuel(DuelStrength strength, const DuelResult& result)
{
    if (std::optional<QString> problem = recordUnderTheLock(strength, result.outcome))
        return problem->toStdString();
    return std::nullopt;
}

std::optional<QString> DuelStatisticsStore::recordUnderTheLock(DuelStrength strength, DuelOutcome outcome)
{
    DuelStatistics ofTheDuel;
    ofTheDuel.record(strength, outcome);
    if (ofTheDuel == DuelStatistics())
        return std::nullopt;
    // Two windows or two programs that settle a duel at once would each write what they read, and
    // one duel would be lost: each reads and writes in turn.
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(pathInMessage(folder));
    QLockFile lock(lockPath());
    if (!lock.tryLock(statisticsLockWaitMs))
        return cannotLock(lockPath(), lock.error());
    DuelStatisticsLoading loading = load();
    if (const auto* message = std::get_if<QString>(&loading))
        return *message;
    DuelStatistics& statistics = std::get<DuelStatistics>(loading);
    statistics.record(strength, outcome);
    if (!holds(statistics))
        return QStringLiteral("the duel statistics count at most %1 duels of each kind").arg(maxDuelsOnALine);
    if (std::optional<QString> problem = replaceFileAtomically(filePath_, writeDuelStatistics(statistics)))
        return problem;
    listeners_.tell();
    if (load() != DuelStatisticsLoading(statistics))
        return QStringLiteral("%1 does not read back as it was written").arg(pathInMessage(filePath_));
    return std::nullopt;
}

std::optional<QString> DuelStatisticsStore::clear()
{
    return clearStatisticsFile(
        filePath_, lockPath(), unreadablePath(), [this] { return !std::holds_alternative<QString>(load()); }, listeners_);
}

} // namespace quaddig
