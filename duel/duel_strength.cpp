#include "duel_strength.h"

#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"

#include "core/honest_play.h"
#include "strategy/decision_tree.h"

#include <algorithm>
#include <utility>

namespace quaddig {
namespace {

// Enough random games to know the random pick's lengths to a few tenths of a point.
constexpr int randomGamesMeasured = 10'000;
constexpr std::uint64_t randomGamesSeed = 40;

GamesByGuesses treeGameLengths(StrategyKind kind, CodeSet set)
{
    GamesByGuesses lengths;
    for (int guesses : decisionTree(kind, set).guessesPerSecret())
        ++lengths[guesses];
    return lengths;
}

GamesByGuesses randomGameLengths(CodeSet set)
{
    FixedSeedRandom random(randomGamesSeed);
    const GameRules& rules = set == CodeSet::distinctDigits ? distinctDigitRules() : repeatedDigitRules();
    Game game(rules, random);
    const auto codes = codesOf(set);
    GamesByGuesses lengths;
    for (int played = 0; played < randomGamesMeasured; ++played)
        ++lengths[playHonestly(game, codes[std::size_t(drawBelow(random, int(codes.size())))], 100)];
    return lengths;
}

// The program's wins less its losses, as a share of duels, when its games take `program` guesses
// and the player's `player`: fewer guesses win, as many draw.
double winsLessLosses(const GamesByGuesses& program, const GamesByGuesses& player)
{
    long programGames = 0;
    long playerGames = 0;
    for (const auto& [guesses, games] : program)
        programGames += games;
    for (const auto& [guesses, games] : player)
        playerGames += games;
    double balance = 0;
    for (const auto& [programGuesses, programCount] : program)
        for (const auto& [playerGuesses, playerCount] : player)
            if (programGuesses != playerGuesses)
                balance += (programGuesses < playerGuesses ? 1.0 : -1.0) * double(programCount) * double(playerCount);
    return balance / (double(programGames) * double(playerGames));
}

} // namespace

std::string_view nameOf(DuelStrength strength)
{
    static constexpr std::array<std::string_view, 4> names{"beginner", "strong", "relentless", "matched"};
    return names[std::size_t(strength)];
}

const GamesByGuesses& programGameLengths(StrategyKind kind, CodeSet set)
{
    // Worked out once for each code set, when first asked for.
    using Lengths = std::array<GamesByGuesses, 3>;
    const auto lengthsOf = [](CodeSet each) {
        Lengths ofSet;
        ofSet[std::size_t(StrategyKind::random)] = randomGameLengths(each);
        ofSet[std::size_t(StrategyKind::mean)] = treeGameLengths(StrategyKind::mean, each);
        ofSet[std::size_t(StrategyKind::minimax)] = treeGameLengths(StrategyKind::minimax, each);
        return ofSet;
    };
    if (set == CodeSet::distinctDigits) {
        static const Lengths distinct = lengthsOf(CodeSet::distinctDigits);
        return distinct[std::size_t(kind)];
    }
    static const Lengths any = lengthsOf(CodeSet::anyDigits);
    return any[std::size_t(kind)];
}

// The balance of a mix is the same mix of its parts' balances: the share that makes it nought.
double matchedStrongShare(const GamesByGuesses& playerGames, CodeSet set)
{
    if (playerGames.empty())
        return 0.5;
    const double beginner = winsLessLosses(programGameLengths(StrategyKind::random, set), playerGames);
    const double strong = winsLessLosses(programGameLengths(StrategyKind::mean, set), playerGames);
    if (beginner >= 0)
        return 0;
    if (strong <= 0)
        return 1;
    return std::clamp(-beginner / (strong - beginner), 0.0, 1.0);
}

StrategyKind duelStrategy(DuelStrength strength, double strongShare, RandomSource& random)
{
    switch (strength) {
    case DuelStrength::beginner:
        return StrategyKind::random;
    case DuelStrength::strong:
        return StrategyKind::mean;
    case DuelStrength::relentless:
        return StrategyKind::minimax;
    case DuelStrength::matched:
        return random.nextReal() < strongShare ? StrategyKind::mean : StrategyKind::random;
    }
    return StrategyKind::random;
}

} // namespace quaddig
