#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the stores of the player's statistics share: one text file each in the program's data
// folder, read whole, changed under a lock and written anew all or nothing.
namespace quaddig {

// Another program holds a statistics file's lock no longer than a write takes; one killed while it
// held it leaves a lock that QLockFile finds stale.
inline constexpr int statisticsLockWaitMs = 5000;

// `text`, which may hold any character of a file, on one line of a message.
QString oneLine(const std::string& text);
// `path` as the player's system writes it, on one line of a message.
QString pathInMessage(const QString& path);

// Why the lock at `lockPath` could not be taken: "cannot lock …: another window is writing them".
QString cannotLock(const QString& lockPath, QLockFile::LockError error);

// The bytes of the file at `path`, none when there is none; the reason, in words, when it cannot be
// read. Only a regular file is read, since a pipe or a device could block the program or never
// end, and none larger than maxTextBytes.
using FileReading = std::variant<std::optional<QByteArray>, QString>;
FileReading readRegularFile(const QString& path);

// The statistics in the file at `path`, as `read` reads its text (to a variant of the statistics or
// an error with a text()), or none of them where there is no file; else the message that
// `unreadable` makes of why the file cannot be read.
template <typename Statistics, typename Read, typename Unreadable>
std::variant<Statistics, QString> loadStatisticsFile(const QString& path, Read read, Unreadable unreadable)
{
    const FileReading file = readRegularFile(path);
    if (const auto* why = std::get_if<QString>(&file))
        return unreadable(*why);
    const std::optional<QByteArray>& bytes = std::get<std::optional<QByteArray>>(file);
    if (!bytes)
        return Statistics();
    auto reading = read(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (auto* statistics = std::get_if<Statistics>(&reading))
        return std::move(*statistics);
    return unreadable(oneLine(std::get<1>(reading).text()));
}

// Those who asked to be told of a change, each for as long as its receiver lives.
class ChangeListeners {
public:
    void add(QObject* receiver, std::function<void()> listener)
    {
        listeners_.emplace_back(receiver, std::move(listener));
    }
    void tell();

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> listeners_;
};

// Clears the statistics file at `path` under the lock at `lockPath`: removes it, or sets it aside
// at `unreadablePath` when `readable` finds that it cannot be read, and then tells `listeners`.
// Nothing to do where there is no file; the reason, in words, where it cannot be cleared.
std::optional<QString> clearStatisticsFile(const QString& path, const QString& lockPath, const QString& unreadablePath,
                                           const std::function<bool()>& readable, ChangeListeners& listeners);

} // namespace quaddig
