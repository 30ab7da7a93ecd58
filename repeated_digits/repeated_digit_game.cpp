#include "repeated_digit_game.h"

#include "core/scoring.h"

namespace quaddig {
namespace {

// Room for every first-turn result: four equal digits answered 0 bulls 0 cows keep 9^4 = 6561 codes.
constexpr int listCapacity = 10000;

// Appends to `kept` the codes of `codes` whose score against the guess equals the response. Built
// twice, for processors with and without a popcount instruction, and the one that fits is taken as
// the program starts: counting bits is most of the scoring, and a game played again from its file
// scores every code in play at every answer.
__attribute__((target_clones("popcnt", "default"))) void keepMatching(std::span<const Code> codes, const GameState& state, CodeList& kept, int& keptCount)
{
    const Score response{state.respBulls, state.respCows};
    const auto packed = packedCodes();
    const PackedCode& guess = packed[std::size_t(state.guess.number())];
    for (Code code : codes)
        if (scoreCodes(guess, packed[std::size_t(code.number())]) == response)
            kept.append(keptCount, code);
}

} // namespace

void narrowRepeatedDigitTurn(GameState& state)
{
    if (state.turnIndex == 0) {
        state.candidateCount = 0;
        keepMatching(codesOf(CodeSet::anyDigits), state, state.candidateList, state.candidateCount);
        state.survivorCount = state.candidateCount;
        state.survivorList.copyFirstSlots(state.candidateList, state.survivorCount);
    } else {
        state.survivorCount = 0;
        keepMatching(state.candidateList.firstSlots(state.candidateCount), state, state.survivorList,
                     state.survivorCount);
        state.candidateList.copyFirstSlots(state.survivorList, state.survivorCount);
        state.candidateCount = state.survivorCount;
    }
}

Code pickRepeatedDigitGuess(const GameState& state, RandomSource& random)
{
    return pickNextGuess(random, state.survivorList, state.survivorCount, state.guess); // ramdom3
}

const GameRules& repeatedDigitRules()
{
    static const GameRules rules{
        .codeSet = CodeSet::anyDigits,
        .listCapacity = listCapacity,
        .secretIsProbe = true,
        .seedsAtCreation = false,
        .firstGuess = ramdomAnyDigits,
        .randomSecret = bik011AnyDigits,
        .narrow = narrowRepeatedDigitTurn,
        .pickNextGuess = pickRepeatedDigitGuess,
    };
    return rules;
}

} // namespace quaddig
