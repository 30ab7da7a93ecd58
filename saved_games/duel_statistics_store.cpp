#include "duel_statistics_store.h"

#include "game_store.h"

#include "record/quoted_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace quaddig {
namespace {

const QString statisticsFileName = QStringLiteral("duel-statistics.txt");
// Another program holds the lock no longer than a write takes; one killed while it held it leaves a
// lock that QLockFile finds stale.
constexpr int lockWaitMs = 5000;

QString shownPath(const QString& path)
{
    return QString::fromStdString(escapedForOneLine(QDir::toNativeSeparators(path).toStdString()));
}

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the duel statistics from %1: %2").arg(shownPath(path), why);
}

QString cannotLock(const QString& path, QLockFile::LockError error)
{
    const QString why = error == QLockFile::LockFailedError ? QStringLiteral("another window is writing them")
                        : error == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                              : QStringLiteral("the lock file cannot be written");
    return QStringLiteral("cannot lock %1: %2").arg(shownPath(path), why);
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
    const QFileInfo info(filePath_);
    if (!info.exists() && !info.isSymLink())
        return DuelStatistics();
    const std::variant<QByteArray, QString> read = readRegularFile(filePath_, qint64(maxTextBytes));
    if (const auto* why = std::get_if<QString>(&read))
        return unreadable(filePath_, *why);
    const QByteArray& bytes = std::get<QByteArray>(read);
    DuelStatisticsReading reading = readDuelStatistics(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* statistics = std::get_if<DuelStatistics>(&reading))
        return std::move(*statistics);
    return unreadable(filePath_,
                      QString::fromStdString(escapedForOneLine(std::get<DuelStatisticsError>(reading).text())));
}

std::optional<std::string> DuelStatisticsStore::recordDuel(DuelStrength strength, const DuelResult& result)
{
    const std::optional<QString> problem = record(strength, result.outcome);
    return problem ? std::optional(problem->toStdString()) : std::nullopt;
}

std::optional<QString> DuelStatisticsStore::record(DuelStrength strength, DuelOutcome outcome)
{
    DuelStatistics ofTheDuel;
    ofTheDuel.record(strength, outcome);
    if (ofTheDuel == DuelStatistics())
        return std::nullopt;
    // Two windows or two programs that end a duel at once would each write what they read, and
    // one duel would be lost: each reads and writes in turn.
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath()))
        return QStringLiteral("cannot make the folder %1").arg(shownPath(QFileInfo(filePath_).absolutePath()));
    QLockFile lock(lockPath());
    if (!lock.tryLock(lockWaitMs))
        return cannotLock(lockPath(), lock.error());
    DuelStatisticsLoading loading = load();
    if (const auto* message = std::get_if<QString>(&loading))
        return *message;
    DuelStatistics& statistics = std::get<DuelStatistics>(loading);
    statistics.record(strength, outcome);
    if (!holds(statistics))
        return QStringLiteral("the duel statistics count at most %1 duels of each kind").arg(maxDuelsOnALine);
    const std::string text = writeDuelStatistics(statistics);
    if (auto problem = replaceFileAtomically(filePath_, text))
        return problem;
    if (load() != DuelStatisticsLoading(statistics))
        return QStringLiteral("%1 does not read back as it was written").arg(shownPath(filePath_));
    return std::nullopt;
}

} // namespace quaddig
