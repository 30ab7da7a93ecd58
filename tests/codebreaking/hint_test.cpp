#include "codebreaking/hint.h"

#include "codebreaking/code_breaking_game.h"
#include "codebreaking/perfect_play.h"
#include "plain_play.h"
#include "strategy/counting_bound.h"
#include "strategy/partition.h"
#include "strategy/strategies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {
namespace {

using testing::GameWithCode;
using testing::plainCodeSet;
using testing::plainScore;
using testing::ScriptedRandom;
using testing::scriptCode;

// Takes the hint at every turn until the code is found; the hints taken, in turn.
std::vector<Hint> followHints(CodeBreakingGame& game)
{
    std::vector<Hint> hints;
    while (!game.found() && game.guessCount() < 20) {
        game.takeHint();
        hints.push_back(*game.hint());
        game.guess(hints.back().guess.text().utf8());
    }
    return hints;
}

// A position that taking the hints passes through: its hint's figure, and the codes met there
// with the guesses that each still took.
struct PassedPosition {
    std::optional<double> averageGuesses;
    int codesThatFit = 0;
    int codesMet = 0;
    long guessesStillTaken = 0;
};

struct EveryCode {
    const char* name;
    CodeSet set;
    long guesses;
    int worst;
};

// A failed case names itself.
void PrintTo(const EveryCode& each, std::ostream* out)
{
    *out << each.name;
}

class EveryCodeFollowingHints : public ::testing::TestWithParam<EveryCode> {};

// Taking the hint at every turn plays the "Fewest guesses on average" tree: every code is found in
// the tree's guesses, every code that fits a position passes through it, and the figure of each
// hint is the average of what its codes still took.
TEST_P(EveryCodeFollowingHints, FindsEveryCodeInTheTreesGuesses)
{
    const EveryCode& expected = GetParam();
    ScriptedRandom random;
    CodeBreakingGame game(expected.set, random);
    // By the scores so far.
    std::map<std::vector<int>, PassedPosition> passed;
    long guesses = 0;
    int worst = 0;
    for (Code code : codesOf(expected.set)) {
        scriptCode(random, code);
        game.newCode();
        std::vector<int> scoresSoFar;
        std::vector<PassedPosition*> passedHere;
        while (!game.found() && game.guessCount() < 20) {
            PassedPosition& position = passed[scoresSoFar];
            position.codesThatFit = int(game.codesThatFit().size());
            game.takeHint();
            ASSERT_EQ(game.hint()->source, HintSource::tree) << code;
            position.averageGuesses = game.hint()->averageGuesses;
            passedHere.push_back(&position);
            game.guess(game.hint()->guess.text().utf8());
            scoresSoFar.push_back(responseIndex(game.guesses().back().score));
        }
        ASSERT_TRUE(game.found()) << code;
        for (int turn = 0; turn < game.guessCount(); ++turn) {
            ++passedHere[std::size_t(turn)]->codesMet;
            passedHere[std::size_t(turn)]->guessesStillTaken += game.guessCount() - turn;
        }
        guesses += game.guessCount();
        worst = std::max(worst, game.guessCount());
    }
    EXPECT_EQ(guesses, expected.guesses);
    EXPECT_EQ(worst, expected.worst);
    for (const auto& [scores, position] : passed) {
        ASSERT_EQ(position.codesMet, position.codesThatFit) << scores.size() << " scores in";
        ASSERT_TRUE(position.averageGuesses);
        ASSERT_DOUBLE_EQ(*position.averageGuesses, double(position.guessesStillTaken) / position.codesMet)
            << scores.size() << " scores in";
    }
}

const EveryCode everyCode[] = {
    {"Quaddig", CodeSet::distinctDigits, 26274, 7},
    {"Quaddig2", CodeSet::anyDigits, 55632, 8},
};

INSTANTIATE_TEST_SUITE_P(, EveryCodeFollowingHints, ::testing::ValuesIn(everyCode),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hint, OpensWithTheTreesFirstGuessAndItsAverage)
{
    const auto quaddig = hintFor(CodeSet::distinctDigits, codesOf(CodeSet::distinctDigits));
    EXPECT_EQ(quaddig, (Hint{Code(123), HintSource::tree, 26274 / 5040.0, false, true}));
    const auto quaddig2 = hintFor(CodeSet::anyDigits, codesOf(CodeSet::anyDigits));
    EXPECT_EQ(quaddig2, (Hint{Code(123), HintSource::tree, 55632 / 10000.0}));
    EXPECT_EQ(hintFor(CodeSet::anyDigits, {}), std::nullopt);
}

// Off the tree: the guess with the fewest codes expected to fit after it (the smallest sum of
// squared parts), a code that fits first on a tie, then the lowest, every code of the game weighed.
Code plainOneStepGuess(CodeSet set, std::span<const Code> codesThatFit)
{
    std::tuple<long, bool, int> best{std::numeric_limits<long>::max(), true, 0};
    for (Code guess : plainCodeSet(set)) {
        std::map<std::pair<int, int>, long> parts;
        for (Code code : codesThatFit) {
            const Score score = plainScore(guess, code);
            if (score.bulls < 4)
                ++parts[{score.bulls, score.cows}];
        }
        long squares = 0;
        for (const auto& [score, size] : parts)
            squares += size * size;
        const bool fits = std::ranges::find(codesThatFit, guess) != codesThatFit.end();
        best = std::min(best, std::tuple{squares, !fits, guess.number()});
    }
    return Code(std::get<2>(best));
}

struct OffTheTree {
    const char* name;
    CodeSet set;
    Code code;
    std::vector<Code> guesses;
};

void PrintTo(const OffTheTree& each, std::ostream* out)
{
    *out << each.name;
}

class OffTheTreeHints : public ::testing::TestWithParam<OffTheTree> {};

// Each code that fits is played to the end with the hints, through the game: the figure is the
// average of the guesses they take from here.
TEST_P(OffTheTreeHints, GiveTheOneStepGuessAndTheGuessesThatTakingHintsTakes)
{
    const OffTheTree& position = GetParam();
    GameWithCode played(position.set, position.code, position.guesses);
    played.game().takeHint();
    const Hint hint = *played.game().hint();
    const std::vector<Code> fitting = played.game().codesThatFit();
    EXPECT_EQ(hint.source, HintSource::oneStep);
    EXPECT_EQ(hint.guess, plainOneStepGuess(position.set, fitting));
    long guessesFromHere = 0;
    for (Code code : fitting) {
        GameWithCode withCode(position.set, code, position.guesses);
        const std::vector<Hint> hints = followHints(withCode.game());
        ASSERT_TRUE(withCode.game().found()) << code;
        ASSERT_EQ(hints.front(), hint) << code;
        guessesFromHere += long(hints.size());
    }
    ASSERT_TRUE(hint.averageGuesses);
    EXPECT_DOUBLE_EQ(*hint.averageGuesses, double(guessesFromHere) / double(fitting.size()));
}

// Up to a few dozen codes that fit each: every one of them is played out.
const OffTheTree offTheTree[] = {
    {"QuaddigOwnGuesses", CodeSet::distinctDigits, Code(5071), {Code(9876), Code(1234), Code(567)}},
    {"QuaddigOwnGuessesAfterTheTreesFirst", CodeSet::distinctDigits, Code(2156), {Code(123), Code(5678), Code(9051)}},
    {"Quaddig2OwnGuesses", CodeSet::anyDigits, Code(3303), {Code(1234), Code(5678), Code(3000)}},
    {"Quaddig2RepeatedDigitsGuessed", CodeSet::anyDigits, Code(4412), {Code(1234), Code(4455)}},
};

INSTANTIATE_TEST_SUITE_P(, OffTheTreeHints, ::testing::ValuesIn(offTheTree),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the codes that fit are too many to play out quickly, the hint comes without its figure.
TEST(Hint, LeavesTheFigureOutWhereThePlayOutWouldTakeLong)
{
    struct Answered {
        Code guess;
        Score score;
    };
    struct Crowded {
        CodeSet set;
        std::vector<Answered> answers;
    };
    const Crowded crowded[] = {
        {CodeSet::distinctDigits, {{Code(1234), {0, 1}}, {Code(5678), {0, 2}}}},
        {CodeSet::anyDigits, {{Code(0), {0, 0}}}},
    };
    for (const Crowded& each : crowded) {
        std::vector<Code> fitting(codesOf(each.set).begin(), codesOf(each.set).end());
        for (const Answered& answer : each.answers)
            fitting = partition(answer.guess, fitting)[std::size_t(responseIndex(answer.score))];
        ASSERT_GT(long(fitting.size()) * codeSetSize(each.set), hintPlayOutLimit);
        const std::optional<Hint> hint = hintFor(each.set, fitting);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->source, HintSource::oneStep);
        // Too many for a quick play-out: the fewest guesses that any play after the hint can need,
        // each part at its counting bound.
        long fewest = long(fitting.size());
        const auto parts = partition(hint->guess, fitting);
        for (int response = 0; response < winningResponse; ++response)
            fewest += countingBoundOf(long(parts[std::size_t(response)].size()));
        ASSERT_TRUE(hint->averageGuesses);
        EXPECT_TRUE(hint->averageIsLowerBound);
        EXPECT_DOUBLE_EQ(*hint->averageGuesses, double(fewest) / double(fitting.size()));
        EXPECT_EQ(hint->guess, oneStepGuess(StrategyKind::mean, guessesToWeigh(each.set, fitting), fitting));
    }
}

// After any first guess of four different digits in Quaddig the codes that fit are those after
// the tree's 0123, renamed: the hint is the tree's guess renamed, which needs the fewest guesses
// that perfect play needs there, and its figure is the tree's, with the guesses asked or without.
TEST(Hint, FollowsTheTreeWhereTheCodesThatFitAreARenamingOfItsOwn)
{
    struct FirstAnswer {
        Code guess;
        Score score;
        long fewestFromHere; // docs/optimal-play.md, the second guess on
    };
    const FirstAnswer firstAnswers[] = {
        {Code(1234), {0, 1}, 6495},
        {Code(9876), {1, 1}, 2992},
        {Code(5071), {2, 2}, 15},
    };
    for (const FirstAnswer& first : firstAnswers) {
        const std::vector<Code> fitting =
            partition(first.guess, codesOf(CodeSet::distinctDigits))[std::size_t(responseIndex(first.score))];
        const std::vector<Code> asked{first.guess};
        for (const std::span<const Code> guessesAsked : {std::span<const Code>(asked), std::span<const Code>()}) {
            const std::optional<Hint> hint = hintFor(CodeSet::distinctDigits, fitting, guessesAsked);
            ASSERT_TRUE(hint) << first.guess;
            EXPECT_EQ(hint->source, HintSource::tree) << first.guess;
            EXPECT_EQ(hint->averageGuesses, double(first.fewestFromHere) / double(fitting.size())) << first.guess;
            PerfectPlay perfectPlay(CodeSet::distinctDigits);
            EXPECT_EQ(perfectPlay.guessesWith(hint->guess, fitting, asked),
                      (PlayFigure{first.fewestFromHere, FigureSource::exact}))
                << first.guess << " then " << hint->guess;
        }
    }
}

// Quaddig2's tree is proved optimal in twelve of the thirteen parts after 0123 (docs/optimal-play.md),
// so a hint there says that its average is the fewest; in 0:1, where the bound falls short of the
// tree, it does not. The proved parts are renamed too (1234 for 0123), to reach them by their key.
TEST(Hint, SaysProvedWhereQuaddig2sTreeIsProvedOptimal)
{
    struct FirstAnswer {
        Score score;
        bool proved;
    };
    const FirstAnswer firstAnswers[] = {{{1, 1}, true}, {{1, 0}, true}, {{2, 1}, true}, {{0, 2}, true}, {{0, 1}, false}};
    for (const FirstAnswer& first : firstAnswers) {
        for (const Code guess : {Code(123), Code(1234)}) {
            if (!first.proved && guess != Code(123))
                continue;
            const std::vector<Code> fitting =
                partition(guess, codesOf(CodeSet::anyDigits))[std::size_t(responseIndex(first.score))];
            const std::optional<Hint> hint = hintFor(CodeSet::anyDigits, fitting, std::vector{guess});
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->source, HintSource::tree) << guess << ' ' << first.score;
            EXPECT_EQ(hint->averageIsProved, first.proved) << guess << ' ' << first.score;
        }
    }
}

} // namespace
} // namespace quaddig
