#include "puzzle_statistics_store.h"

#include "game_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <string>

namespace quaddig {
namespace {

const QString statisticsFileName = QStringLiteral("puzzle-statistics.txt");

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the puzzle statistics from %1: %2").arg(pathInMessage(path), why);
}

} // namespace

PuzzleStatisticsStore::PuzzleStatisticsStore(QString filePath) : filePath_(std::move(filePath)) {}

PuzzleStatisticsStore PuzzleStatisticsStore::forProgram(const ProgramDescription& program)
{
    return PuzzleStatisticsStore(QDir(programDataFolder(program)).filePath(statisticsFileName));
}

PuzzleStatisticsLoading PuzzleStatisticsStore::load() const
{
    return loadStatisticsFile<PuzzleStatistics>(filePath_, readPuzzleStatistics,
                                                [this](const QString& why) { return unreadable(filePath_, why); });
}

std::optional<std::string> PuzzleStatisticsStore::record(const FinishedPuzzle& finished)
{
    if (std::optional<QString> problem = recordUnderTheLock(finished))
        return problem->toStdString();
    return std::nullopt;
}

std::optional<QString> PuzzleStatisticsStore::recordUnderTheLock(const FinishedPuzzle& finished)
{
    if (!PuzzleStatistics().record(finished))
        return std::nullopt;
    // Two windows or two programs that finish a puzzle at once would each write what they read,
    // and one puzzle would be lost, or today's counted twice: each reads and writes in turn.
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(pathInMessage(folder));
    QLockFile lock(lockPath());
    if (!lock.tryLock(statisticsLockWaitMs))
        return cannotLock(lockPath(), lock.error());
    PuzzleStatisticsLoading loading = load();
    if (const auto* message = std::get_if<QString>(&loading))
        return *message;
    PuzzleStatistics& statistics = std::get<PuzzleStatistics>(loading);
    if (!statistics.record(finished))
        return std::nullopt;
    return write(statistics);
}

std::optional<QString> PuzzleStatisticsStore::write(const PuzzleStatistics& statistics)
{
    if (const std::optional<std::string> past = pastTheTextForm(statistics))
        return QString::fromStdString(*past);
    const std::string text = writePuzzleStatistics(statistics);
    // Statistics too large to be read back would take the place of some that can.
    if (text.size() > maxTextBytes)
        return QString::fromStdString("the puzzle statistics would be " + largerThanTheLimit());
    const PuzzleStatisticsReading readBack = readPuzzleStatistics(text);
    if (!std::holds_alternative<PuzzleStatistics>(readBack) || std::get<PuzzleStatistics>(readBack) != statistics)
        return QStringLiteral("the puzzle statistics would not read back as they are");
    if (std::optional<QString> problem = replaceFileAtomically(filePath_, text))
        return problem;
    listeners_.tell();
    if (load() != PuzzleStatisticsLoading(statistics))
        return QStringLiteral("%1 does not read back as it was written").arg(pathInMessage(filePath_));
    return std::nullopt;
}

bool PuzzleStatisticsStore::todaysPuzzleRecorded(std::chrono::year_month_day day) const
{
    const PuzzleStatisticsLoading loading = load();
    const auto* statistics = std::get_if<PuzzleStatistics>(&loading);
    return statistics != nullptr && statistics->todaysPuzzleRecorded(day);
}

std::optional<QString> PuzzleStatisticsStore::clear()
{
    return clearStatisticsFile(
        filePath_, lockPath(), unreadablePath(), [this] { return !std::holds_alternative<QString>(load()); }, listeners_);
}

} // namespace quaddig
