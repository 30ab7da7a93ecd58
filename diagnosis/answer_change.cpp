#include "answer_change.h"

#include "core/responses.h"
#include "core/scoring.h"
#include "diagnosis/answer_diagnosis.h"

#include <algorithm>
#include <array>

namespace quaddig {
namespace {

constexpr Response fourBulls{4, 0};

// One answer for each line from the first to the last that has one: its answer, or four bulls.
std::vector<GivenAnswer> answersByLine(const GameRecord& record)
{
    std::vector<GivenAnswer> answers;
    for (int line = 1;; ++line) {
        const auto answer = answerOnLine(record, line);
        if (!answer)
            return answers;
        answers.push_back({answer->guess, answer->response});
    }
}

} // namespace

std::optional<LineAnswer> answerOnLine(const GameRecord& record, int line)
{
    std::optional<LineAnswer> victory;
    int lineOfMove = 1;
    for (const GameMove& move : record.moves) {
        if (lineOfMove == line && move.kind == GameMove::Kind::answer)
            return LineAnswer{move.guess, move.response};
        if (lineOfMove == line && move.kind == GameMove::Kind::victory && !victory)
            victory = LineAnswer{move.guess, fourBulls};
        lineOfMove += move.kind == GameMove::Kind::answer;
    }
    return victory;
}

std::vector<AnswerChoice> answerChoices(const GameRecord& record, CodeSet codeSet, int line,
                                        std::optional<Code> secret)
{
    const std::vector<GivenAnswer> answers = answersByLine(record);
    if (line < 1 || line > int(answers.size()))
        return {};
    const GivenAnswer& given = answers[std::size_t(line - 1)];
    std::array<bool, responsesInButtonOrder.size()> possible{};
    for (Code code : codesOf(codeSet)) {
        const Score score = scoreCodes(given.guess, code);
        possible[std::size_t(buttonIndexOf({score.bulls, score.cows}))] = true;
    }
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, codeSet);
    const auto secretGives = [&](Response response) {
        return secret && scoreCodes(given.guess, *secret) == Score{response.bulls, response.cows};
    };
    std::vector<AnswerChoice> choices;
    for (std::size_t button = 0; button < responsesInButtonOrder.size(); ++button) {
        const Response response = responsesInButtonOrder[button];
        if (!possible[button] || response == given.response || response == fourBulls)
            continue;
        const int fitting = diagnosis.codesFittingWith(line, response);
        choices.push_back({response, fitting, diagnosis.codesFittingAll == 0 && fitting > 0,
                           secretGives(response)});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const AnswerChoice& a, const AnswerChoice& b) {
        if (a.endsContradiction != b.endsContradiction)
            return a.endsContradiction;
        return a.endsContradiction && a.codesFitting > b.codesFitting;
    });
    return choices;
}

std::optional<Code> knownSecret(const GameState& state)
{
    const ShortText& secret = state.secret;
    if (state.customMode || secret.length() != ShortText::maxLength)
        return std::nullopt;
    int number = 0;
    for (int position = 1; position <= secret.length(); ++position) {
        const char32_t character = secret.at(position);
        if (character < U'0' || character > U'9')
            return std::nullopt;
        number = number * 10 + int(character - U'0');
    }
    return Code(number);
}

namespace {

std::vector<GivenAnswer> givenAnswers(const GameRecord& record)
{
    std::vector<GivenAnswer> answers;
    for (const AnsweredGuess& answer : answeredGuesses(record))
        answers.push_back({answer.guess, answer.response});
    return answers;
}

} // namespace

std::optional<AnswerChange> likeliestChange(const GameRecord& record, CodeSet codeSet)
{
    const AnswerDiagnosis diagnosis = diagnoseAnswers(givenAnswers(record), codeSet);
    if (diagnosis.codesFittingAll > 0 || diagnosis.singleChanges.empty())
        return std::nullopt;
    return diagnosis.singleChanges.front();
}

std::string describeContradiction(const GameRecord& record, CodeSet codeSet, const LikelyFixesTexts& texts)
{
    const std::vector<GivenAnswer> answers = givenAnswers(record);
    return noCodeFitsAdvice(diagnoseAnswers(answers, codeSet), answers, texts);
}

std::string choiceCaption(const AnswerChoice& choice, const AnswerChoiceTexts& texts)
{
    const std::string response = buttonCaption(choice.response);
    const int fitting = choice.codesFitting;
    std::string caption =
        fillPattern(texts.caption, {response, fitting == 0 ? texts.noCodeFits : texts.codesFit(fitting)});
    if (choice.endsContradiction)
        caption = fillPattern(texts.endsContradiction, {caption});
    if (choice.secretsScore)
        caption = fillPattern(texts.secretsScore, {caption});
    return caption;
}

} // namespace quaddig
