// Plays each program's own strategy against every secret of its code set, answering every guess
// honestly, and prints how many guesses the games took.

#include "core/honest_play.h"
#include "core/random.h"
#include "repeat/repeated_digit_game.h"
#include "solver/distinct_digit_game.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <vector>

namespace quaddig {
namespace {

// Adds up the passes of five fixed seeds in one tally for each set of rules, then prints it as a
// Markdown table with a summary line. A pass builds its own random source and game and goes
// through the code set in order, sorting each secret into the counts or the failures. The failures
// decide the exit status: 0 when neither set of rules has one, else 1.
constexpr int guessLimit = 50;
constexpr std::uint64_t seeds[] = {1, 2, 3, 4, 5};

struct Tally {
    std::map<int, long> gamesByGuesses;
    long games = 0;
    long guesses = 0;
    int worst = 0;
    // Failed games are left out of the counts above, so the average and the shares cover finished
    // games alone. A secret that fails under several seeds is listed once for each.
    std::vector<Code> failedSecrets;

    void add(int gameGuesses)
    {
        ++gamesByGuesses[gameGuesses];
        ++games;
        guesses += gameGuesses;
        worst = std::max(worst, gameGuesses);
    }
    double average() const { return double(guesses) / double(games); }
};

void playEverySecret(Tally& tally, const GameRules& rules, std::uint64_t seed)
{
    // One random source and one game serve the whole pass with no reseeding between secrets, so a
    // game can depend on those played before it.
    FixedSeedRandom random(seed);
    Game game(rules, random);
    for (Code secret : codesOf(rules.codeSet)) {
        // Stays 0 when playHonestly throws, so an exception and a returned 0 both end up among the
        // failures, and the pass goes on with the next secret.
        int guesses = 0;
        try {
            guesses = playHonestly(game, secret, guessLimit);
        } catch (const std::exception& error) {
            std::printf("secret %s: %s\n", secret.text().utf8().c_str(), error.what());
        }
        if (guesses == 0)
            tally.failedSecrets.push_back(secret);
        else
            tally.add(guesses);
    }
}

bool reportStrategy(const char* title, const GameRules& rules)
{
    Tally tally;
    double slowestPassMilliseconds = 0;
    for (std::uint64_t seed : seeds) {
        const auto start = std::chrono::steady_clock::now();
        playEverySecret(tally, rules, seed);
        const std::chrono::duration<double, std::milli> pass = std::chrono::steady_clock::now() - start;
        slowestPassMilliseconds = std::max(slowestPassMilliseconds, pass.count());
    }
    std::printf("%s: %d secrets x %zu seeds\n\n| guesses | games | share |\n|---:|---:|---:|\n", title,
                codeSetSize(rules.codeSet), std::size(seeds));
    for (const auto& [guesses, games] : tally.gamesByGuesses)
        std::printf("| %d | %ld | %.2f %% |\n", guesses, games, 100.0 * double(games) / double(tally.games));
    std::printf("\naverage %.3f guesses, worst %d, failures %zu, slowest pass over the secrets %.0f ms\n\n",
                tally.average(), tally.worst, tally.failedSecrets.size(), slowestPassMilliseconds);
    for (Code secret : tally.failedSecrets)
        std::printf("no win within %d guesses: secret %s\n", guessLimit, secret.text().utf8().c_str());
    return tally.failedSecrets.empty();
}

} // namespace
} // namespace quaddig

int main()
{
    const bool quaddigWins = quaddig::reportStrategy("Quaddig (kodfeld)", quaddig::distinctDigitRules());
    const bool quaddig2Wins = quaddig::reportStrategy("Quaddig2 (kodfeld2)", quaddig::repeatedDigitRules());
    // Both reports have run by now; calling them inside this && would skip the second whenever the
    // first failed.
    return quaddigWins && quaddig2Wins ? 0 : 1;
}
