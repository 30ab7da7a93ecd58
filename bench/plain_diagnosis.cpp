#include "plain_diagnosis.h"

#include "core/random.h"
#include "core/scoring.h"

#include <algorithm>

namespace quaddig {
namespace {

constexpr Code measuredSecret(5561);
// The wrong answers, each given the response that follows its true one among the buttons.
constexpr std::array<int, 2> wrongAnswers{12, 25};

Response trueResponse(Code guess)
{
    const Score score = scoreByMarking(measuredSecret.text(), guess.text());
    return {score.bulls, score.cows};
}

Response nextButton(Response response)
{
    return responsesInButtonOrder[std::size_t(buttonIndexOf(response) + 1) % responsesInButtonOrder.size()];
}

} // namespace

std::vector<GivenAnswer> measuredDiagnosisAnswers()
{
    std::vector<Code> guesses;
    for (int digit = 0; digit <= 9; ++digit)
        guesses.push_back(Code(digit * 1111));
    FixedSeedRandom random(20240607);
    while (guesses.size() < 30)
        guesses.push_back(Code(int(random.nextReal() * 10000)));
    std::vector<GivenAnswer> answers;
    for (Code guess : guesses) {
        const bool wrong = std::ranges::find(wrongAnswers, int(answers.size()) + 1) != wrongAnswers.end();
        answers.push_back({guess, wrong ? nextButton(trueResponse(guess)) : trueResponse(guess)});
    }
    return answers;
}

std::vector<std::array<int, responsesInButtonOrder.size()>> countChangesPlainly(std::span<const GivenAnswer> answers,
                                                                                CodeSet codeSet)
{
    std::vector<ShortText> guessTexts;
    for (const GivenAnswer& answer : answers)
        guessTexts.push_back(answer.guess.text());
    std::vector<ShortText> codeTexts;
    for (Code code : codesOf(codeSet))
        codeTexts.push_back(code.text());
    std::vector<std::array<int, responsesInButtonOrder.size()>> counts(answers.size());
    for (std::size_t changed = 0; changed < answers.size(); ++changed)
        for (std::size_t button = 0; button < responsesInButtonOrder.size(); ++button) {
            const auto fits = [&](const ShortText& code) {
                for (std::size_t index = 0; index < answers.size(); ++index) {
                    const Response given = index == changed ? responsesInButtonOrder[button] : answers[index].response;
                    if (scoreByMarking(code, guessTexts[index]) != Score{given.bulls, given.cows})
                        return false;
                }
                return true;
            };
            counts[changed][button] = int(std::ranges::count_if(codeTexts, fits));
        }
    return counts;
}

} // namespace quaddig
