#include "hint.h"

#include "perfect_play.h"

#include "strategy/counting_bound.h"
#include "strategy/guess_symmetries.h"
#include "strategy/partition.h"
#include "strategy/strategies.h"

namespace quaddig {
namespace {

const DecisionTree& meanTree(CodeSet set)
{
    return decisionTree(StrategyKind::mean, set);
}

Code oneStepHint(CodeSet set, std::span<const Code> codesThatFit)
{
    return oneStepGuess(StrategyKind::mean, guessesToWeigh(set, codesThatFit), codesThatFit);
}

long guessesAfter(CodeSet set, Code guess, std::span<const Code> codesThatFit);

// What taking the hint at every turn needs against all of `codesThatFit` together.
long guessesInAll(CodeSet set, std::span<const Code> codesThatFit)
{
    if (const auto move = meanTree(set).moveFor(codesThatFit))
        return move->guessesInAll;
    return guessesAfter(set, oneStepHint(set, codesThatFit), codesThatFit);
}

// The same with `guess` asked first. A one-step hint always splits the codes that fit: any code
// that fits does, and the measure weighs a guess that splits nothing worst of all.
long guessesAfter(CodeSet set, Code guess, std::span<const Code> codesThatFit)
{
    long guesses = long(codesThatFit.size());
    const auto parts = partition(guess, codesThatFit);
    for (int response = 0; response < winningResponse; ++response)
        if (!parts[std::size_t(response)].empty())
            guesses += guessesInAll(set, parts[std::size_t(response)]);
    return guesses;
}

std::optional<long> treeGuessesInAll(CodeSet set, std::span<const Code> inPlay)
{
    const std::optional<PlayFigure> figure = meanTreeFigure(set, inPlay);
    return figure ? std::optional(figure->guessesInAll) : std::nullopt;
}

// Of the guesses weighed, the first whose parts the tree reaches, each up to a renaming, and that
// need the tree's figure between them: where the codes that fit are a renaming of a set of the
// tree, that is the tree's own guess renamed, or one that does as well.
std::optional<Code> renamedTreeGuess(CodeSet set, std::span<const Code> codesThatFit,
                                     std::span<const Code> guessesAsked, long treeFigure)
{
    const GuessSymmetries symmetries(guessesAsked);
    const bool oneOfEachKind = !guessesAsked.empty() && symmetries.keep(codesThatFit);
    for (Code guess : guessesToWeigh(set, codesThatFit)) {
        if (oneOfEachKind && symmetries.lowestAlike(guess) != guess)
            continue;
        long guesses = long(codesThatFit.size());
        const auto parts = partition(guess, codesThatFit);
        for (int response = 0; response < winningResponse && guesses <= treeFigure; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            const std::optional<long> figure = part.size() < 3 ? std::optional(countingBound(long(part.size())))
                                                               : treeGuessesInAll(set, part);
            guesses = figure ? guesses + *figure : treeFigure + 1;
        }
        if (guesses == treeFigure)
            return guess;
    }
    return std::nullopt;
}

// The fewest guesses in all that any play with `guess` asked first can need: the guess itself for
// every code, and after it each part at least its counting bound.
long fewestGuessesAfter(Code guess, std::span<const Code> codesThatFit)
{
    long guesses = long(codesThatFit.size());
    const auto parts = partition(guess, codesThatFit);
    for (int response = 0; response < winningResponse; ++response)
        guesses += countingBound(long(parts[std::size_t(response)].size()));
    return guesses;
}

} // namespace

std::optional<Hint> hintFor(CodeSet set, std::span<const Code> codesThatFit, std::span<const Code> guessesAsked)
{
    if (codesThatFit.empty())
        return std::nullopt;
    const double codeCount = double(codesThatFit.size());
    if (const auto move = meanTree(set).moveFor(codesThatFit))
        return Hint{move->guess, HintSource::tree, move->guessesInAll / codeCount, false,
                    meanTreeProvedAt(set, codesThatFit)};
    if (const std::optional<PlayFigure> figure = meanTreeFigure(set, codesThatFit))
        if (const std::optional<Code> guess = renamedTreeGuess(set, codesThatFit, guessesAsked, figure->guessesInAll))
            return Hint{*guess, HintSource::tree, double(figure->guessesInAll) / codeCount, false,
                        figure->source == FigureSource::exact};
    Hint hint{oneStepHint(set, codesThatFit), HintSource::oneStep, std::nullopt};
    if (long(codesThatFit.size()) * codeSetSize(set) <= hintPlayOutLimit) {
        hint.averageGuesses = guessesAfter(set, hint.guess, codesThatFit) / codeCount;
    } else {
        hint.averageGuesses = fewestGuessesAfter(hint.guess, codesThatFit) / codeCount;
        hint.averageIsLowerBound = true;
    }
    return hint;
}

} // namespace quaddig
