/*
 * Turns histograms of game lengths into a choice of play for a duel. The plays that follow a tree
 * are counted from their decision trees, the other two from a seeded run of games, and
 * programGameLengths keeps the results for the rest of the process. matchedMix compares them with
 * the player's own histogram to find the shares, and duelPlay turns those shares and one random
 * draw into a play.
 */
#include "duel_strength.h"

#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"

#include "core/honest_play.h"
#include "strategy/decision_tree.h"
#include "strategy/strategies.h"

#include <utility>

namespace quaddig {
namespace {

// Enough games to know a play's lengths to a few tenths of a point of a duel's chance.
constexpr int gamesMeasured = 5000;
constexpr std::uint64_t measuredGamesSeed = 40;
// More than any careless game takes.
constexpr int guessLimit = 1000;

Code anyCodeOf(CodeSet set, RandomSource& random)
{
    const auto codes = codesOf(set);
    return codes[std::size_t(drawBelow(random, int(codes.size())))];
}

GamesByGuesses treeGameLengths(StrategyKind kind, CodeSet set)
{
    GamesByGuesses lengths;
    for (int guesses : decisionTree(kind, set).guessesPerSecret())
        ++lengths[guesses];
    return lengths;
}

GamesByGuesses measuredGameLengths(CodeSet set, bool careless)
{
    // One random source feeds the picker, the game and the secrets, so an added or reordered draw
    // changes the games that follow and with them the measured lengths.
    FixedSeedRandom random(measuredGamesSeed);
    const GameRules& rules = set == CodeSet::distinctDigits ? distinctDigitRules() : repeatedDigitRules();
    const CarelessPicker carelessPicker(set, random);
    Game game(rules, random);
    GamesByGuesses lengths;
    for (int played = 0; played < gamesMeasured; ++played) {
        game.useGuessPicker(careless ? &carelessPicker : nullptr);
        ++lengths[playHonestly(game, anyCodeOf(set, random), guessLimit)];
    }
    return lengths;
}

long gamesIn(const GamesByGuesses& lengths)
{
    long games = 0;
    for (const auto& [guesses, count] : lengths)
        games += count;
    return games;
}

// The program's wins less its losses, as a share of duels, when its games take `program` guesses
// and the player's `player`.
double winsLessLosses(const GamesByGuesses& program, const GamesByGuesses& player)
{
    // Every program game meets every player game. With program {4: 1, 5: 1} and player {5: 2}, the
    // fours win 2 pairs, the fives draw 2, and the balance is 2 / (2 * 2) = 0.5. Both histograms
    // need at least one game, or this divides by zero.
    double balance = 0;
    for (const auto& [programGuesses, programCount] : program)
        for (const auto& [playerGuesses, playerCount] : player)
            if (programGuesses != playerGuesses)
                balance += (programGuesses < playerGuesses ? 1.0 : -1.0) * double(programCount) * double(playerCount);
    return balance / (double(gamesIn(program)) * double(gamesIn(player)));
}

} // namespace

Code CarelessPicker::firstGuess() const
{
    return anyCodeOf(set_, random_);
}

std::optional<Code> CarelessPicker::nextGuess(const GameState& state) const
{
    // With no candidates left nothing is drawn. The code returned below may be one that the
    // answers already rule out.
    if (state.candidateCount == 0 || random_.nextReal() >= carelessness)
        return std::nullopt;
    return anyCodeOf(set_, random_);
}

const GamesByGuesses& programGameLengths(DuelPlay play, CodeSet set)
{
    // Worked out once for each code set, when first asked for.
    using Lengths = std::array<GamesByGuesses, 4>;
    const auto lengthsOf = [](CodeSet each) {
        Lengths ofSet;
        ofSet[std::size_t(DuelPlay::careless)] = measuredGameLengths(each, true);
        ofSet[std::size_t(DuelPlay::beginner)] = measuredGameLengths(each, false);
        ofSet[std::size_t(DuelPlay::strong)] = treeGameLengths(StrategyKind::mean, each);
        ofSet[std::size_t(DuelPlay::relentless)] = treeGameLengths(StrategyKind::minimax, each);
        return ofSet;
    };
    if (set == CodeSet::distinctDigits) {
        // A static for each code set, so asking about one does not pay for the other; the first
        // call for a set works out all four plays.
        static const Lengths distinct = lengthsOf(CodeSet::distinctDigits);
        return distinct[std::size_t(play)];
    }
    static const Lengths any = lengthsOf(CodeSet::anyDigits);
    return any[std::size_t(play)];
}

// A mix's balance against the player is the same mix of its plays' balances: of two neighbouring
// plays, the share that makes it nought.
MatchedMix matchedMix(const GamesByGuesses& playerGames, CodeSet set)
{
    if (gamesIn(playerGames) == 0)
        return {0.5, 0};
    const auto balanceOf = [&](DuelPlay play) { return winsLessLosses(programGameLengths(play, set), playerGames); };
    const double careless = balanceOf(DuelPlay::careless);
    const double beginner = balanceOf(DuelPlay::beginner);
    const double strong = balanceOf(DuelPlay::strong);
    // Solves s * strong + (1 - s) * beginner = 0. With beginner -0.1 and strong 0.3, s = 0.1 / 0.4
    // = 0.25.
    if (beginner < 0)
        return {strong <= 0 ? 1.0 : -beginner / (strong - beginner), 0};
    if (beginner == 0)
        return {};
    return {0, careless >= 0 ? 1.0 : beginner / (beginner - careless)};
}

DuelPlay duelPlay(DuelStrength strength, const MatchedMix& mix, RandomSource& random)
{
    switch (strength) {
    case DuelStrength::beginner:
        return DuelPlay::beginner;
    case DuelStrength::strong:
        return DuelPlay::strong;
    case DuelStrength::relentless:
        return DuelPlay::relentless;
    case DuelStrength::matched:
        break;
    }
    // One draw serves both shares because at most one is above nought; were both set, the strong
    // share would eat into the careless one.
    const double draw = random.nextReal();
    if (draw < mix.strongShare)
        return DuelPlay::strong;
    return draw < mix.carelessShare ? DuelPlay::careless : DuelPlay::beginner;
}

} // namespace quaddig
