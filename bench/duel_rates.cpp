// Duels played to their end through the duel's session, with the player's half played by a
// simulated player: the program's wins, draws and losses over 10 000 duels of every pair of
// strengths, and the matched strength against simulated players of several averages, each matched
// from 2000 games of its own, as its statistics of Guess my code would hold them.

#include "duel/duel_session.h"

#include "codebreaking/code_breaking_game.h"
#include "display/blank_canvas.h"
#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"
#include "strategy/decision_tree.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quaddig {
namespace {

constexpr int duelsPlayed = 10'000;
constexpr int practiceGames = 2000;

class NoPreferences final : public CoachPreferences {
public:
    std::optional<bool> remembered(CoachPart) const override { return false; }
    void remember(CoachPart, bool) override {}
};

class FirstDay final : public Clock {
public:
    std::chrono::year_month_day today() const override
    {
        return {std::chrono::year(2027), std::chrono::January, std::chrono::day(1)};
    }
};

// How a simulated player picks its next guess in a game of breaking the program's code.
using PlayerPick = std::function<Code(const CodeBreakingGame&, RandomSource&)>;

// The guesses of a decision tree, the one code left or the lower of two where it has none.
PlayerPick treePlayer(StrategyKind kind, CodeSet set)
{
    return [kind, set](const CodeBreakingGame& game, RandomSource&) {
        const DecisionTree& tree = decisionTree(kind, set);
        if (game.guessCount() == 0)
            return tree.firstGuess();
        return tree.guessFor(game.codesThatFit()).value_or(game.codesThatFit().front());
    };
}

// A code that fits every score so far, drawn at random; with probability `carelessness`, any
// code of the game instead.
PlayerPick fittingPlayer(double carelessness, CodeSet set)
{
    return [carelessness, set](const CodeBreakingGame& game, RandomSource& random) {
        const auto codes = carelessness > 0 && random.nextReal() < carelessness ? std::span<const Code>(codesOf(set))
                                                                                : std::span<const Code>(game.codesThatFit());
        return codes[std::size_t(drawBelow(random, int(codes.size())))];
    };
}

struct SimulatedPlayer {
    std::string name;
    PlayerPick pick;
};

std::vector<SimulatedPlayer> playersOfStrengths(CodeSet set)
{
    return {{"beginner", fittingPlayer(0, set)},
            {"strong", treePlayer(StrategyKind::mean, set)},
            {"relentless", treePlayer(StrategyKind::minimax, set)}};
}

// The lengths of `games` games of Guess my code that `player` plays.
GamesByGuesses practice(const SimulatedPlayer& player, CodeSet set, RandomSource& random, int games)
{
    GamesByGuesses lengths;
    CodeBreakingGame game(set, random);
    for (int played = 0; played < games; ++played) {
        game.newCode();
        while (!game.found())
            game.guess(player.pick(game, random).text().utf8());
        ++lengths[game.guessCount()];
    }
    return lengths;
}

const ProgramDescription& programOf(CodeSet set)
{
    static const ProgramDescription quaddig{"Quaddig", distinctDigitRules(), {}};
    static const ProgramDescription quaddig2{"Quaddig2", repeatedDigitRules(), {}};
    return set == CodeSet::distinctDigits ? quaddig : quaddig2;
}

void playDuels(benchmark::State& state, CodeSet set, DuelStrength strength, const SimulatedPlayer& player,
               bool matchedFromPractice)
{
    FixedSeedRandom random(2027);
    BlankCanvas canvas;
    NoPreferences preferences;
    FirstDay clock;
    const CodeSet codeSet = set;
    long wins = 0;
    long draws = 0;
    long losses = 0;
    MatchedMix mix;
    double playerAverage = 0;
    for (auto _ : state) {
        DuelSession duel(programOf(codeSet), random, canvas, preferences, clock);
        duel.chooseStrength(strength);
        if (matchedFromPractice) {
            const GamesByGuesses games = practice(player, codeSet, random, practiceGames);
            duel.matchPlayer(games);
            mix = matchedMix(games, codeSet);
            double guesses = 0;
            for (const auto& [length, count] : games)
                guesses += double(length * count);
            playerAverage = guesses / practiceGames;
        }
        const auto codes = codesOf(codeSet);
        for (int played = 0; played < duelsPlayed; ++played) {
            duel.startWithSecret(codes[std::size_t(drawBelow(random, int(codes.size())))].text().utf8());
            while (const std::optional<DuelSide> side = duel.turn()) {
                if (*side == DuelSide::program) {
                    duel.programGuesses();
                    continue;
                }
                duel.editGuess(player.pick(duel.playerSide().game(), random).text().utf8());
                duel.guessTyped();
            }
            const DuelResult result = duel.result();
            wins += result.outcome == DuelOutcome::programWins;
            draws += result.outcome == DuelOutcome::draw;
            losses += result.outcome == DuelOutcome::playerWins;
        }
    }
    const double duels = double(wins + draws + losses);
    state.counters["program_wins_%"] = 100.0 * double(wins) / duels;
    state.counters["draws_%"] = 100.0 * double(draws) / duels;
    state.counters["program_losses_%"] = 100.0 * double(losses) / duels;
    state.counters["wins_of_decided_%"] = 100.0 * double(wins) / double(wins + losses);
    if (matchedFromPractice) {
        state.counters["player_average"] = playerAverage;
        if (strength == DuelStrength::matched) {
            state.counters["strong_share"] = mix.strongShare;
            state.counters["careless_share"] = mix.carelessShare;
        }
    }
}

void registerDuelBenchmarks()
{
    for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits}) {
        const std::string program = set == CodeSet::distinctDigits ? "kodfeld " : "kodfeld2 ";
        std::vector<SimulatedPlayer> players = playersOfStrengths(set);
        for (const SimulatedPlayer& player : players)
            for (DuelStrength strength : everyDuelStrength) {
                const std::string name = program + "program " + std::string(nameOf(strength)) + " vs player " + player.name;
                benchmark::RegisterBenchmark(name.c_str(), playDuels, set, strength, player, true)
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
            }
        for (double carelessness : {0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9}) {
            const SimulatedPlayer careless{"careless " + std::to_string(int(carelessness * 100)) + "%",
                                           fittingPlayer(carelessness, set)};
            const std::string name = program + "program matched vs player " + careless.name;
            benchmark::RegisterBenchmark(name.c_str(), playDuels, set, DuelStrength::matched, careless, true)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    quaddig::registerDuelBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
