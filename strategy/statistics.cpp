#include "statistics.h"

#include "core/honest_play.h"
#include "core/random.h"

#include <algorithm>

namespace quaddig {

void GuessCounts::add(int guesses)
{
    if (gamesByGuesses.size() <= std::size_t(guesses))
        gamesByGuesses.resize(std::size_t(guesses) + 1);
    ++gamesByGuesses[std::size_t(guesses)];
}

void GuessCounts::add(const GuessCounts& other)
{
    if (gamesByGuesses.size() < other.gamesByGuesses.size())
        gamesByGuesses.resize(other.gamesByGuesses.size());
    for (std::size_t guesses = 0; guesses < other.gamesByGuesses.size(); ++guesses)
        gamesByGuesses[guesses] += other.gamesByGuesses[guesses];
    unbroken.insert(unbroken.end(), other.unbroken.begin(), other.unbroken.end());
}

long GuessCounts::games() const
{
    long games = 0;
    for (long count : gamesByGuesses)
        games += count;
    return games;
}

long GuessCounts::guesses() const
{
    long guesses = 0;
    for (std::size_t count = 0; count < gamesByGuesses.size(); ++count)
        guesses += long(count) * gamesByGuesses[count];
    return guesses;
}

int GuessCounts::worst() const
{
    for (std::size_t count = gamesByGuesses.size(); count > 0; --count)
        if (gamesByGuesses[count - 1] > 0)
            return int(count - 1);
    return 0;
}

double GuessCounts::average() const
{
    const long played = games();
    return played == 0 ? 0.0 : double(guesses()) / double(played);
}

int chunkCount(CodeSet set)
{
    return (codeSetSize(set) + secretsPerChunk - 1) / secretsPerChunk;
}

GuessCounts playChunk(const GameRules& rules, StrategyKind kind, int chunk)
{
    FixedSeedRandom random(std::uint64_t(chunk) + 1);
    Game game(rules, random);
    game.useGuessPicker(guessPickerFor(kind, rules.codeSet));
    const auto secrets = codesOf(rules.codeSet);
    const std::size_t first = std::size_t(chunk) * secretsPerChunk;
    const std::size_t end = std::min(secrets.size(), first + secretsPerChunk);
    GuessCounts counts;
    for (std::size_t index = first; index < end; ++index) {
        const int guesses = playHonestly(game, secrets[index], statisticsGuessLimit);
        if (guesses == 0)
            counts.unbroken.push_back(secrets[index]);
        else
            counts.add(guesses);
    }
    return counts;
}

GuessCounts playEverySecret(const GameRules& rules, StrategyKind kind)
{
    GuessCounts counts;
    for (int chunk = 0; chunk < chunkCount(rules.codeSet); ++chunk)
        counts.add(playChunk(rules, kind, chunk));
    return counts;
}

} // namespace quaddig
