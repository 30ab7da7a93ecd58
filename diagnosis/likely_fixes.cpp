#include "answer_diagnosis.h"

#include <algorithm>
#include <cctype>

namespace quaddig {
namespace {

constexpr std::size_t mostChangesNamed = 3;

// "answer 3 (4821, 1:1)"
std::string answerText(const AnswerChange& change, std::span<const GivenAnswer> answers,
                       const LikelyFixesTexts& texts)
{
    const std::string number = std::to_string(change.answer);
    if (change.answer < 1 || change.answer > int(answers.size()))
        return fillPattern(texts.answerWithoutGuess, {number, texts.response(change.from)});
    const std::string guess = answers[std::size_t(change.answer - 1)].guess.text().utf8();
    return fillPattern(texts.answer, {number, guess, texts.response(change.from)});
}

// "a", "a or b", "a, b or c" with " or " as `lastSeparator`.
std::string joined(const std::vector<std::string>& items, const std::string& separator, const std::string& lastSeparator)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += index + 1 == items.size() ? lastSeparator : separator;
        text += items[index];
    }
    return text;
}

std::string sentence(const std::string& text, const LikelyFixesTexts& texts)
{
    return texts.capitalized(fillPattern(texts.sentence, {text}));
}

// The named changes in their order, each run of changes to one answer as one group; an answer
// named before is not described again: "answer 2 (4536, 1:0) fits with 0:2 (16 codes), answer 1
// (4687, 1:1) with 0:1 (13 codes), or answer 2 with 0:1 (10 codes)".
std::string namedSingleChanges(std::span<const AnswerChange> named, std::span<const GivenAnswer> answers,
                               const LikelyFixesTexts& texts)
{
    std::vector<std::string> groups;
    std::vector<int> answersDescribed;
    for (std::size_t groupStart = 0; groupStart < named.size();) {
        const AnswerChange& first = named[groupStart];
        std::vector<std::string> responses;
        std::size_t groupEnd = groupStart;
        for (; groupEnd < named.size() && named[groupEnd].answer == first.answer; ++groupEnd) {
            const AnswerChange& change = named[groupEnd];
            const std::string codes = texts.codes(change.codesFitting);
            responses.push_back(fillPattern(texts.responseFitting, {texts.response(change.to), codes}));
        }
        const bool describedBefore = std::ranges::find(answersDescribed, first.answer) != answersDescribed.end();
        const std::string answer = describedBefore ? fillPattern(texts.answerAgain, {std::to_string(first.answer)})
                                                   : answerText(first, answers, texts);
        groups.push_back(fillPattern(groups.empty() ? texts.firstFits : texts.laterFits,
                                     {answer, joined(responses, texts.separator, texts.lastResponseSeparator)}));
        answersDescribed.push_back(first.answer);
        groupStart = groupEnd;
    }
    return joined(groups, texts.separator, texts.lastGroupSeparator);
}

std::string singleChangesText(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                              const LikelyFixesTexts& texts)
{
    const std::size_t namedCount = std::min(mostChangesNamed, diagnosis.singleChanges.size());
    std::string text = namedSingleChanges(std::span(diagnosis.singleChanges).first(namedCount), answers, texts);
    const int unnamedCount = int(diagnosis.singleChanges.size() - namedCount);
    if (unnamedCount > 0)
        text = fillPattern(texts.andMoreChanges, {text, texts.moreChanges(unnamedCount)});
    return sentence(text, texts);
}

// "answer 2 (0123, 0:1) to 0:2"
std::string changeText(const AnswerChange& change, std::span<const GivenAnswer> answers, const LikelyFixesTexts& texts)
{
    return fillPattern(texts.changeTo, {answerText(change, answers, texts), texts.response(change.to)});
}

std::string pairChangesText(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                            const LikelyFixesTexts& texts)
{
    const PairChange& likeliest = diagnosis.pairChanges.front();
    const int otherCount = int(diagnosis.pairChanges.size()) - 1;
    std::string text = fillPattern(otherCount == 0 ? texts.onlyPair : texts.likeliestPair,
                                   {changeText(likeliest.first, answers, texts),
                                    changeText(likeliest.second, answers, texts), texts.codes(likeliest.codesFitting)});
    if (otherCount > 0)
        text = fillPattern(texts.andMorePairs, {text, texts.morePairs(otherCount)});
    return sentence(text, texts);
}

} // namespace

std::string LikelyFixesTexts::capitalizedAscii(std::string text)
{
    if (!text.empty())
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string LikelyFixesTexts::compactResponse(Response response)
{
    return std::to_string(response.bulls) + ':' + std::to_string(response.cows);
}

std::string describeLikelyFixes(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                                const LikelyFixesTexts& texts)
{
    if (diagnosis.codesFittingAll > 0)
        return {};
    if (!diagnosis.singleChanges.empty())
        return singleChangesText(diagnosis, answers, texts);
    if (!diagnosis.pairChanges.empty())
        return pairChangesText(diagnosis, answers, texts);
    return texts.noChangeHelps;
}

std::string noCodeFitsAdvice(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                             const LikelyFixesTexts& texts)
{
    if (diagnosis.codesFittingAll > 0)
        return {};
    const std::string advice = fillPattern(texts.noCodeFits, {describeLikelyFixes(diagnosis, answers, texts)});
    if (!diagnosis.singleChanges.empty())
        return fillPattern(texts.changeIt, {advice});
    if (!diagnosis.pairChanges.empty())
        return fillPattern(texts.changeThem, {advice});
    return advice;
}

} // namespace quaddig
