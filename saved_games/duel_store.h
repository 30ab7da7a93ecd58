#pragma once

#include "duel/duel_services.h"
#include "record/text_lines.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quaddig {

struct ProgramDescription;

// A duel in progress kept between runs, under its keeper's name for it.
struct KeptDuel {
    std::string name;
    DuelRecord record;
    // When it was last kept, in milliseconds since 1970.
    std::int64_t keptAt = 0;

    bool operator==(const KeptDuel&) const = default;
};

// Where the duels in progress of a program are kept between runs: one file each (kept_duel.h) in
// a folder of the program's own, under a name of each store's own, so that two windows or two runs
// never write over each other's duel, each written all or nothing. Beside the folder, the side that
// starts the next duel, whichever window starts it.
class DuelStore final : public DuelKeeper {
public:
    DuelStore(QString folder, QString nextStarterFile);
    // The store of `program`: the folder kept-duels in its data folder (programDataFolder), such as
    // ~/.local/share/Quaddig/kept-duels/, and duel-next-starter.txt beside it.
    static DuelStore forProgram(const ProgramDescription& program);

    const QString& folder() const { return folder_; }
    const QString& nextStarterFile() const { return nextStarterFile_; }
    // The file that this store keeps its duel in.
    QString ownFilePath() const { return filePathOf(ownName_); }

    // The duels kept by other windows and earlier runs that can be read, the latest first.
    std::vector<KeptDuel> keptDuels();
    // Why each kept duel that keptDuels() could not read cannot be read, one sentence each.
    const std::vector<QString>& problems() const { return problems_; }
    // The kept duel `name` becomes this store's own: its file takes this store's name, so that no
    // other window takes it too. Its record, or none when it is gone or cannot be read.
    std::optional<DuelRecord> takeOver(const std::string& name);
    // Moves this store's own file to its path with ".unreadable" added, out of the way of the
    // next duel: for a duel taken over that cannot go on, which may still be mended. The reason
    // when it could not.
    std::optional<QString> keepAside();

    std::optional<std::string> keepDuel(const DuelRecord& record) override;
    void forgetDuel() override;
    // None before the first duel, and when the file cannot be read.
    std::optional<DuelSide> nextStarter() override;
    std::optional<std::string> keepNextStarter(DuelSide side) override;

private:
    QString filePathOf(const std::string& name) const;
    // The duel in the file at `path`, or why it cannot be read.
    std::variant<DuelRecord, QString> readDuelAt(const QString& path) const;

    QString folder_;
    QString nextStarterFile_;
    std::string ownName_;
    std::vector<QString> problems_;
};

} // namespace quaddig
