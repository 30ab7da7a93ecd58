#pragma once

#include "statistics_file.h"

#include "codebreaking/player_statistics.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

class QObject;

namespace quaddig {

class CodeBreakingGame;
struct EndedGame;
struct ProgramDescription;

// The player's statistics, or the message naming their file when it cannot be read.
using StatisticsLoading = std::variant<PlayerStatistics, QString>;

// No statistics file written by the program comes near this; a larger one is refused unread.
inline constexpr qint64 maxPlayerStatisticsBytes = qint64(maxTextBytes);

// Where the player's record of code-breaking games is kept between runs: one text file in the
// program's own folder of the data location.
//
// A file that is there but cannot be read (damaged, edited by hand, or written by a later version
// of the program) is never written over: recording a game refuses and reports it, so that the
// record in it stays for a fix by hand or for the version that wrote it. Only clear(), which the
// player asks for, starts afresh, and keeps the file aside as unreadablePath() first.
class PlayerStatisticsStore {
public:
    explicit PlayerStatisticsStore(QString filePath);
    // The store of `program`: player-statistics.txt in the program's data folder
    // (programDataFolder), such as ~/.local/share/Quaddig/.
    static PlayerStatisticsStore forProgram(const ProgramDescription& program);

    // The listeners belong to the one store.
    PlayerStatisticsStore(const PlayerStatisticsStore&) = delete;
    PlayerStatisticsStore& operator=(const PlayerStatisticsStore&) = delete;

    const QString& filePath() const { return filePath_; }
    // Where clear() keeps a file that cannot be read: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath_ + QStringLiteral(".unreadable"); }
    // The lock that record() and clear() hold while they read and write: the file's path with
    // ".lock" added.
    QString lockPath() const { return filePath_ + QStringLiteral(".lock"); }

    // The statistics kept, none of them before the first game; the message naming the file when
    // it cannot be read. Only a regular file is read, and none larger than maxPlayerStatisticsBytes.
    StatisticsLoading load() const;
    // Adds `game` once it is over and writes the statistics anew, all or nothing; a game that goes
    // on adds nothing. The reason when it could not, such as the message of load() for a file that
    // cannot be read, a count that the file cannot hold or a full disk; the statistics kept stay as
    // they were. Each game goes on record once: the caller records it when it ends. Stores of two
    // windows or two programs take turns under a lock, so that each game is counted; what is
    // written is read back.
    std::optional<QString> record(const CodeBreakingGame& game);
    // The same for a game that the code-breaking session hands over, with its day.
    std::optional<QString> record(const EndedGame& ended);
    // Keeps no statistics any more: the file is removed, or, when it cannot be read, kept aside
    // as unreadablePath() in place of one kept aside before. The reason when it could not.
    std::optional<QString> clear();

    // Calls `listener` after each record() or clear() that changed the statistics kept, for as
    // long as `receiver` lives.
    void onChange(QObject* receiver, std::function<void()> listener) { listeners_.add(receiver, std::move(listener)); }

private:
    // `recordIn` changes the statistics loaded, which are then written anew.
    std::optional<QString> change(const std::function<void(PlayerStatistics&)>& recordIn);
    std::optional<QString> keepAside() const;
    std::optional<QString> remove() const;

    QString filePath_;
    ChangeListeners listeners_;
};

} // namespace quaddig
