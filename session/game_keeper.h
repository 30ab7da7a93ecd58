#pragma once

#include "record/game_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// An unfinished game kept between runs, as its keeper holds it.
struct KeptGame {
    // The keeper's name for it, which no other game kept has.
    std::string name;
    GameRecord record;
    // When it was last kept: milliseconds since 1970 for the order, and as the player reads a date.
    std::int64_t keptAt = 0;
    std::string keptOn;

    bool operator==(const KeptGame&) const = default;
};

// Where unfinished games are kept between runs of a program, each under a name of its own, so that
// two windows or two runs never write over each other's game. The session decides when a game is
// kept and when it is forgotten; a keeper only writes, removes and reads.
class GameKeeper {
public:
    virtual ~GameKeeper() = default;

    // A name that no game kept so far has, for the games of a new session.
    virtual std::string newName() = 0;
    // Keeps `record` under `name`, in place of the game kept there before. Why not, in words,
    // when it cannot; the game kept before then stays.
    virtual std::optional<std::string> keepGame(const std::string& name, const GameRecord& record) = 0;
    // Keeps `game` again as it was, with the moment it was kept.
    virtual std::optional<std::string> restoreGame(const KeptGame& game) { return keepGame(game.name, game.record); }
    virtual void forgetGame(const std::string& name) = 0;
    // The unfinished games kept that can be read, the latest first.
    virtual std::vector<KeptGame> keptGames() = 0;
    // Why the games kept that cannot be read cannot be, one sentence each.
    virtual std::vector<std::string> keptGameProblems() { return {}; }
    // Where the games are kept, as the player is told it.
    virtual std::string place() const = 0;
};

} // namespace quaddig
