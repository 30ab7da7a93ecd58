#include "answer_diagnosis.h"

#include <algorithm>
#include <cctype>

namespace quaddig {
namespace {

constexpr std::size_t mostChangesNamed = 3;

std::string responseText(Response response)
{
    return std::to_string(response.bulls) + ':' + std::to_string(response.cows);
}

std::string countText(int count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string codesText(int codes)
{
    return countText(codes, "code", "codes");
}

// "answer 3 (4821, 1:1)"
std::string answerText(const AnswerChange& change, std::span<const GivenAnswer> answers)
{
    std::string text = "answer " + std::to_string(change.answer) + " (";
    if (change.answer >= 1 && change.answer <= int(answers.size()))
        text += answers[std::size_t(change.answer - 1)].guess.text().utf8() + ", ";
    return text + responseText(change.from) + ')';
}

// "a", "a or b", "a, b or c" with " or " as `lastSeparator`.
std::string joined(const std::vector<std::string>& items, const std::string& lastSeparator)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += index + 1 == items.size() ? lastSeparator : ", ";
        text += items[index];
    }
    return text;
}

std::string sentence(std::string text)
{
    if (!text.empty())
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text + '.';
}

// The named changes in their order, each run of changes to one answer as one group; an answer
// named before is not described again: "answer 2 (4536, 1:0) fits with 0:2 (16 codes), answer 1
// (4687, 1:1) with 0:1 (13 codes), or answer 2 with 0:1 (10 codes)".
std::string namedSingleChanges(std::span<const AnswerChange> named, std::span<const GivenAnswer> answers)
{
    std::vector<std::string> groups;
    std::vector<int> answersDescribed;
    for (std::size_t groupStart = 0; groupStart < named.size();) {
        const AnswerChange& first = named[groupStart];
        std::vector<std::string> responses;
        std::size_t groupEnd = groupStart;
        for (; groupEnd < named.size() && named[groupEnd].answer == first.answer; ++groupEnd) {
            const AnswerChange& change = named[groupEnd];
            responses.push_back(responseText(change.to) + " (" + codesText(change.codesFitting) + ')');
        }
        const bool describedBefore = std::ranges::find(answersDescribed, first.answer) != answersDescribed.end();
        groups.push_back((describedBefore ? "answer " + std::to_string(first.answer) : answerText(first, answers))
                         + (groups.empty() ? " fits with " : " with ") + joined(responses, " or "));
        answersDescribed.push_back(first.answer);
        groupStart = groupEnd;
    }
    return joined(groups, ", or ");
}

std::string singleChangesText(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers)
{
    const std::size_t namedCount = std::min(mostChangesNamed, diagnosis.singleChanges.size());
    std::string text = namedSingleChanges(std::span(diagnosis.singleChanges).first(namedCount), answers);
    const int unnamedCount = int(diagnosis.singleChanges.size() - namedCount);
    if (unnamedCount > 0)
        text += ", and " + countText(unnamedCount, "more change", "more changes");
    return sentence(text);
}

// "answer 2 (0123, 0:1) to 0:2"
std::string changeText(const AnswerChange& change, std::span<const GivenAnswer> answers)
{
    return answerText(change, answers) + " to " + responseText(change.to);
}

std::string pairChangesText(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers)
{
    const PairChange& likeliest = diagnosis.pairChanges.front();
    const int otherCount = int(diagnosis.pairChanges.size()) - 1;
    std::string text = otherCount == 0 ? "two answers must change: " : "two answers must change, most likely ";
    text += changeText(likeliest.first, answers) + " and " + changeText(likeliest.second, answers) + " ("
        + codesText(likeliest.codesFitting) + ')';
    if (otherCount > 0)
        text += "; " + countText(otherCount, "more pair", "more pairs") + " would also do";
    return sentence(text);
}

const std::string noChangeHelpsText =
    "No change of one or two answers lets a code fit: take answers back with Ctrl+Z, or start a New game.";

} // namespace

std::string describeLikelyFixes(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers)
{
    if (diagnosis.codesFittingAll > 0)
        return {};
    if (!diagnosis.singleChanges.empty())
        return singleChangesText(diagnosis, answers);
    if (!diagnosis.pairChanges.empty())
        return pairChangesText(diagnosis, answers);
    return noChangeHelpsText;
}

std::string noCodeFitsAdvice(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers)
{
    if (diagnosis.codesFittingAll > 0)
        return {};
    std::string advice = "no code fits the answers. " + describeLikelyFixes(diagnosis, answers);
    if (!diagnosis.singleChanges.empty())
        advice += " Right-click the log to change it.";
    else if (!diagnosis.pairChanges.empty())
        advice += " Right-click the log to change them.";
    return advice;
}

} // namespace quaddig
