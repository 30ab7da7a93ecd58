#include "codebreaking/game_review.h"

#include "codebreaking/perfect_play.h"
#include "plain_play.h"
#include "strategy/partition.h"
#include "strategy/strategies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quaddig {
namespace {

using testing::GameWithCode;
using testing::plainCodeSet;
using testing::plainCodesThatFit;
using testing::plainScoredGuesses;
using testing::plainScore;
using testing::Position;

// Perfect play over the codes in play and the sets they split into, worked out by trying every
// guess of the game at every set, with no bound, no symmetry and no tree: each code counts the
// guesses up to and including its own. Of the guesses that split a set alike, one is tried.
class PlainPerfectPlay {
public:
    // A dozen codes in play at most: every set they split into is searched.
    PlainPerfectPlay(CodeSet set, std::vector<Code> inPlay) : inPlay_(std::move(inPlay))
    {
        for (Code guess : plainCodeSet(set)) {
            std::vector<int> responses;
            for (Code code : inPlay_) {
                const Score score = plainScore(guess, code);
                responses.push_back(score.bulls * 5 + score.cows);
            }
            guesses_.push_back({guess, responses});
        }
    }

    long fewestGuesses() { return fewest(everyCode()); }
    long guessesWith(Code guess) { return with(guessNamed(guess), everyCode()); }

    // A guess that needs the fewest guesses in all.
    Code bestGuess()
    {
        const long best = fewestGuesses();
        for (const Guess& guess : guesses_)
            if (with(guess, everyCode()) == best)
                return guess.code;
        return {};
    }

private:
    // One bit for each code in play.
    using Codes = unsigned;
    // By bulls * 5 + cows: four bulls are 20.
    using Parts = std::array<Codes, 21>;
    static constexpr int winning = 20;

    struct Guess {
        Code code;
        std::vector<int> responses;
    };

    Codes everyCode() const { return (1u << inPlay_.size()) - 1; }

    const Guess& guessNamed(Code code) const
    {
        return *std::ranges::find(guesses_, code, &Guess::code);
    }

    static Parts partsOf(const Guess& guess, Codes codes)
    {
        Parts parts{};
        for (std::size_t index = 0; index < guess.responses.size(); ++index)
            if (codes & (1u << index))
                parts[std::size_t(guess.responses[index])] |= 1u << index;
        return parts;
    }

    long with(const Guess& guess, Codes codes)
    {
        const Parts parts = partsOf(guess, codes);
        long guesses = std::popcount(codes);
        for (int response = 0; response < winning; ++response)
            guesses += fewest(parts[std::size_t(response)]);
        return guesses;
    }

    long fewest(Codes codes)
    {
        if (codes == 0)
            return 0;
        if (const auto known = solved_.find(codes); known != solved_.end())
            return known->second;
        long best = -1;
        std::set<Parts> splitsTried;
        for (const Guess& guess : guesses_) {
            const Parts parts = partsOf(guess, codes);
            const bool splits = std::ranges::find(parts.begin(), parts.begin() + winning, codes) == parts.begin() + winning;
            if (!splits || !splitsTried.insert(parts).second)
                continue;
            const long guesses = with(guess, codes);
            best = best < 0 ? guesses : std::min(best, guesses);
        }
        return solved_[codes] = best;
    }

    std::vector<Code> inPlay_;
    std::vector<Guess> guesses_;
    std::map<Codes, long> solved_;
};

// The last row of the review of a game of `set` against `code` with `guesses` played.
GuessReview lastRow(CodeSet set, Code code, const std::vector<Code>& guesses)
{
    GameReview review(set);
    review.follow(plainScoredGuesses(set, code, guesses));
    return review.rows().back();
}

// Few enough codes fit for the plain search to try every tree.
const Position smallPositions[] = {
    // 9 codes fit: every digit known, none in place.
    {"QuaddigFourCowsAtOnce", CodeSet::distinctDigits, Code(5071), {Code(157)}},
    // 9 codes fit after three answers.
    {"QuaddigAfterThreeAnswers", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5678), Code(2079)}},
    // 6 codes fit after three answers.
    {"QuaddigSixCodesLeft", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5678), Code(7159)}},
    // 3 codes fit after three answers.
    {"QuaddigCloseToTheEnd", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(4701), Code(5017)}},
    // 4 codes fit after three answers, with repeated digits.
    {"Quaddig2AfterThreeAnswers", CodeSet::anyDigits, Code(3303), {Code(123), Code(1145), Code(3333)}},
};

class SmallPositions : public ::testing::TestWithParam<Position> {
protected:
    void SetUp() override { ASSERT_LE(inPlay.size(), 12u); }

    const std::vector<Code> inPlay = plainCodesThatFit(GetParam().set, GetParam().code, GetParam().guesses);
    PlainPerfectPlay plain{GetParam().set, inPlay};
    // One review for every guess weighed: it keeps the rows of the guesses before.
    GameReview review{GetParam().set};

    GuessReview reviewOf(Code guess)
    {
        std::vector<Code> guesses = GetParam().guesses;
        guesses.push_back(guess);
        review.follow(plainScoredGuesses(GetParam().set, GetParam().code, guesses));
        return review.rows().back();
    }

    // The row's figures against the plain search's.
    void expectFigures(const GuessReview& row, Code guess)
    {
        const double codes = double(inPlay.size());
        const long fewest = plain.fewestGuesses();
        const long with = plain.guessesWith(guess);
        EXPECT_EQ(row.source, FigureSource::exact) << guess;
        EXPECT_EQ(row.codesBefore, int(inPlay.size())) << guess;
        EXPECT_DOUBLE_EQ(row.guessesAfter, (with - codes) / codes) << guess;
        EXPECT_DOUBLE_EQ(row.bestGuessesAfter, (fewest - codes) / codes) << guess;
        EXPECT_DOUBLE_EQ(row.cost, (with - fewest) / codes) << guess;
    }
};

TEST_P(SmallPositions, ABestGuessCostsNothing)
{
    const Code best = plain.bestGuess();
    const GuessReview row = reviewOf(best);
    expectFigures(row, best);
    EXPECT_EQ(row.cost, 0.0) << best;
    EXPECT_EQ(twoDecimals(row.cost), "0.00");
}

// Every code that fits, each a guess in its own review: those that the plain search finds worse
// than the best cost what it finds, and the others nothing.
TEST_P(SmallPositions, EveryCodeThatFitsCostsWhatPerfectPlayLosesAfterIt)
{
    const long fewest = plain.fewestGuesses();
    int poorGuesses = 0;
    for (Code guess : inPlay) {
        const GuessReview row = reviewOf(guess);
        expectFigures(row, guess);
        const bool poor = plain.guessesWith(guess) > fewest;
        EXPECT_EQ(row.cost > 0, poor) << guess;
        poorGuesses += poor ? 1 : 0;
    }
    if (inPlay.size() > 3) {
        EXPECT_GT(poorGuesses, 0);
    }
}

// The guess before, asked again, tells nothing: it costs one guess, exactly.
TEST_P(SmallPositions, AGuessAskedAgainCostsOneGuess)
{
    const Code again = GetParam().guesses.back();
    const GuessReview row = reviewOf(again);
    expectFigures(row, again);
    EXPECT_EQ(row.codesAfter, row.codesBefore);
    EXPECT_EQ(row.bits, 0.0);
    EXPECT_DOUBLE_EQ(row.cost, 1.0);
}

INSTANTIATE_TEST_SUITE_P(, SmallPositions, ::testing::ValuesIn(smallPositions),
                         [](const auto& info) { return std::string(info.param.name); });

const Position reviewedGames[] = {
    {"QuaddigFoundInFour", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(4701), Code(5017), Code(5071)}},
    {"QuaddigFourCowsFirst", CodeSet::distinctDigits, Code(5071), {Code(157), Code(1570), Code(5071)}},
    {"QuaddigFoundAtOnce", CodeSet::distinctDigits, Code(123), {Code(123)}},
    {"Quaddig2WithARepeat", CodeSet::anyDigits, Code(3303), {Code(123), Code(1145), Code(3333), Code(3333), Code(3303)}},
};

class ReviewedGames : public ::testing::TestWithParam<Position> {};

// Each row counts the codes that fit before and after its guess, and the bits that its answer
// told are the logarithm of their ratio.
TEST_P(ReviewedGames, CountTheCodesAndTheBitsOfEveryAnswer)
{
    const Position& game = GetParam();
    GameReview review(game.set);
    review.follow(plainScoredGuesses(game.set, game.code, game.guesses));
    ASSERT_EQ(review.rows().size(), game.guesses.size());
    for (std::size_t index = 0; index < game.guesses.size(); ++index) {
        const GuessReview& row = review.rows()[index];
        const std::span<const Code> guesses(game.guesses);
        const auto before = double(plainCodesThatFit(game.set, game.code, guesses.first(index)).size());
        const auto after = double(plainCodesThatFit(game.set, game.code, guesses.first(index + 1)).size());
        EXPECT_EQ(row.guess, game.guesses[index]);
        EXPECT_EQ(row.score, plainScore(game.guesses[index], game.code));
        EXPECT_EQ(row.codesBefore, int(before)) << "guess " << index + 1;
        EXPECT_EQ(row.codesAfter, int(after)) << "guess " << index + 1;
        EXPECT_DOUBLE_EQ(row.bits, std::log2(before / after)) << "guess " << index + 1;
        EXPECT_GE(row.cost, 0) << "guess " << index + 1;
        EXPECT_NEAR(row.cost, row.guessesAfter - row.bestGuessesAfter, 1e-12) << "guess " << index + 1;
    }
}

// A review followed guess by guess, as a window does during the game, ends as one made at the end.
TEST_P(ReviewedGames, FollowGuessByGuessAsAtTheEnd)
{
    const Position& game = GetParam();
    const std::vector<ScoredGuess> guesses = plainScoredGuesses(game.set, game.code, game.guesses);
    GameReview live(game.set);
    for (std::size_t count = 0; count <= guesses.size(); ++count)
        live.follow(std::span(guesses).first(count));
    GameReview atTheEnd(game.set);
    atTheEnd.follow(guesses);
    ASSERT_EQ(live.rows().size(), atTheEnd.rows().size());
    for (std::size_t index = 0; index < guesses.size(); ++index) {
        EXPECT_EQ(live.rows()[index].guess, atTheEnd.rows()[index].guess);
        EXPECT_EQ(live.rows()[index].cost, atTheEnd.rows()[index].cost) << "guess " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReviewedGames, ::testing::ValuesIn(reviewedGames),
                         [](const auto& info) { return std::string(info.param.name); });

struct FirstGuess {
    CodeSet set;
    Code guess;
    FigureSource source;
    long treeGuessesInAll;
};

// Every first guess of four different digits is the tree's first guess with the digits renamed, so
// its figures are the tree's: proved in Quaddig, the mean strategy's in Quaddig2.
TEST(GameReview, TakesAFirstGuessOfFourDifferentDigitsFromTheTree)
{
    const FirstGuess firstGuesses[] = {
        {CodeSet::distinctDigits, Code(123), FigureSource::exact, 26274},
        {CodeSet::distinctDigits, Code(9847), FigureSource::exact, 26274},
        {CodeSet::anyDigits, Code(123), FigureSource::strategyEstimate, 55632},
        {CodeSet::anyDigits, Code(5172), FigureSource::strategyEstimate, 55632},
    };
    for (const FirstGuess& first : firstGuesses) {
        const GuessReview row = lastRow(first.set, Code(4), {first.guess});
        const double codes = codeSetSize(first.set);
        EXPECT_EQ(row.source, first.source) << first.guess;
        EXPECT_EQ(row.cost, 0.0) << first.guess;
        EXPECT_DOUBLE_EQ(row.bestGuessesAfter, (first.treeGuessesInAll - codes) / codes) << first.guess;
    }
}

// Quaddig2's tree is proved optimal in the parts after 0123 whose bounds meet it, and no further: the
// parts' figures add up to the tree's, and a review follows the proved ones as proved.
TEST(GameReview, TakesQuaddig2sProvedPartsAsProved)
{
    const auto parts = partition(Code(123), codesOf(CodeSet::anyDigits));
    const std::vector<ProvedTreePart> provedOnes = provedTreeParts(CodeSet::anyDigits);
    long treeGuessesInAll = codeSetSize(CodeSet::anyDigits);
    int provedParts = 0;
    for (int response = 0; response < winningResponse; ++response) {
        const std::vector<Code>& part = parts[std::size_t(response)];
        if (part.size() < 3) {
            treeGuessesInAll += long(part.size()) * 2 - (part.empty() ? 0 : 1);
            continue;
        }
        const std::optional<PlayFigure> figure = meanTreeFigure(CodeSet::anyDigits, part);
        ASSERT_TRUE(figure) << response;
        treeGuessesInAll += figure->guessesInAll;
        const auto proved = std::ranges::find_if(provedOnes, [&](const ProvedTreePart& p) {
            return responseIndex(Score{p.answer.bulls, p.answer.cows}) == response;
        });
        const bool isProved = proved != provedOnes.end();
        EXPECT_EQ(figure->source, isProved ? FigureSource::exact : FigureSource::strategyEstimate) << response;
        if (isProved) {
            EXPECT_EQ(figure->guessesInAll, proved->guessesInAll) << response;
            ++provedParts;
        }
    }
    EXPECT_EQ(provedParts, 12);
    EXPECT_EQ(treeGuessesInAll, 55632);

    // 0123 answered 1:1 by 0451, then the tree's own next guess there: both figures proved.
    const std::vector<Code> fitting = partition(Code(123), codesOf(CodeSet::anyDigits))[std::size_t(responseIndex({1, 1}))];
    const Code treeGuess = *decisionTree(StrategyKind::mean, CodeSet::anyDigits).guessFor(fitting);
    const GuessReview row = lastRow(CodeSet::anyDigits, Code(451), {Code(123), treeGuess});
    EXPECT_EQ(row.source, FigureSource::exact);
    EXPECT_EQ(row.cost, 0.0);
}

// Where the codes are too many to search and the tree does not hold the guess's parts, the cost is
// the strategy's, and said to be.
// The hint's line beside the player's: after 0123, the codes that fit are 5040's parts by the
// fourteen answers (docs/optimal-play.md), each as likely as its size.
TEST(GameReview, SetsTheCodesThatTheHintsGuessLeavesBesideThePlayers)
{
    const double parts[] = {360, 1440, 1260, 264, 9, 480, 720, 216, 8, 180, 72, 6, 24, 1};
    double squares = 0;
    for (double part : parts)
        squares += part * part;
    EXPECT_DOUBLE_EQ(lastRow(CodeSet::distinctDigits, Code(5071), {Code(9876)}).hintCodesAfter, squares / 5040);
    // Once one code fits, the hint's guess is that code, and leaves it alone.
    EXPECT_EQ(lastRow(CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5701), Code(7150), Code(5071)}).hintCodesAfter,
              1.0);
}

TEST(GameReview, SaysWhereTheCostIsTheStrategysEstimate)
{
    const GuessReview row = lastRow(CodeSet::distinctDigits, Code(5071), {Code(1234), Code(9876)});
    EXPECT_EQ(row.codesBefore, 1440);
    EXPECT_EQ(row.source, FigureSource::strategyEstimate);
    EXPECT_DOUBLE_EQ(row.bestGuessesAfter, (6495 - 1440) / 1440.0);
    EXPECT_GT(row.cost, 0);
}

// The closing line sets the game beside perfect play after the same first guess and answer: 1 plus
// the plain search's fewest guesses over the codes that fit that answer, per code.
TEST(GameReview, ClosesWithPerfectPlayFromTheSameFirstGuessAndAnswer)
{
    GameWithCode played(CodeSet::distinctDigits, Code(5071), {Code(157), Code(1570), Code(5071)});
    GameReview review(CodeSet::distinctDigits);
    review.follow(played.game().guesses());
    const std::vector<Code> afterFirst =
        plainCodesThatFit(CodeSet::distinctDigits, Code(5071), std::vector<Code>{Code(157)});
    const double perfect = 1 + double(PlainPerfectPlay(CodeSet::distinctDigits, afterFirst).fewestGuesses()) / 9;
    const std::optional<PerfectPlayComparison> comparison = review.comparison();
    ASSERT_TRUE(comparison);
    EXPECT_EQ(comparison->guessesTaken, 3);
    EXPECT_TRUE(comparison->found);
    EXPECT_DOUBLE_EQ(comparison->perfectPlayAverage, perfect);
    EXPECT_EQ(comparison->source, FigureSource::exact);
    EXPECT_EQ(closingLine(*comparison), "Found in 3 guesses. Perfect play from the same first guess and answer needs "
                                            + twoDecimals(perfect) + " on average (proved).");
}

TEST(GameReview, ClosingLineTellsAGameUnderWayAndAnEstimate)
{
    // 0123 answered 0:1, a part where Quaddig2's tree is not proved optimal.
    GameWithCode played(CodeSet::anyDigits, Code(1456), {Code(123)});
    GameReview review(CodeSet::anyDigits);
    EXPECT_EQ(review.comparison(), std::nullopt);
    review.follow(played.game().guesses());
    const PerfectPlayComparison comparison = *review.comparison();
    EXPECT_FALSE(comparison.found);
    EXPECT_EQ(comparison.source, FigureSource::strategyEstimate);
    EXPECT_EQ(closingLine({1, false, 5.4321, FigureSource::strategyEstimate}),
              "1 guess so far. Perfect play from the same first guess and answer needs 5.43 on average (the mean "
              "strategy's figure, not proved).");
    EXPECT_EQ(closingLine({1, true, 1, FigureSource::exact}),
              "Found in 1 guess. Perfect play from the same first guess and answer needs 1.00 on average (proved).");
}

// A new game, with other guesses, starts the review again.
TEST(GameReview, StartsAgainForANewGame)
{
    GameReview review(CodeSet::distinctDigits);
    GameWithCode first(CodeSet::distinctDigits, Code(5071), {Code(157), Code(1570)});
    review.follow(first.game().guesses());
    GameWithCode second(CodeSet::distinctDigits, Code(5071), {Code(1570)});
    review.follow(second.game().guesses());
    ASSERT_EQ(review.rows().size(), 1u);
    EXPECT_EQ(review.rows().front().guess, Code(1570));
    EXPECT_EQ(review.rows().front().codesBefore, 5040);
}

} // namespace
} // namespace quaddig
