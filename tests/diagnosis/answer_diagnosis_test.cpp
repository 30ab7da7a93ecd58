#include "diagnosis/answer_diagnosis.h"

#include "core/random.h"
#include "core/scoring.h"
#include "repeated_digits/repeated_digit_game.h"
#include "distinct_digits/distinct_digit_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// For the messages of failed checks, where argument-dependent lookup must find it.
std::ostream& operator<<(std::ostream& out, Response response)
{
    return out << response.bulls << ':' << response.cows;
}

namespace {

struct Program {
    const char* name;
    const GameRules& (*rules)();
    CodeSet codeSet;
};

const Program quaddig{"Quaddig", distinctDigitRules, CodeSet::distinctDigits};
const Program quaddig2{"Quaddig2", repeatedDigitRules, CodeSet::anyDigits};

Response responseOf(Score score)
{
    return {score.bulls, score.cows};
}

// The score by marking on the codes' texts, the secret as the probe: the yardstick for the counts.
Response literalScore(Code guess, Code code)
{
    return responseOf(scoreByMarking(code.text(), guess.text()));
}

// Answer `answer` given the response `buttonShift` buttons after its true one, counted round
// the fourteen buttons.
struct WrongAnswer {
    int answer;
    int buttonShift;
};

Response shifted(Response trueResponse, int buttonShift)
{
    const int count = int(responsesInButtonOrder.size());
    return responsesInButtonOrder[std::size_t((buttonIndexOf(trueResponse) + buttonShift) % count)];
}

// Stands for the answer to the guess that is the secret, where the victory belongs.
constexpr int atTheSecret = 0;

Response responseGiven(int answer, bool guessIsSecret, Response trueResponse,
                       const std::vector<WrongAnswer>& wrongAnswers)
{
    for (const WrongAnswer& wrong : wrongAnswers)
        if (wrong.answer == answer || (wrong.answer == atTheSecret && guessIsSecret))
            return shifted(trueResponse, wrong.buttonShift);
    return trueResponse;
}

enum class Secret { known, custom };

// Plays a game of `program` as the window would: the program's guesses, each answered with its
// true score against `secret` (the one the log shows when the secret is known) but for the wrong
// answers, until no code is left in play or an answer says 4:0, which ends the game.
std::vector<GivenAnswer> playedAnswers(const Program& program, Secret secretKind, Code secret,
                                       const std::vector<WrongAnswer>& wrongAnswers)
{
    FixedSeedRandom random(20250101 + std::uint64_t(secret.number()));
    Game game(program.rules(), random);
    if (secretKind == Secret::custom)
        game.toggleCustomMode();
    game.prepareNewGame(secretKind == Secret::custom ? ShortText(U"XXXX") : secret.text());
    game.startNewGame();
    const GameState& state = game.state();
    std::vector<GivenAnswer> answers;
    for (int answer = 1; answer <= 40; ++answer) {
        const Response trueResponse = secretKind == Secret::known ? Response{state.scoreBulls, state.scoreCows}
                                                                  : responseOf(scoreCodes(state.guess, secret));
        const Response given = responseGiven(answer, state.guess == secret, trueResponse, wrongAnswers);
        answers.push_back({state.guess, given});
        if (given == Response{4, 0})
            break;
        game.answer(given);
        if (state.candidateCount == 0)
            break;
    }
    return answers;
}

std::vector<GivenAnswer> fixedAnswers(const std::vector<int>& guesses, Code secret,
                                      const std::vector<WrongAnswer>& wrongAnswers)
{
    std::vector<GivenAnswer> answers;
    for (int guess : guesses) {
        const int answer = int(answers.size()) + 1;
        const Response trueResponse = literalScore(Code(guess), secret);
        answers.push_back({Code(guess), responseGiven(answer, Code(guess) == secret, trueResponse, wrongAnswers)});
    }
    return answers;
}

bool fitsAllBut(std::span<const GivenAnswer> answers, Code code, std::initializer_list<int> skipped)
{
    for (std::size_t index = 0; index < answers.size(); ++index)
        if (std::ranges::find(skipped, int(index) + 1) == skipped.end()
            && literalScore(answers[index].guess, code) != answers[index].response)
            return false;
    return true;
}

// For answer N, the codes that fit every other answer, by their score against guess N.
std::map<std::pair<int, int>, int> scoresFittingAllOthers(std::span<const GivenAnswer> answers, CodeSet codeSet,
                                                         int answer)
{
    std::map<std::pair<int, int>, int> codesByScore;
    for (Code code : codesOf(codeSet))
        if (fitsAllBut(answers, code, {answer})) {
            const Response score = literalScore(answers[std::size_t(answer - 1)].guess, code);
            ++codesByScore[{score.bulls, score.cows}];
        }
    return codesByScore;
}

using PairKey = std::tuple<int, int, int, int, int, int>; // answers, then the responses of each

std::map<PairKey, int> pairChangesByBruteForce(std::span<const GivenAnswer> answers, CodeSet codeSet)
{
    std::map<PairKey, int> codesByPair;
    for (int first = 1; first <= int(answers.size()); ++first)
        for (int second = first + 1; second <= int(answers.size()); ++second)
            for (Code code : codesOf(codeSet)) {
                const Response firstScore = literalScore(answers[std::size_t(first - 1)].guess, code);
                const Response secondScore = literalScore(answers[std::size_t(second - 1)].guess, code);
                if (firstScore != answers[std::size_t(first - 1)].response
                    && secondScore != answers[std::size_t(second - 1)].response
                    && fitsAllBut(answers, code, {first, second}))
                    ++codesByPair[{first, second, firstScore.bulls, firstScore.cows, secondScore.bulls,
                                   secondScore.cows}];
            }
    return codesByPair;
}

void expectCountsOfBruteForce(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers, CodeSet codeSet)
{
    std::vector<AnswerChange> expectedChanges;
    for (int answer = 1; answer <= int(answers.size()); ++answer) {
        const auto codesByScore = scoresFittingAllOthers(answers, codeSet, answer);
        const Response from = answers[std::size_t(answer - 1)].response;
        const auto unchanged = codesByScore.find({from.bulls, from.cows});
        EXPECT_EQ(diagnosis.codesFittingAll, unchanged == codesByScore.end() ? 0 : unchanged->second);
        for (Response to : responsesInButtonOrder) {
            const auto found = codesByScore.find({to.bulls, to.cows});
            const int codes = found == codesByScore.end() ? 0 : found->second;
            EXPECT_EQ(diagnosis.codesFittingWith(answer, to), codes) << "answer " << answer << " changed to " << to;
            if (codes > 0 && to != from)
                expectedChanges.push_back({answer, from, to, codes});
        }
    }
    std::ranges::stable_sort(expectedChanges, std::ranges::greater{}, &AnswerChange::codesFitting);
    ASSERT_EQ(diagnosis.singleChanges.size(), expectedChanges.size());
    for (std::size_t index = 0; index < expectedChanges.size(); ++index) {
        const AnswerChange& listed = diagnosis.singleChanges[index];
        const AnswerChange& expected = expectedChanges[index];
        EXPECT_EQ(std::tie(listed.answer, listed.from, listed.to, listed.codesFitting),
                  std::tie(expected.answer, expected.from, expected.to, expected.codesFitting))
            << "change " << index;
    }
}

// Every pair change, when no code fits and no single change helps, in the order promised.
void expectPairsOfBruteForce(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers, CodeSet codeSet)
{
    if (diagnosis.codesFittingAll > 0 || !diagnosis.singleChanges.empty()) {
        EXPECT_TRUE(diagnosis.pairChanges.empty());
        return;
    }
    std::vector<std::pair<std::tuple<int, int, int, int>, int>> expected;
    for (const auto& [key, codes] : pairChangesByBruteForce(answers, codeSet)) {
        const auto [first, second, firstBulls, firstCows, secondBulls, secondCows] = key;
        expected.push_back({{first, second, buttonIndexOf({firstBulls, firstCows}),
                             buttonIndexOf({secondBulls, secondCows})},
                            codes});
    }
    std::ranges::sort(expected);
    std::ranges::stable_sort(expected, std::ranges::greater{}, [](const auto& pair) { return pair.second; });
    ASSERT_EQ(diagnosis.pairChanges.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const PairChange& listed = diagnosis.pairChanges[index];
        const auto& [first, second, firstButton, secondButton] = expected[index].first;
        EXPECT_EQ(std::tuple(listed.first.answer, listed.second.answer, buttonIndexOf(listed.first.to),
                             buttonIndexOf(listed.second.to), listed.codesFitting),
                  std::tuple(first, second, firstButton, secondButton, expected[index].second))
            << "pair " << index;
        EXPECT_EQ(listed.first.from, answers[std::size_t(first - 1)].response);
        EXPECT_EQ(listed.second.from, answers[std::size_t(second - 1)].response);
    }
}

// The answers that differ from the true score against `secret`, counted from 1.
std::vector<int> wrongAnswersOf(std::span<const GivenAnswer> answers, Code secret)
{
    std::vector<int> wrong;
    for (std::size_t index = 0; index < answers.size(); ++index)
        if (answers[index].response != literalScore(answers[index].guess, secret))
            wrong.push_back(int(index) + 1);
    return wrong;
}

std::string responseText(Response response)
{
    return std::to_string(response.bulls) + ':' + std::to_string(response.cows);
}

struct DiagnosedGame {
    const char* name;
    const Program& program;
    Code secret;
    std::vector<GivenAnswer> answers;
};

std::vector<DiagnosedGame> diagnosedGames()
{
    const std::vector<int> quaddigGuesses{123, 4567, 8901, 2345, 6789, 1357, 2468, 4812};
    const std::vector<int> quaddig2Guesses{1122, 3344, 5566, 7788, 9900, 1357, 2468, 5601, 6150, 5516};
    const auto played = [](const char* name, const Program& program, Secret secretKind, int secret,
                           std::vector<WrongAnswer> wrong) {
        return DiagnosedGame{name, program, Code(secret),
                             playedAnswers(program, secretKind, Code(secret), wrong)};
    };
    const auto fixed = [](const char* name, const Program& program, int secret, const std::vector<int>& guesses,
                          std::vector<WrongAnswer> wrong) {
        return DiagnosedGame{name, program, Code(secret), fixedAnswers(guesses, Code(secret), wrong)};
    };
    std::vector<int> quaddigVictory(quaddigGuesses.begin(), quaddigGuesses.begin() + 5);
    quaddigVictory.push_back(4821);
    std::vector<int> quaddig2Victory = quaddig2Guesses;
    quaddig2Victory.back() = 5561;
    return {
        played("Quaddig played, known secret, first answer wrong", quaddig, Secret::known, 4821, {{1, 3}}),
        played("Quaddig played, custom, third answer wrong", quaddig, Secret::custom, 4821, {{3, 5}}),
        played("Quaddig played, known secret, its guess not taken for victory", quaddig, Secret::known, 4821,
               {{atTheSecret, 2}}),
        played("Quaddig2 played, known secret, first answer wrong", quaddig2, Secret::known, 5561, {{1, 3}}),
        played("Quaddig2 played, custom, fourth answer wrong", quaddig2, Secret::custom, 5561, {{4, 2}}),
        played("Quaddig2 played, custom, its guess not taken for victory", quaddig2, Secret::custom, 7007,
               {{atTheSecret, 5}}),
        fixed("Quaddig, first of 8 answers wrong", quaddig, 4821, quaddigGuesses, {{1, 3}}),
        fixed("Quaddig, fifth of 8 answers wrong", quaddig, 4821, quaddigGuesses, {{5, 3}}),
        fixed("Quaddig, last of 8 answers wrong", quaddig, 4821, quaddigGuesses, {{8, 5}}),
        fixed("Quaddig, second answer wrong before the victory line", quaddig, 4821, quaddigVictory, {{2, 1}}),
        fixed("Quaddig, two of 8 answers wrong", quaddig, 4821, quaddigGuesses, {{1, 3}, {6, 2}}),
        fixed("Quaddig2, first of 10 answers wrong", quaddig2, 5561, quaddig2Guesses, {{1, 3}}),
        fixed("Quaddig2, seventh of 10 answers wrong", quaddig2, 5561, quaddig2Guesses, {{7, 3}}),
        fixed("Quaddig2, last of 10 answers wrong", quaddig2, 5561, quaddig2Guesses, {{10, 5}}),
        fixed("Quaddig2, third answer wrong before the victory line", quaddig2, 5561, quaddig2Victory, {{3, 4}}),
        fixed("Quaddig2, two of 10 answers wrong", quaddig2, 5561, quaddig2Guesses, {{2, 3}, {6, 2}}),
    };
}

TEST(AnswerDiagnosis, NamesTheWrongAnswerWithItsTrueScore)
{
    for (const DiagnosedGame& game : diagnosedGames()) {
        SCOPED_TRACE(game.name);
        const AnswerDiagnosis diagnosis = diagnoseAnswers(game.answers, game.program.codeSet);
        const std::vector<int> wrong = wrongAnswersOf(game.answers, game.secret);
        ASSERT_FALSE(wrong.empty());
        EXPECT_EQ(diagnosis.codesFittingAll, 0);
        const auto changeOf = [&](int answer) {
            const GivenAnswer& given = game.answers[std::size_t(answer - 1)];
            return std::tuple(answer, given.response, literalScore(given.guess, game.secret));
        };
        if (wrong.size() == 1) {
            const auto [answer, from, to] = changeOf(wrong[0]);
            EXPECT_TRUE(std::ranges::any_of(diagnosis.singleChanges, [&](const AnswerChange& change) {
                return std::tie(change.answer, change.from, change.to) == std::tie(answer, from, to)
                    && change.codesFitting >= 1;
            })) << "answer " << answer << " from " << from << " to " << to << " is missing";
            // Where the true change is the likeliest, the note names it first.
            const bool likeliest = !diagnosis.singleChanges.empty() && diagnosis.singleChanges[0].answer == answer
                && diagnosis.singleChanges[0].to == to;
            if (likeliest) {
                const std::string guess = game.answers[std::size_t(answer - 1)].guess.text().utf8();
                EXPECT_TRUE(describeLikelyFixes(diagnosis, game.answers)
                                .starts_with("Answer " + std::to_string(answer) + " (" + guess + ", "
                                             + responseText(from) + ") fits with " + responseText(to) + " ("));
            }
        } else {
            ASSERT_EQ(wrong.size(), 2u);
            EXPECT_TRUE(diagnosis.singleChanges.empty());
            const auto first = changeOf(wrong[0]);
            const auto second = changeOf(wrong[1]);
            EXPECT_TRUE(std::ranges::any_of(diagnosis.pairChanges, [&](const PairChange& pair) {
                return std::tie(pair.first.answer, pair.first.from, pair.first.to) == first
                    && std::tie(pair.second.answer, pair.second.from, pair.second.to) == second;
            })) << "the pair of answers " << wrong[0] << " and " << wrong[1] << " is missing";
        }
    }
}

// The secret contradicts the wrong answers alone: the first of them is named, with the secret's
// true score; answers given honestly it fits.
TEST(FirstContradiction, NamesTheFirstWrongAnswerWithTheSecretsScore)
{
    for (const DiagnosedGame& game : diagnosedGames()) {
        SCOPED_TRACE(game.name);
        const int firstWrong = wrongAnswersOf(game.answers, game.secret).front();
        const GivenAnswer& wrong = game.answers[std::size_t(firstWrong - 1)];
        EXPECT_EQ(firstContradiction(game.secret, game.answers),
                  (FirstContradiction{firstWrong, literalScore(wrong.guess, game.secret)}));
        const std::vector<GivenAnswer> honest = fixedAnswers({123, 4567, 8901}, game.secret, {});
        EXPECT_EQ(firstContradiction(game.secret, honest), std::nullopt);
    }
}

TEST(AnswerDiagnosis, CountsWhatScoringEveryCodeAgainstEveryAnswerCounts)
{
    for (const DiagnosedGame& game : diagnosedGames()) {
        SCOPED_TRACE(game.name);
        const AnswerDiagnosis diagnosis = diagnoseAnswers(game.answers, game.program.codeSet);
        expectCountsOfBruteForce(diagnosis, game.answers, game.program.codeSet);
        expectPairsOfBruteForce(diagnosis, game.answers, game.program.codeSet);
    }
}

TEST(AnswerDiagnosis, CountsTheCodesForEveryOtherResponseWhileTheAnswersFit)
{
    const std::vector<int> guesses{123, 4567, 8901};
    for (const Program* program : {&quaddig, &quaddig2}) {
        SCOPED_TRACE(program->name);
        const std::vector<GivenAnswer> answers = fixedAnswers(guesses, Code(4821), {});
        const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, program->codeSet);
        EXPECT_GT(diagnosis.codesFittingAll, 1);
        EXPECT_EQ(diagnosis.codesFittingWith(2, answers[1].response), diagnosis.codesFittingAll);
        EXPECT_TRUE(diagnosis.pairChanges.empty());
        EXPECT_EQ(describeLikelyFixes(diagnosis, answers), "");
        EXPECT_EQ(noCodeFitsAdvice(diagnosis, answers), "");
        expectCountsOfBruteForce(diagnosis, answers, program->codeSet);
    }
}

TEST(AnswerDiagnosis, SaysSoWhenNoPairOfChangesHelps)
{
    const std::vector<GivenAnswer> answers = fixedAnswers({1122, 3344, 5566, 7788, 9900, 1357, 2468, 5601, 6150, 5516},
                                                          Code(5561), {{2, 3}, {6, 2}, {9, 1}});
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, CodeSet::anyDigits);
    EXPECT_EQ(diagnosis.codesFittingAll, 0);
    EXPECT_TRUE(diagnosis.singleChanges.empty());
    EXPECT_TRUE(diagnosis.pairChanges.empty());
    EXPECT_TRUE(pairChangesByBruteForce(answers, CodeSet::anyDigits).empty());
    EXPECT_EQ(noCodeFitsAdvice(diagnosis, answers),
              "no code fits the answers. No change of one or two answers lets a code fit: take answers back, or "
              "start a new game.");
}

TEST(AnswerDiagnosis, TakesFourBullsForTheGuessItself)
{
    const std::vector<GivenAnswer> victory{{Code(1234), {4, 0}}};
    const AnswerDiagnosis diagnosis = diagnoseAnswers(victory, CodeSet::distinctDigits);
    EXPECT_EQ(diagnosis.codesFittingAll, 1);
    // The codes of four digits other than 1, 2, 3 and 4: 6 * 5 * 4 * 3.
    EXPECT_EQ(diagnosis.codesFittingWith(1, {0, 0}), 360);
    expectCountsOfBruteForce(diagnosis, victory, CodeSet::distinctDigits);

    // Four bulls for a guess that another answer has struck out: the fix is that answer's.
    const std::vector<GivenAnswer> struckOut{{Code(1234), {0, 0}}, {Code(1234), {4, 0}}};
    const AnswerDiagnosis contradiction = diagnoseAnswers(struckOut, CodeSet::anyDigits);
    EXPECT_EQ(contradiction.codesFittingAll, 0);
    EXPECT_EQ(contradiction.codesFittingWith(1, {4, 0}), 1);
    expectCountsOfBruteForce(contradiction, struckOut, CodeSet::anyDigits);
}

TEST(AnswerDiagnosis, CountsOnlyTheCodesOfTheProgram)
{
    // Only the digits 8 and 9 are left: sixteen codes of Quaddig2, none of Quaddig.
    const std::vector<GivenAnswer> answers{{Code(123), {0, 0}}, {Code(4567), {0, 0}}};
    EXPECT_EQ(diagnoseAnswers(answers, CodeSet::anyDigits).codesFittingAll, 16);
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, CodeSet::distinctDigits);
    EXPECT_EQ(diagnosis.codesFittingAll, 0);
    expectCountsOfBruteForce(diagnosis, answers, CodeSet::distinctDigits);
    // Two of 0, 1, 2 and 3, both out of place, beside 8 and 9: 6 pairs, 24 - 6 - 6 + 2 orders each.
    EXPECT_EQ(diagnosis.codesFittingWith(1, {0, 2}), 6 * 14);
}

TEST(AnswerDiagnosis, FindsNoChangeForAnAnswerOrResponseThatDoesNotExist)
{
    const std::vector<GivenAnswer> answers{{Code(123), {3, 1}}};
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, CodeSet::anyDigits);
    EXPECT_EQ(diagnosis.codesFittingAll, 0);
    EXPECT_EQ(diagnosis.codesFittingWith(1, {3, 1}), 0);
    EXPECT_EQ(diagnosis.codesFittingWith(0, {0, 0}), 0);
    EXPECT_EQ(diagnosis.codesFittingWith(2, {0, 0}), 0);
    EXPECT_EQ(diagnosis.codesFittingWith(1, {4, 0}), 1);
    EXPECT_EQ(diagnosis.singleChanges.size(), 14u) << "every button, none of which was given";
}

TEST(AnswerDiagnosis, FindsThePairAmongThousandsOfAnswers)
{
    const std::vector<int> guesses{1122, 3344, 5566, 7788, 9900, 1357, 2468, 5601, 6150, 5516};
    const std::vector<GivenAnswer> tenAnswers = fixedAnswers(guesses, Code(5561), {{2, 3}, {6, 2}});
    // The same first answer again and again changes no count but the numbers of the others.
    std::vector<GivenAnswer> answers(5000, tenAnswers[0]);
    answers.insert(answers.end(), tenAnswers.begin(), tenAnswers.end());
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, CodeSet::anyDigits);
    EXPECT_TRUE(diagnosis.singleChanges.empty());
    ASSERT_EQ(diagnosis.pairChanges.size(), 1u);
    EXPECT_EQ(diagnosis.pairChanges[0].first.answer, 5002);
    EXPECT_EQ(diagnosis.pairChanges[0].first.to, (Response{0, 0}));
    EXPECT_EQ(diagnosis.pairChanges[0].second.answer, 5006);
    EXPECT_EQ(diagnosis.pairChanges[0].second.to, (Response{0, 2}));
}

} // namespace
} // namespace quaddig
