#include "strategy/decision_tree.h"
#include "strategy/strategies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace quaddig {
namespace {

// What each shipped tree takes against every secret: the guesses in all and at worst. The README
// gives the same figures.
struct ShippedTree {
    const char* name;
    StrategyKind kind;
    CodeSet set;
    long guesses;
    int worst;
};

class ShippedTrees : public ::testing::TestWithParam<ShippedTree> {};

TEST_P(ShippedTrees, BreakEverySecretWithinTheStatedGuesses)
{
    const DecisionTree& tree = decisionTree(GetParam().kind, GetParam().set);
    const std::vector<int> guesses = tree.guessesPerSecret();
    ASSERT_EQ(guesses.size(), std::size_t(codeSetSize(GetParam().set)));
    long total = 0;
    for (int count : guesses) {
        ASSERT_GE(count, 1);
        total += count;
    }
    EXPECT_EQ(total, GetParam().guesses);
    EXPECT_EQ(*std::max_element(guesses.begin(), guesses.end()), GetParam().worst);
    EXPECT_EQ(tree.moveFor(codesOf(GetParam().set))->guessesInAll, GetParam().guesses);
}

// What the tree takes from each set it stores is its guess, once for every code, and then what it
// takes from each part that does not win; a part of one or two codes takes one or three guesses.
TEST_P(ShippedTrees, CountTheGuessesFromEverySetTheyStore)
{
    const DecisionTree& tree = decisionTree(GetParam().kind, GetParam().set);
    tree.forEachNode([&](Code guess, std::span<const Code> inPlay) {
        const auto parts = partition(guess, inPlay);
        long fromParts = 0;
        for (int response = 0; response < winningResponse; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            if (part.size() < 3)
                fromParts += part.empty() ? 0 : long(part.size()) == 1 ? 1 : 3;
            else
                fromParts += tree.moveFor(part)->guessesInAll;
        }
        const auto move = tree.moveFor(inPlay);
        ASSERT_TRUE(move);
        ASSERT_EQ(move->guess, guess);
        ASSERT_EQ(move->guessesInAll, long(inPlay.size()) + fromParts) << inPlay.size() << " codes in play";
    });
}

// Every set of codes in play that the tree stores leads back to its own guess, and the guess
// keeps to the program's codes.
TEST_P(ShippedTrees, FindTheirGuessFromTheCodesInPlay)
{
    const DecisionTree& tree = decisionTree(GetParam().kind, GetParam().set);
    const auto codes = codesOf(GetParam().set);
    int nodes = 0;
    tree.forEachNode([&](Code guess, std::span<const Code> inPlay) {
        ++nodes;
        ASSERT_EQ(tree.guessFor(inPlay), guess);
        ASSERT_TRUE(std::find(codes.begin(), codes.end(), guess) != codes.end()) << guess;
    });
    EXPECT_GT(nodes, 100);
}

const ShippedTree shippedTrees[] = {
    {"QuaddigMean", StrategyKind::mean, CodeSet::distinctDigits, 26274, 7},
    {"QuaddigMinimax", StrategyKind::minimax, CodeSet::distinctDigits, 27139, 7},
    {"Quaddig2Mean", StrategyKind::mean, CodeSet::anyDigits, 55632, 8},
    {"Quaddig2Minimax", StrategyKind::minimax, CodeSet::anyDigits, 58103, 7},
};

INSTANTIATE_TEST_SUITE_P(, ShippedTrees, ::testing::ValuesIn(shippedTrees),
                         [](const auto& info) { return std::string(info.param.name); });

// The minimax trees are their rule worked out again: at every set they store, the guess with the
// smallest largest part, a code in play on a tie, then the lowest code.
TEST(MinimaxTrees, TakeAtEverySetTheGuessWithTheSmallestLargestPart)
{
    for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits}) {
        decisionTree(StrategyKind::minimax, set).forEachNode([set](Code guess, std::span<const Code> inPlay) {
            ASSERT_EQ(oneStepGuess(StrategyKind::minimax, codesOf(set), inPlay), guess) << inPlay.size() << " codes in play";
        });
    }
}

// A broken text is refused, naming the line.
TEST(DecisionTreeText, RefusesABrokenTreeNamingTheLine)
{
    struct Broken {
        const char* text;
        const char* message;
    };
    const Broken broken[] = {
        {"# comment\n0123\n 4567\n  x\n", "line 4: not an indented four-digit guess"},
        {"0123\n  4567\n", "line 2: indented 2, expected 1"},
        {"0113\n", "line 1: the guess 0113 is not a code of this game"},
        {"0123\n 0123\n", "line 2: the guess 0123 does not split the codes in play"},
        {"0123\n", "the tree ends before the part of 360 codes at depth 1"},
    };
    for (const Broken& each : broken) {
        try {
            DecisionTree::fromText(each.text, CodeSet::distinctDigits);
            ADD_FAILURE() << each.text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), each.message);
        }
    }
}

TEST(DecisionTreeLookup, GuessesTheLowerOfTwoCodesAndNothingForASetItNeverLeaves)
{
    const DecisionTree& tree = decisionTree(StrategyKind::mean, CodeSet::distinctDigits);
    const Code two[] = {Code(5678), Code(1234)};
    EXPECT_EQ(tree.guessFor(two), Code(1234));
    EXPECT_EQ(tree.guessFor({}), std::nullopt);
    EXPECT_EQ(tree.moveFor(two)->guessesInAll, 3);
    EXPECT_EQ(tree.moveFor(std::span(two).first(1))->guessesInAll, 1);
    // Codes that give the first guess different responses are never in play together.
    const Code mixed[] = {Code(123), Code(4567), Code(8901)};
    EXPECT_EQ(tree.guessFor(mixed), std::nullopt);
}

} // namespace
} // namespace quaddig
