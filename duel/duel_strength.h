#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "core/random.h"

#include <array>
#include <cstddef>
#include <map>
#include <string_view>

namespace quaddig {

// How hard the program plays its half of a duel.
enum class DuelStrength {
    beginner,   // the program's own random pick among the codes that fit
    strong,     // fewest guesses on average
    relentless, // fewest guesses at worst
    matched,    // an even chance for this player: a mix of the plays below, duel by duel
};

inline constexpr std::array<DuelStrength, 4> everyDuelStrength{DuelStrength::beginner, DuelStrength::strong,
                                                               DuelStrength::relentless, DuelStrength::matched};

// On the command line, in the settings and in the duel's files.
constexpr std::string_view nameOf(DuelStrength strength)
{
    constexpr std::array<std::string_view, 4> names{"beginner", "strong", "relentless", "matched"};
    return names[std::size_t(strength)];
}

// How the program picks its guesses in one duel.
enum class DuelPlay {
    careless, // now and then any code of the game, else the random pick: the matched play's weakest
    beginner, // the random pick among the codes that fit
    strong,   // the mean tree
    relentless, // the minimax tree
};

inline constexpr std::array<DuelPlay, 4> everyDuelPlay{DuelPlay::careless, DuelPlay::beginner, DuelPlay::strong,
                                                       DuelPlay::relentless};

// In the duel's file.
constexpr std::string_view nameOf(DuelPlay play)
{
    constexpr std::array<std::string_view, 4> names{"careless", "beginner", "strong", "relentless"};
    return names[std::size_t(play)];
}

// How often the careless play guesses any code of the game rather than one that fits.
inline constexpr double carelessness = 0.85;

// The careless play: with probability `carelessness` any code of the game, drawn from `random`;
// else the rules' random pick among the codes that fit.
class CarelessPicker final : public GuessPicker {
public:
    CarelessPicker(CodeSet set, RandomSource& random) : set_(set), random_(random) {}

    Code firstGuess() const override;
    std::optional<Code> nextGuess(const GameState& state) const override;

private:
    CodeSet set_;
    RandomSource& random_;
};

// How many games a player took of each number of guesses, the right one included: the histogram
// of the player's statistics of Guess my code.
using GamesByGuesses = std::map<int, long>;

// How many games the program's `play` takes of each length: exact over every code of `set` for the
// plays that follow a tree, and over a fixed row of games for the others, the same in every run.
const GamesByGuesses& programGameLengths(DuelPlay play, CodeSet set);

// The matched strength's mix: the share of duels played strong, or else careless, the rest as a
// beginner. At most one of the shares is above nought.
struct MatchedMix {
    double strongShare = 0;
    double carelessShare = 0;

    bool operator==(const MatchedMix&) const = default;
};

// The mix that against a player whose games take as many guesses as `playerGames` says wins as
// often as it loses: fewer guesses win a duel, as many draw, whoever starts. All careless for a
// player weaker than that, all strong for one stronger than strong play, and even between the
// beginner and strong play before the player's first game.
MatchedMix matchedMix(const GamesByGuesses& playerGames, CodeSet set);

// The play of one duel at `strength`: matched draws its play from `random` by `mix`; the others
// draw nothing.
DuelPlay duelPlay(DuelStrength strength, const MatchedMix& mix, RandomSource& random);

} // namespace quaddig
