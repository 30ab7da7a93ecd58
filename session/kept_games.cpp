/*
 * Moves unfinished games between the offer, the set-aside stack and the resumptions, telling the
 * keeper to forget or restore the stored copies to match. The offer is read from the keeper once,
 * at construction, and afterwards changes only through these methods. Resumptions remember the
 * move that opened them, so that undo and redo can be followed by comparing move numbers.
 */
#include "kept_games.h"

#include <algorithm>
#include <iterator>

namespace quaddig {

KeptGames::KeptGames(GameKeeper& keeper)
    : keeper_(&keeper), ownName_(keeper.newName()), offered_(keeper.keptGames())
{
    const std::vector<std::string> problems = keeper.keptGameProblems();
    if (!problems.empty())
        problem_ = problems.front();
}

std::optional<std::string> KeptGames::keep(const GameRecord& record)
{
    if (keeper_ == nullptr)
        return std::nullopt;
    if (!ownKept_)
        forgetBeyondTheMost();
    std::optional<std::string> problem = keeper_->keepGame(ownName_, record);
    // A later failure leaves this true, so forgetOwn() still has the keeper drop the copy stored
    // earlier.
    ownKept_ = ownKept_ || !problem;
    return problem;
}

void KeptGames::forgetOwn()
{
    if (keeper_ != nullptr && ownKept_)
        keeper_->forgetGame(ownName_);
    ownKept_ = false;
}

void KeptGames::resumed(std::size_t index, std::size_t move, bool keptAsOwn)
{
    // Without a keeper the offer is empty, so this check also guards the use of keeper_ below.
    if (index >= offered_.size())
        return;
    // Copied before the erase, which would destroy the offered entry.
    Resumption resumption{offered_[index], move, true, keptAsOwn};
    offered_.erase(offered_.begin() + std::ptrdiff_t(index));
    if (keptAsOwn)
        keeper_->forgetGame(resumption.game.name);
    resumptions_.push_back(std::move(resumption));
}

void KeptGames::historyAt(std::size_t movesDone)
{
    for (Resumption& resumption : resumptions_) {
        // For a resumption opened by move 4, undoing to 3 makes this false and redoing to 4 makes
        // it true again.
        const bool inPlay = movesDone >= resumption.move;
        if (inPlay == resumption.inPlay)
            continue;
        resumption.inPlay = inPlay;
        if (inPlay) {
            std::erase(offered_, resumption.game);
            // The old copy goes only if the session's own game is kept; otherwise it stays with
            // the keeper.
            resumption.forgotten = ownKept_;
            if (resumption.forgotten)
                keeper_->forgetGame(resumption.game.name);
        } else {
            if (resumption.forgotten)
                resumption.forgotten = keeper_->restoreGame(resumption.game).has_value();
            offer(resumption.game);
        }
    }
}

void KeptGames::newMoveAfter(std::size_t movesDone)
{
    // A resumption whose move equals movesDone is still done, so it stays.
    std::erase_if(resumptions_, [movesDone](const Resumption& each) { return each.move > movesDone; });
}

void KeptGames::setAside(std::size_t index)
{
    if (index >= offered_.size())
        return;
    keeper_->forgetGame(offered_[index].name);
    setAside_.push_back(offered_[index]);
    offered_.erase(offered_.begin() + std::ptrdiff_t(index));
}

void KeptGames::bringBack()
{
    if (setAside_.empty())
        return;
    const KeptGame game = setAside_.back();
    setAside_.pop_back();
    keeper_->restoreGame(game);
    offer(game);
}

// In its place among the others, the latest first.
void KeptGames::offer(const KeptGame& game)
{
    // Equal times are ordered by name, so the place is definite. upper_bound needs offered_ to be
    // in this order already.
    const auto later = [](const KeptGame& a, const KeptGame& b) {
        return a.keptAt != b.keptAt ? a.keptAt > b.keptAt : a.name > b.name;
    };
    offered_.insert(std::upper_bound(offered_.begin(), offered_.end(), game, later), game);
}

// With the session's own game, `most` stay kept.
void KeptGames::forgetBeyondTheMost()
{
    if (offered_.size() < most)
        return;
    // One place is left for the session's own game: with 12 offered and `most` at 10, entries 9 to
    // 11, the oldest, are forgotten and 9 remain.
    for (auto old = offered_.begin() + std::ptrdiff_t(most - 1); old != offered_.end(); ++old)
        keeper_->forgetGame(old->name);
    offered_.resize(most - 1);
}

} // namespace quaddig
