#pragma once

#include "codebreaking/session_services.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace quaddig {

struct ProgramDescription;

// A game of Guess my code kept, or the message naming its file when it cannot be read.
using KeptCodeBreakingLoading = std::variant<CodeBreakingRecord, QString>;

// No kept game of Guess my code comes near this: ten thousand guesses take about 110 KiB.
inline constexpr qint64 maxKeptCodeBreakingBytes = 1 << 20;

// Where the game of Guess my code in progress is kept between runs of a program: one text file
// (kept_code_breaking.h) in the program's data folder, written all or nothing. A store forgets only
// the game that it read or wrote itself: another program's game, kept there since, stays.
class CodeBreakingStore final : public CodeBreakingKeeper {
public:
    explicit CodeBreakingStore(QString filePath);
    // The store of `program`: guess-my-code-in-progress.txt in the program's data folder
    // (programDataFolder), such as ~/.local/share/Quaddig/.
    static CodeBreakingStore forProgram(const ProgramDescription& program);

    const QString& filePath() const { return filePath_; }
    // Where keepAside() puts a file that cannot be read: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath_ + QStringLiteral(".unreadable"); }

    // The game kept, or the message naming the file when it cannot be read; nothing when no game
    // is kept. Only a regular file is read, and none larger than maxKeptCodeBreakingBytes. A game
    // read is this store's to forget.
    std::optional<KeptCodeBreakingLoading> kept();
    // Moves a kept file that cannot be read out of the way of the next game, as unreadablePath()
    // in place of one kept aside before. The reason when it could not.
    std::optional<QString> keepAside() const;

    // Writes `record` in place of the game kept, all or nothing; the reason when it could not, and
    // the game kept before then stays.
    std::optional<std::string> keepGame(const CodeBreakingRecord& record) override;
    void forgetGame() override;

private:
    QString filePath_;
    // What this store last read from the file or wrote there.
    std::optional<QByteArray> held_;
};

} // namespace quaddig
