#include "perfect_play.h"

#include "core/scoring.h"
#include "strategy/counting_bound.h"
#include "strategy/partition.h"
#include "strategy/strategies.h"
#include "exact_search/exact_search.h"
#include "exact_search/set_key.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quaddig {
namespace {

// A part of the codes after the mean tree's first guess, by its answer, where the tree needs the
// fewest guesses that any strategy can: its figure meets a lower bound that a proof checks.
struct ProvedPart {
    Score answer;
    long guessesInAll;
};

// Quaddig2's tree starts with 0123. The bounds of these twelve of its thirteen parts meet the tree
// (docs/optimal-play.md: `quaddig_optimal --check` holds them from the run's proof); 0:1 stays
// open. Every set the tree stores inside such a part is then played in the fewest guesses,
// or a better subtree would beat the part's proved figure.
constexpr ProvedPart quaddig2ProvedParts[] = {
    {{0, 0}, 5625}, {{0, 2}, 8814}, {{0, 3}, 1237}, {{0, 4}, 23}, {{1, 0}, 6238}, {{1, 1}, 5698},
    {{1, 2}, 1098}, {{1, 3}, 20},   {{2, 0}, 1603}, {{2, 1}, 349}, {{2, 2}, 14},  {{3, 0}, 126},
};

std::span<const ProvedPart> provedParts(CodeSet set)
{
    if (set == CodeSet::anyDigits)
        return quaddig2ProvedParts;
    return {};
}

// Quaddig's tree needs 26274 guesses in all, which quaddig_optimal proves the fewest: so every
// set it stores is played in the fewest guesses, as above.
bool wholeTreeIsProvedOptimal(CodeSet set)
{
    return set == CodeSet::distinctDigits;
}

// Whether the tree's figure for a set it stores below the first guess is proved the fewest.
bool inProvedPart(CodeSet set, Code firstGuess, std::span<const Code> inPlay)
{
    if (wholeTreeIsProvedOptimal(set))
        return true;
    if (int(inPlay.size()) == codeSetSize(set))
        return false;
    const Score answer = scoreCodes(firstGuess, inPlay.front());
    return std::ranges::any_of(provedParts(set), [&](const ProvedPart& part) { return part.answer == answer; });
}

// The mean tree's guesses in all at every set of codes in play that it stores, by the set's key,
// and whether each is proved the fewest; the sizes of those sets tell at once which sets need no
// key worked out. A key stored both inside and outside a proved part holds the proved figure,
// the least of its figures.
struct TreeFigures {
    std::unordered_map<SetKey, PlayFigure> byKey;
    std::unordered_set<std::size_t> sizes;

    std::optional<PlayFigure> find(std::span<const Code> inPlay) const
    {
        if (!sizes.contains(inPlay.size()))
            return std::nullopt;
        const auto found = byKey.find(setKey(inPlay));
        return found == byKey.end() ? std::nullopt : std::optional(found->second);
    }
};

TreeFigures treeFiguresOf(CodeSet set)
{
    const DecisionTree& tree = decisionTree(StrategyKind::mean, set);
    TreeFigures figures;
    tree.forEachNode([&](Code, std::span<const Code> inPlay) {
        const PlayFigure figure{tree.moveFor(inPlay)->guessesInAll,
                                inProvedPart(set, tree.firstGuess(), inPlay) ? FigureSource::exact
                                                                            : FigureSource::strategyEstimate};
        const auto [entry, added] = figures.byKey.try_emplace(setKey(inPlay), figure);
        if (figure.guessesInAll < entry->second.guessesInAll)
            entry->second.guessesInAll = figure.guessesInAll;
        if (figure.source == FigureSource::exact)
            entry->second.source = FigureSource::exact;
        figures.sizes.insert(inPlay.size());
    });
    return figures;
}

const TreeFigures& treeFigures(CodeSet set)
{
    if (set == CodeSet::distinctDigits) {
        static const TreeFigures quaddig = treeFiguresOf(CodeSet::distinctDigits);
        return quaddig;
    }
    static const TreeFigures quaddig2 = treeFiguresOf(CodeSet::anyDigits);
    return quaddig2;
}

std::u16string codesKey(std::span<const Code> codes)
{
    std::u16string key;
    key.reserve(codes.size());
    for (Code code : codes)
        key.push_back(char16_t(code.number()));
    return key;
}

FigureSource weaker(FigureSource a, FigureSource b)
{
    return a == FigureSource::exact ? b : a;
}

} // namespace

std::optional<PlayFigure> meanTreeFigure(CodeSet set, std::span<const Code> inPlay)
{
    return treeFigures(set).find(inPlay);
}

bool meanTreeProvedAt(CodeSet set, std::span<const Code> inPlay)
{
    return inProvedPart(set, decisionTree(StrategyKind::mean, set).firstGuess(), inPlay);
}

std::vector<ProvedTreePart> provedTreeParts(CodeSet set)
{
    std::vector<ProvedTreePart> parts;
    for (const ProvedPart& part : provedParts(set))
        parts.push_back({{part.answer.bulls, part.answer.cows}, part.guessesInAll});
    return parts;
}

int searchedSetLimit(CodeSet set)
{
    return set == CodeSet::distinctDigits ? 30 : 12;
}

// The tree's proved figures serve the search as well: it finds them among the sets it has solved.
PerfectPlay::PerfectPlay(CodeSet set) : set_(set)
{
    for (const auto& [key, figure] : treeFigures(set).byKey)
        if (figure.source == FigureSource::exact)
            solved_.record(key, {figure.guessesInAll, true});
}

PlayFigure PerfectPlay::fewestGuesses(std::span<const Code> inPlay, std::span<const Code> guessesAsked)
{
    if (inPlay.size() < 3)
        return {countingBound(long(inPlay.size())), FigureSource::exact};
    if (int(inPlay.size()) <= searchedSetLimit(set_))
        return searched(inPlay, guessesAsked);
    if (const auto known = playedOutFigures_.find(codesKey(inPlay)); known != playedOutFigures_.end())
        return {known->second, FigureSource::strategyEstimate};
    if (const std::optional<PlayFigure> tree = treeFigures(set_).find(inPlay))
        return *tree;
    return playedOut(inPlay, guessesAsked);
}

PlayFigure PerfectPlay::guessesWith(Code guess, std::span<const Code> inPlay, std::span<const Code> guessesAsked)
{
    std::vector<Code> askedAfter(guessesAsked.begin(), guessesAsked.end());
    askedAfter.push_back(guess);
    PlayFigure figure{long(inPlay.size()), FigureSource::exact};
    const auto parts = partition(guess, inPlay);
    for (int response = 0; response < winningResponse; ++response) {
        const PlayFigure part = fewestGuesses(parts[std::size_t(response)], askedAfter);
        figure.guessesInAll += part.guessesInAll;
        figure.source = weaker(figure.source, part.source);
    }
    return figure;
}

PlayFigure PerfectPlay::searched(std::span<const Code> inPlay, std::span<const Code> guessesAsked)
{
    ExactSearch search(solved_);
    const GuessKinds kinds(set_, std::vector<Code>(guessesAsked.begin(), guessesAsked.end()));
    return {search.fewestGuesses(inPlay, kinds, unlimitedGuesses), FigureSource::exact};
}

// The mean strategy's one-step pick, each part it leaves figured as any other set: what the strategy
// needs here when play is perfect in the small sets after it and follows the tree where it can.
PlayFigure PerfectPlay::playedOut(std::span<const Code> inPlay, std::span<const Code> guessesAsked)
{
    const Code pick = oneStepGuess(StrategyKind::mean, guessesToWeigh(set_, inPlay), inPlay);
    const long guesses = guessesWith(pick, inPlay, guessesAsked).guessesInAll;
    playedOutFigures_.emplace(codesKey(inPlay), guesses);
    return {guesses, FigureSource::strategyEstimate};
}

} // namespace quaddig
