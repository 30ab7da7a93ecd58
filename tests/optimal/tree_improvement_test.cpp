#include "support/codes_in_play.h"

#include "strategy/decision_tree.h"
#include "strategy/tree_texts.h"
#include "exact_search/exact_search.h"
#include "tools/optimal/tree_improvement.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quaddig {
namespace {

long guessesInAll(const DecisionTree& tree)
{
    const std::vector<int> guesses = tree.guessesPerSecret();
    return std::accumulate(guesses.begin(), guesses.end(), 0L);
}

// The minimax tree is not the fewest guesses on average, so there is something to better.
class ImprovedMinimaxTree : public ::testing::Test {
protected:
    static constexpr std::size_t largestSearched = 20;

    static void SetUpTestSuite()
    {
        ImprovementSettings settings;
        settings.set = CodeSet::distinctDigits;
        settings.largestSearched = largestSearched;
        outcome_ = new ImprovementOutcome(improveTree(quaddigMinimaxTree, settings));
    }
    static void TearDownTestSuite()
    {
        delete outcome_;
        outcome_ = nullptr;
    }

    static ImprovementOutcome* outcome_;
};

ImprovementOutcome* ImprovedMinimaxTree::outcome_ = nullptr;

TEST_F(ImprovedMinimaxTree, NeedsTheGuessesItReportsAndFewerThanBefore)
{
    const DecisionTree before = DecisionTree::fromText(quaddigMinimaxTree, CodeSet::distinctDigits);
    const DecisionTree after = DecisionTree::fromText(outcome_->treeText, CodeSet::distinctDigits);
    EXPECT_EQ(outcome_->guessesBefore, guessesInAll(before));
    EXPECT_EQ(outcome_->guessesAfter, guessesInAll(after));
    EXPECT_LT(outcome_->guessesAfter, outcome_->guessesBefore);
    EXPECT_GT(outcome_->setsBettered, 0);
    EXPECT_EQ(outcome_->setsGivenUp, 0);
}

// Every set small enough to be searched is searched with nothing given up, so the subtree of each
// needs the fewest guesses that every guess of the game, weighed without symmetries, can reach.
TEST_F(ImprovedMinimaxTree, NeedsTheFewestGuessesFromEverySmallSet)
{
    const DecisionTree after = DecisionTree::fromText(outcome_->treeText, CodeSet::distinctDigits);
    const GuessKinds everyGuess(CodeSet::distinctDigits, {}, false);
    SolvedSets solved;
    ExactSearch search(solved);
    long smallSets = 0;
    after.forEachNode([&](Code, std::span<const Code> inPlay) {
        if (inPlay.size() > largestSearched)
            return;
        ++smallSets;
        EXPECT_EQ(after.moveFor(inPlay)->guessesInAll, search.fewestGuesses(inPlay, everyGuess, unlimitedGuesses))
            << inPlay.size() << " codes";
    });
    EXPECT_GT(smallSets, 100);
}

// A search allowed fewer sets than it needs gives up at the same set every time; allowed as many
// as it needs, or started again without a limit, it finds the fewest guesses.
TEST(ExactSearchSetBudget, GivesUpShortOfItsSetsAndFindsTheFewestWithThem)
{
    const std::vector<Code> codes = codesInPlay(CodeSet::distinctDigits, {Code(123), Code(4567)}, Code(8901));
    const GuessKinds kinds(CodeSet::distinctDigits, {Code(123), Code(4567)});
    SolvedSets fresh;
    ExactSearch unlimited(fresh);
    const long fewest = unlimited.fewestGuesses(codes, kinds, unlimitedGuesses);
    const long setsNeeded = unlimited.setsSearched();
    ASSERT_GT(setsNeeded, 1);
    for (long allowed : {0L, setsNeeded - 1}) {
        SolvedSets solved;
        ExactSearch search(solved);
        search.stopAfter(allowed);
        EXPECT_THROW(search.fewestGuesses(codes, kinds, unlimitedGuesses), SearchStopped) << allowed;
        EXPECT_EQ(search.setsSearched(), allowed);
        search.stopAfter(std::nullopt);
        EXPECT_EQ(search.fewestGuesses(codes, kinds, unlimitedGuesses), fewest);
    }
    SolvedSets solved;
    ExactSearch search(solved);
    search.stopAfter(setsNeeded);
    EXPECT_EQ(search.fewestGuesses(codes, kinds, unlimitedGuesses), fewest);
}

} // namespace
} // namespace quaddig
