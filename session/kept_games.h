#pragma once

#include "game_keeper.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// The games kept between runs as one session sees them. The session's own game is kept under a
// name of its own, so that no other window or run writes over it and a victory forgets only it.
// The unfinished games that were kept when the session began (earlier runs', other windows') are
// offered back, the latest first, whatever the session plays, until the player resumes one or sets
// it aside; both can be taken back.
class KeptGames {
public:
    // At most this many games stay kept: the session's own and the latest of the others.
    static constexpr std::size_t most = 10;

    KeptGames() = default;
    // The games that `keeper` holds now are the ones offered. The keeper must outlive this.
    explicit KeptGames(GameKeeper& keeper);

    bool keeping() const { return keeper_ != nullptr; }
    const std::vector<KeptGame>& offered() const { return offered_; }
    // Why the first kept game that cannot be read cannot be.
    const std::optional<std::string>& problem() const { return problem_; }
    bool canBringBack() const { return !setAside_.empty(); }
    std::string place() const { return keeper_ != nullptr ? keeper_->place() : std::string(); }

    // The session's own game kept, or why not. The first time, the oldest of the others go beyond
    // `most`.
    std::optional<std::string> keep(const GameRecord& record);
    void forgetOwn();

    // The offered game `index` is now the session's own game, opened by move number `move` of the
    // session's history: it leaves the offer, and once the session's own game holds it (`keptAsOwn`),
    // the keeper forgets it under its old name.
    void resumed(std::size_t index, std::size_t move, bool keptAsOwn);
    // The session's history now stands after `movesDone` moves, after an undo or a redo: a game whose
    // resumption was taken back is kept and offered again as it was; resumed again by a redo, it
    // leaves the offer again.
    void historyAt(std::size_t movesDone);
    // A new move after `movesDone` moves: the resumptions taken back can no longer be given again.
    void newMoveAfter(std::size_t movesDone);

    // The offered game `index` is no longer kept, until bringBack().
    void setAside(std::size_t index);
    // The game set aside last is kept and offered again.
    void bringBack();

private:
    struct Resumption {
        KeptGame game;
        std::size_t move = 0;
        // Out of the offer while the history stands at or after its move.
        bool inPlay = true;
        bool forgotten = false;
    };

    void offer(const KeptGame& game);
    void forgetBeyondTheMost();

    GameKeeper* keeper_ = nullptr;
    std::string ownName_;
    bool ownKept_ = false;
    std::vector<KeptGame> offered_;
    std::optional<std::string> problem_;
    std::vector<KeptGame> setAside_;
    std::vector<Resumption> resumptions_;
};

} // namespace quaddig
