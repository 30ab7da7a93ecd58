#pragma once

#include "codebreaking/session_services.h"
#include "record/text_lines.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <variant>

class QLockFile;

namespace quaddig {

struct ProgramDescription;

// A game of Guess my code kept, or the message naming its file when it cannot be read.
using KeptCodeBreakingLoading = std::variant<CodeBreakingRecord, QString>;

// No kept game of Guess my code comes near this: ten thousand guesses take about 110 KiB.
inline constexpr qint64 maxKeptCodeBreakingBytes = qint64(maxTextBytes);

// Where the games of Guess my code in progress are kept between runs of a program: one text file
// each (kept_code_breaking.h) in a folder of the program's own, written all or nothing. A store is
// one window's: it keeps its game under a name of its own, held by a lock file beside it for as
// long as the window plays it, so that two windows or two runs never write over each other's game.
// A window that opens takes up the latest game that no other window holds; a game whose window was
// killed or crashed is held by none.
//
// Earlier versions kept one game, in one file beside that folder: the store takes it over into the
// folder the first time it looks.
class CodeBreakingStore final : public CodeBreakingKeeper {
public:
    explicit CodeBreakingStore(QString folder, QString earlierFile = {});
    // The store of `program`: the folder kept-guess-my-code in the program's data folder
    // (programDataFolder), such as ~/.local/share/Quaddig/kept-guess-my-code/, with
    // guess-my-code-in-progress.txt beside it as earlier versions kept it.
    static CodeBreakingStore forProgram(const ProgramDescription& program);
    CodeBreakingStore(CodeBreakingStore&&) noexcept;
    ~CodeBreakingStore() override;

    const QString& folder() const { return folder_; }
    const QString& earlierFile() const { return earlierFile_; }
    // The file of the game that this store holds; empty while it holds none.
    QString filePath() const;
    // Where keepAside() puts a file that cannot be read: the file's path with ".unreadable" added.
    QString unreadablePath() const { return filePath() + QStringLiteral(".unreadable"); }

    // The latest game kept that no other store holds, now held by this one in place of its own: the
    // game, or the message naming the file when it cannot be read; nothing when no other game is
    // kept. Only a regular file is read, and none larger than maxKeptCodeBreakingBytes. A game
    // offered once is not offered again by this store.
    std::optional<KeptCodeBreakingLoading> takeUpLatest();
    // Moves the game held, which cannot be read or played on, out of the way of the next game, as
    // unreadablePath() in place of one kept aside before; the store then holds none. The reason
    // when it could not.
    std::optional<QString> keepAside();

    // Writes `record` in place of the game held, all or nothing, under a new name while the store
    // holds none; the reason when it could not, and the game kept before then stays.
    std::optional<std::string> keepGame(const CodeBreakingRecord& record) override;
    // Removes the game held; the store then holds none.
    void forgetGame() override;

private:
    QString filePathOf(const QString& name) const;
    QString newName();
    bool hold(const QString& name);
    void release();
    void takeOverEarlierFile();
    void removeLocksOfNoGame() const;

    QString folder_;
    QString earlierFile_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    int namesGiven_ = 0;
    std::set<QString> offered_;
};

} // namespace quaddig
