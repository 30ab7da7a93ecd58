#include "statistics_file.h"

#include "game_store.h"

#include "record/quoted_text.h"
#include "record/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quaddig {

QString oneLine(const std::string& text)
{
    return QString::fromStdString(escapedForOneLine(text));
}

QString pathInMessage(const QString& path)
{
    return oneLine(QDir::toNativeSeparators(path).toStdString());
}

QString cannotLock(const QString& lockPath, QLockFile::LockError error)
{
    const QString why = error == QLockFile::LockFailedError ? QStringLiteral("another window is writing them")
                        : error == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                              : QStringLiteral("the lock file cannot be written");
    return QStringLiteral("cannot lock %1: %2").arg(pathInMessage(lockPath), why);
}

FileReading readRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QByteArray bytes = file.read(qint64(maxTextBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() > qint64(maxTextBytes))
        return QString::fromStdString("it is " + largerThanTheLimit());
    return std::optional(std::move(bytes));
}

void ChangeListeners::tell()
{
    std::erase_if(listeners_, [](const auto& each) { return each.first.isNull(); });
    // A listener may add another, which would move the vector under this loop.
    const auto listening = listeners_;
    for (const auto& [receiver, listener] : listening)
        if (!receiver.isNull())
            listener();
}

std::optional<QString> clearStatisticsFile(const QString& path, const QString& lockPath, const QString& unreadablePath,
                                           const std::function<bool()>& readable, ChangeListeners& listeners)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QLockFile lock(lockPath);
    if (!lock.tryLock(statisticsLockWaitMs))
        return cannotLock(lockPath, lock.error());
    std::optional<QString> problem;
    if (!readable())
        problem = moveAside(path, unreadablePath);
    else if (!QFile::remove(path))
        problem = QStringLiteral("cannot remove %1").arg(pathInMessage(path));
    if (!problem)
        listeners.tell();
    return problem;
}

} // namespace quaddig
