#include "player_statistics_store.h"

#include "game_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <string>

namespace quaddig {
namespace {

const QString statisticsFileName = QStringLiteral("player-statistics.txt");

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the statistics from %1: %2").arg(pathInMessage(path), why);
}

// A count past what the reader takes would make the whole file unreadable from then on.
std::optional<QString> cannotHold(const PlayerStatistics& statistics)
{
    bool past = statistics.gamesFoundWithHints() > maxGamesOnALine || statistics.gamesGivenUp() > maxGamesOnALine;
    for (const auto& [guesses, games] : statistics.gamesByGuesses())
        past = past || games > maxGamesOnALine || guesses > maxGuessesOnRecord;
    if (!past)
        return std::nullopt;
    return QStringLiteral("the statistics count at most %1 games of each kind").arg(maxGamesOnALine);
}

} // namespace

PlayerStatisticsStore::PlayerStatisticsStore(QString filePath) : filePath_(std::move(filePath)) {}

PlayerStatisticsStore PlayerStatisticsStore::forProgram(const ProgramDescription& program)
{
    return PlayerStatisticsStore(QDir(programDataFolder(program)).filePath(statisticsFileName));
}

StatisticsLoading PlayerStatisticsStore::load() const
{
    return loadStatisticsFile<PlayerStatistics>(filePath_, readPlayerStatistics,
                                                [this](const QString& why) { return unreadable(filePath_, why); });
}

std::optional<QString> PlayerStatisticsStore::record(const CodeBreakingGame& game)
{
    return change([&game](PlayerStatistics& statistics) { statistics.record(game); });
}

std::optional<QString> PlayerStatisticsStore::record(const EndedGame& ended)
{
    return change([&ended](PlayerStatistics& statistics) { statistics.record(ended); });
}

std::optional<QString> PlayerStatisticsStore::change(const std::function<void(PlayerStatistics&)>& recordIn)
{
    PlayerStatistics ofTheGame;
    recordIn(ofTheGame);
    if (ofTheGame == PlayerStatistics())
        return std::nullopt;
    // Two windows or two programs that end a game at once would each write what they read, and
    // one game would be lost: each reads and writes in turn.
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath()))
        return QStringLiteral("cannot make the folder %1").arg(QFileInfo(filePath_).absolutePath());
    QLockFile lock(lockPath());
    if (!lock.tryLock(statisticsLockWaitMs))
        return cannotLock(lockPath(), lock.error());
    StatisticsLoading loading = load();
    if (const auto* message = std::get_if<QString>(&loading))
        return *message;
    PlayerStatistics& statistics = std::get<PlayerStatistics>(loading);
    const PlayerStatistics before = statistics;
    recordIn(statistics);
    if (statistics == before)
        return std::nullopt;
    if (std::optional<QString> refusal = cannotHold(statistics))
        return refusal;
    const std::string text = writePlayerStatistics(statistics);
    // Statistics too large to be read back would take the place of some that can.
    if (qint64(text.size()) > maxPlayerStatisticsBytes)
        return QString::fromStdString("the statistics would be " + largerThanTheLimit());
    const StatisticsReading readBack = readPlayerStatistics(text);
    if (!std::holds_alternative<PlayerStatistics>(readBack) || std::get<PlayerStatistics>(readBack) != statistics)
        return QStringLiteral("the statistics would not read back as they are");
    if (auto problem = replaceFileAtomically(filePath_, text))
        return problem;
    listeners_.tell();
    if (load() != StatisticsLoading(statistics))
        return QStringLiteral("%1 does not read back as it was written").arg(pathInMessage(filePath_));
    return std::nullopt;
}

std::optional<QString> PlayerStatisticsStore::clear()
{
    const QFileInfo info(filePath_);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QLockFile lock(lockPath());
    if (!lock.tryLock(statisticsLockWaitMs))
        return cannotLock(lockPath(), lock.error());
    const std::optional<QString> problem = std::holds_alternative<QString>(load()) ? keepAside() : remove();
    if (!problem)
        listeners_.tell();
    return problem;
}

std::optional<QString> PlayerStatisticsStore::keepAside() const
{
    return moveAside(filePath_, unreadablePath());
}

std::optional<QString> PlayerStatisticsStore::remove() const
{
    if (!QFile::remove(filePath_))
        return QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(filePath_));
    return std::nullopt;
}

} // namespace quaddig
