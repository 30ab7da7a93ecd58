/*
 * Checks the depth-limited search, which tells whether a set of codes can be broken within a given
 * number of guesses. For small sets an exhaustive search without shortcuts supplies the figure to
 * match. Larger sets are searched again with the symmetries or the remembered verdicts switched
 * off, and must give the same count. The sets met along the shipped minimax trees must be broken
 * within the worst case of the tree itself. Last, a proof is turned into the text of a tree, which
 * is read back and measured over all secrets.
 */
#include "support/codes_in_play.h"

#include "strategy/decision_tree.h"
#include "strategy/strategies.h"
#include "exact_search/depth_limited_search.h"
#include "tools/optimal/depth_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace quaddig {
namespace {

// Every guess of the game weighed at every set, with no symmetry and no bound: the fewest guesses
// that break every code of the set, the last one included.
class PlainDepthSearch {
public:
    explicit PlainDepthSearch(CodeSet set) : set_(set) {}

    // Recursion over the parts that each guess leaves, taking the smallest worst case. The codes
    // in play must belong to the set given at construction, since guesses are drawn only from
    // there.
    int leastWorst(const std::vector<Code>& inPlay)
    {
        if (inPlay.size() <= 1)
            return int(inPlay.size());
        // The key depends on the order of the codes: the same codes in another order would be
        // solved again, with the same result.
        std::string key;
        for (Code code : inPlay)
            key += code.text().utf8();
        if (const auto known = solved_.find(key); known != solved_.end())
            return known->second;
        // Stands for "none yet" and is always replaced: with two or more codes in play, guessing
        // one of them wins against itself alone and so splits the set.
        int best = 1000;
        std::set<std::string> splitsSeen;
        // One character per code in play, holding the index of its response to the guess. Two
        // guesses with equal strings leave the same parts, so the second can add nothing.
        std::string responses(inPlay.size(), '\0');
        for (Code guess : codesOf(set_)) {
            for (std::size_t index = 0; index < inPlay.size(); ++index)
                responses[index] = char(responseIndex(scoreCodes(guess, inPlay[index])));
            // A guess that every code answers alike leaves the whole set as its one part.
            // Recursing on it would never end, as the set is not yet in the map.
            const bool splits = responses.find_first_not_of(responses.front()) != std::string::npos;
            if (!splits || !splitsSeen.insert(responses).second)
                continue;
            const auto parts = partition(guess, inPlay);
            int worst = 1;
            // The winning part is left out because the guess itself breaks that code. An empty
            // part counts 1 + 0 and leaves the worst unchanged. For two codes, guessing one leaves
            // the other as a part of one: 1 + 1 = 2.
            for (int response = 0; response < winningResponse; ++response)
                worst = std::max(worst, 1 + leastWorst(parts[std::size_t(response)]));
            best = std::min(best, worst);
        }
        solved_[key] = best;
        return best;
    }

private:
    CodeSet set_;
    std::map<std::string, int> solved_;
};

// A position given by its history: the guesses played and the secret that answers them. The name
// becomes part of the test's name, so it must be unique within its list and hold only letters,
// digits or underscores.
struct SetInPlay {
    const char* name;
    CodeSet set;
    std::vector<Code> guesses;
    Code secret;
};

// The fewest guesses within which the search breaks every code in play.
int leastWithin(const SetInPlay& each, bool bySymmetry, bool useVerdicts)
{
    const std::vector<Code> codes = codesInPlay(each.set, each.guesses, each.secret);
    const GuessKinds kinds(each.set, each.guesses, bySymmetry);
    // Verdicts start empty on every call, so runs with different switches can't borrow from each
    // other, while the rising limits within one call share them.
    DepthVerdicts verdicts;
    DepthLimitedSearch search(verdicts, useVerdicts);
    int guesses = 0;
    // Counting up from 0 makes the first limit that succeeds the least one.
    while (!search.breaksWithin(codes, kinds, guesses))
        ++guesses;
    return guesses;
}

// The size guards the setup: 0123 answered by the secret 3210 leaves the 9 orderings of the digits
// 0 to 3 that keep none in its place.
struct PlainDepthCase {
    SetInPlay inPlay;
    std::size_t size;
    int leastWorst;
};

// Sets small enough for the plain search, with what it finds.
const PlainDepthCase plainDepthCases[] = {
    {{"NothingThenOneBullThreeCows", CodeSet::distinctDigits, {Code(123), Code(4567)}, Code(9567)}, 8, 3},
    {{"FourCowsThenNothing", CodeSet::distinctDigits, {Code(123), Code(4567)}, Code(312)}, 8, 4},
    {{"AllDigitsKnownAtLast", CodeSet::distinctDigits, {Code(123), Code(1456)}, Code(283)}, 9, 3},
    {{"FourCowsAtOnce", CodeSet::distinctDigits, {Code(123)}, Code(3210)}, 9, 3},
    {{"RepeatedDigitsThreePairs", CodeSet::anyDigits, {Code(1122), Code(3344), Code(5566)}, Code(5221)}, 8, 3},
    {{"TwoBullsTwoCows", CodeSet::distinctDigits, {Code(123)}, Code(132)}, 6, 3},
};

class PlainDepthSets : public ::testing::TestWithParam<PlainDepthCase> {};

TEST_P(PlainDepthSets, BreakWithinTheGuessesThatThePlainSearchFinds)
{
    const PlainDepthCase& each = GetParam();
    const std::vector<Code> codes = codesInPlay(each.inPlay.set, each.inPlay.guesses, each.inPlay.secret);
    ASSERT_EQ(codes.size(), each.size);
    EXPECT_EQ(PlainDepthSearch(each.inPlay.set).leastWorst(codes), each.leastWorst);
    EXPECT_EQ(leastWithin(each.inPlay, true, true), each.leastWorst);
}

// With every guess of the game weighed, or no set remembered, the search finds the same.
TEST_P(PlainDepthSets, BreakWithinAsManyWithoutSymmetriesOrRememberedSets)
{
    EXPECT_EQ(leastWithin(GetParam().inPlay, false, true), GetParam().leastWorst);
    EXPECT_EQ(leastWithin(GetParam().inPlay, true, false), GetParam().leastWorst);
}

INSTANTIATE_TEST_SUITE_P(, PlainDepthSets, ::testing::ValuesIn(plainDepthCases),
                         [](const auto& info) { return std::string(info.param.inPlay.name); });

// Sets of 24 to 152 codes, too many for the plain search.
const SetInPlay largerSets[] = {
    {"RepeatedDigitsAfterThreePairs", CodeSet::anyDigits, {Code(1122), Code(3344), Code(5566)}, Code(1535)},
    {"TwoCowsThenNothing", CodeSet::distinctDigits, {Code(123), Code(4567)}, Code(8901)},
    {"NothingThenTwoBulls", CodeSet::distinctDigits, {Code(123), Code(4567)}, Code(8945)},
    {"RepeatedDigitsOneBullThenNothing", CodeSet::anyDigits, {Code(123), Code(4567)}, Code(1899)},
    {"RepeatedDigitsTwoBullsThenNothing", CodeSet::anyDigits, {Code(123), Code(4567)}, Code(189)},
    {"RepeatedDigitsOneBullTwoCows", CodeSet::anyDigits, {Code(11), Code(2345)}, Code(324)},
    {"RepeatedDigitsAfterThree", CodeSet::anyDigits, {Code(123), Code(4567), Code(1188)}, Code(8091)},
};

class LargerDepthSets : public ::testing::TestWithParam<SetInPlay> {};

TEST_P(LargerDepthSets, BreakWithinAsManyWithoutSymmetriesOrRememberedSets)
{
    const int least = leastWithin(GetParam(), true, true);
    EXPECT_GE(codesInPlay(GetParam().set, GetParam().guesses, GetParam().secret).size(), 24u);
    // Two guesses break at most 14 codes, so sets of 24 or more need at least three.
    EXPECT_GE(least, 3);
    EXPECT_EQ(leastWithin(GetParam(), false, true), least);
    EXPECT_EQ(leastWithin(GetParam(), true, false), least);
}

// The guess that the search names keeps every part within one guess fewer, by a fresh search.
TEST_P(LargerDepthSets, NameAGuessThatKeepsWithin)
{
    const SetInPlay& each = GetParam();
    const std::vector<Code> codes = codesInPlay(each.set, each.guesses, each.secret);
    const GuessKinds kinds(each.set, each.guesses);
    const int least = leastWithin(each, true, true);
    DepthVerdicts verdicts;
    DepthLimitedSearch search(verdicts);
    // One guess fewer must yield nothing, which shows that the limit is tight before the guess for
    // it is checked.
    EXPECT_FALSE(search.guessWithin(codes, kinds, least - 1));
    const std::optional<Code> guess = search.guessWithin(codes, kinds, least);
    ASSERT_TRUE(guess);
    DepthVerdicts fresh;
    // Neither verdicts nor symmetries are used here, so the check doesn't lean on what produced
    // the guess.
    DepthLimitedSearch check(fresh, false);
    const GuessKinds everyGuess(each.set, each.guesses, false);
    for (const std::vector<Code>& part : partition(*guess, codes))
        EXPECT_TRUE(check.breaksWithin(part, everyGuess.after(*guess), least - 1)) << part.size() << " codes";
}

INSTANTIATE_TEST_SUITE_P(, LargerDepthSets, ::testing::ValuesIn(largerSets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MostCodesWithin, GrowByThirteenPartsAndTheGuessItself)
{
    // Each figure is 1 + 13 times the one before: 1 + 13 * 14 = 183, then 1 + 13 * 183 = 2380.
    const std::pair<int, long> expected[] = {{0, 0}, {1, 1}, {2, 14}, {3, 183}, {4, 2380}};
    for (const auto& [guesses, most] : expected)
        EXPECT_EQ(mostCodesWithin(guesses), most) << guesses << " guesses";
}

// The most guesses that the tree takes against the codes in play from there on.
int treeWorst(const DecisionTree& tree, std::span<const Code> inPlay)
{
    // Up to two codes need no guess from the tree: trying them in turn takes as many guesses as
    // there are codes.
    if (inPlay.size() < 3)
        return int(inPlay.size());
    const auto parts = partition(*tree.guessFor(inPlay), inPlay);
    int worst = 1;
    for (int response = 0; response < winningResponse; ++response)
        worst = std::max(worst, 1 + treeWorst(tree, parts[std::size_t(response)]));
    return worst;
}

// No set can need more guesses than a shipped tree takes from it: the search must find as few.
void expectEverySetWithinTheTree(const DecisionTree& tree, std::span<const Code> inPlay, const GuessKinds& kinds,
                                 DepthLimitedSearch& search)
{
    if (inPlay.size() < 3)
        return;
    EXPECT_TRUE(search.breaksWithin(inPlay, kinds, treeWorst(tree, inPlay))) << inPlay.size() << " codes";
    const Code guess = *tree.guessFor(inPlay);
    // The kinds must follow the guess just played, so that they match the history behind the
    // parts.
    const GuessKinds kindsAfter = kinds.after(guess);
    for (const std::vector<Code>& part : partition(guess, inPlay))
        expectEverySetWithinTheTree(tree, part, kindsAfter, search);
}

TEST(ShippedMinimaxTrees, NeedNoMoreGuessesFromAnySetThanTheSearchFinds)
{
    for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits}) {
        // One store of verdicts serves the whole walk down a tree; each code set gets its own.
        DepthVerdicts verdicts;
        DepthLimitedSearch search(verdicts);
        expectEverySetWithinTheTree(decisionTree(StrategyKind::minimax, set), codesOf(set), GuessKinds(set, {}),
                                    search);
    }
}

// Quaddig within seven guesses: the tree that the proof writes reads back and keeps within them.
TEST(BreaksWithin, WritesATreeThatKeepsWithinTheGuesses)
{
    DepthVerdicts verdicts;
    const DepthProofOutcome outcome = proveBreaksWithin({CodeSet::distinctDigits, 7, 2, nullptr}, verdicts);
    ASSERT_TRUE(outcome.firstGuess);
    // With distinct digits, renaming digits turns any first guess into any other, so a single one
    // settles the question.
    EXPECT_EQ(outcome.firstGuessesTried.size(), 1u);
    // Takes the verdicts that the proof has just filled, so the proof has to run first.
    const std::string text = treeWithinText(CodeSet::distinctDigits, *outcome.firstGuess, 7, verdicts);
    const std::vector<int> guesses = DecisionTree::fromText(text, CodeSet::distinctDigits).guessesPerSecret();
    // 10 * 9 * 8 * 7 secrets, one count for each.
    ASSERT_EQ(guesses.size(), 5040u);
    // Equality also demands that some secret really takes seven guesses.
    EXPECT_EQ(*std::max_element(guesses.begin(), guesses.end()), 7);
}

} // namespace
} // namespace quaddig
