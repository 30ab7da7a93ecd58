#include "guess_figures.h"

#include "guess_symmetries.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace quaddig {
namespace {

// The smaller, the better.
long measure(StrategyKind kind, const PartitionSizes& sizes)
{
    return kind == StrategyKind::minimax ? long(largestPart(sizes)) : sumOfSquaredParts(sizes);
}

std::tuple<long, bool, int> rankOf(StrategyKind kind, const GuessFigures& figures)
{
    return {measure(kind, figures.parts), !figures.inPlay, figures.guess.number()};
}

void workOutFigures(GuessFigures& figures)
{
    const PartitionSizes& parts = figures.parts;
    const double total = std::accumulate(parts.begin(), parts.end(), 0.0);
    figures.largestPart = largestPart(parts);
    figures.inPlay = parts[std::size_t(winningResponse)] > 0;
    if (total == 0)
        return;
    figures.expectedLeft = double(sumOfSquaredParts(parts)) / total;
    figures.bits = 0;
    for (int size : parts)
        if (size > 0)
            figures.bits -= size / total * std::log2(size / total);
}

} // namespace

GuessFigures figuresOf(Code guess, std::span<const Code> inPlay)
{
    GuessFigures figures{.guess = guess, .parts = partitionSizes(guess, inPlay)};
    workOutFigures(figures);
    return figures;
}

std::vector<GuessFigures> weighGuesses(std::span<const Code> guesses, std::span<const Code> inPlay,
                                       const GuessSymmetries* symmetries)
{
    const std::vector<PackedCode> packedInPlay = packed(inPlay);
    const auto packedGuesses = packedCodes();
    std::vector<int> kindIndex(10000, -1);
    std::vector<GuessFigures> weighed;
    for (Code guess : guesses) {
        const Code lowest = symmetries ? symmetries->lowestAlike(guess) : guess;
        int& index = kindIndex[std::size_t(lowest.number())];
        if (index >= 0) {
            ++weighed[std::size_t(index)].alike;
            continue;
        }
        index = int(weighed.size());
        GuessFigures figures{.guess = lowest,
                             .parts = partitionSizes(packedGuesses[std::size_t(lowest.number())], packedInPlay)};
        figures.inPlay = figures.parts[std::size_t(winningResponse)] > 0;
        weighed.push_back(figures);
    }
    return weighed;
}

std::vector<GuessFigures> bestOf(StrategyKind kind, std::vector<GuessFigures> weighed, std::size_t count)
{
    const auto better = [kind](const GuessFigures& a, const GuessFigures& b) {
        return rankOf(kind, a) < rankOf(kind, b);
    };
    count = std::min(count, weighed.size());
    std::partial_sort(weighed.begin(), weighed.begin() + std::ptrdiff_t(count), weighed.end(), better);
    weighed.resize(count);
    for (GuessFigures& figures : weighed)
        workOutFigures(figures);
    return weighed;
}

std::vector<GuessFigures> bestGuesses(StrategyKind kind, std::span<const Code> guesses,
                                      std::span<const Code> inPlay, std::size_t count,
                                      const GuessSymmetries* symmetries)
{
    return bestOf(kind, weighGuesses(guesses, inPlay, symmetries), count);
}

} // namespace quaddig
