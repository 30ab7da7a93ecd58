#include "measured_strategies.h"

#include "literal_scoring.h"

#include "strategy/partition.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace quaddig {

Code pickPlainly(StrategyKind kind, std::span<const Code> guesses, std::span<const Code> inPlay)
{
    Code best = inPlay.front();
    std::tuple<long, bool, int> bestKey{std::numeric_limits<long>::max(), true, 0};
    for (Code guess : guesses) {
        std::map<std::pair<int, int>, long> parts;
        bool guessInPlay = false;
        for (Code code : inPlay) {
            const Score score = scoreLiterally(literalText(guess), literalText(code));
            ++parts[{score.bulls, score.cows}];
            guessInPlay = guessInPlay || code == guess;
        }
        parts.erase({4, 0});
        long measure = 0;
        for (const auto& [response, size] : parts)
            measure = kind == StrategyKind::minimax ? std::max(measure, size) : measure + size * size;
        const std::tuple<long, bool, int> key{measure, !guessInPlay, guess.number()};
        if (key < bestKey) {
            bestKey = key;
            best = guess;
        }
    }
    return best;
}

int playPlainly(StrategyKind kind, CodeSet set, Code secret)
{
    const auto everyCode = codesOf(set);
    std::vector<Code> inPlay(everyCode.begin(), everyCode.end());
    Code guess = decisionTree(kind, set).firstGuess();
    for (int guesses = 1;; ++guesses) {
        if (guess == secret)
            return guesses;
        const Score answer = scoreLiterally(literalText(guess), literalText(secret));
        inPlay = filterLiterally(inPlay, guess, answer, false);
        guess = pickPlainly(kind, everyCode, inPlay);
    }
}

GameState worstTurn(StrategyKind kind, const GameRules& rules)
{
    const Code first = decisionTree(kind, rules.codeSet).firstGuess();
    const PartitionSizes sizes = partitionSizes(first, codesOf(rules.codeSet));
    const Score most = responseAt(int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin()));
    GameState state(rules.listCapacity);
    state.candidateCount = codeSetSize(rules.codeSet);
    state.guess = first;
    state.respBulls = most.bulls;
    state.respCows = most.cows;
    rules.narrow(state);
    return state;
}

} // namespace quaddig
