/*
 * Reads single words as codes or answers and writes answers back as text. Both readers check a
 * word's shape before its value, and return a refusal as a plain phrase without a line number,
 * which the log parser adds when it throws.
 */
#include "game_words.h"

#include "quoted_text.h"

#include <algorithm>

namespace quaddig {

WordReading<Code> codeOfWord(std::string_view word, const GameFileProgram& program, bool isGuess)
{
    const std::string title(program.title);
    // Four digits exactly, so std::stoi below can neither throw nor overflow, and later messages
    // can repeat the word unquoted.
    if (word.size() != 4 || !std::all_of(word.begin(), word.end(), isDigit))
        return shown(word) + " is not a code of " + title + " (a code is four digits)";
    const Code code(std::stoi(std::string(word)));
    const auto codes = codesOf(program.codeSet);
    // The binary search relies on codesOf giving its codes in ascending order of number().
    const bool inCodeSet =
        std::binary_search(codes.begin(), codes.end(), code, [](Code a, Code b) { return a.number() < b.number(); });
    if (!inCodeSet && !(isGuess && code == Code(0)))
        return std::string(word) + " is not a code of " + title + " (its digits must differ)";
    return code;
}

WordReading<Response> answerOfWord(std::string_view word, std::string_view fourBulls)
{
    if (word.size() != 3 || !isDigit(word[0]) || word[1] != ':' || !isDigit(word[2]))
        return shown(word) + " is not an answer (bulls:cows, as 1:2)";
    const Response response{word[0] - '0', word[2] - '0'};
    // Tested before the table, so that four bulls get the hint in `fourBulls` rather than the bare
    // refusal below.
    if (response == Response{4, 0})
        return "4:0 is an impossible answer (" + std::string(fourBulls) + ')';
    if (std::find(possibleAnswers.begin(), possibleAnswers.end(), response) == possibleAnswers.end())
        return std::string(word) + " is an impossible answer";
    return response;
}

std::string answerText(Response response)
{
    return std::to_string(response.bulls) + ':' + std::to_string(response.cows);
}

std::string alternatives(const std::vector<std::string_view>& words)
{
    if (words.empty())
        return "none";
    std::string text(words.front());
    // Three words a, b, c: i = 1 adds ", b", and i = 2, the last, adds " or c".
    for (std::size_t i = 1; i < words.size(); ++i)
        text += (i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

} // namespace quaddig
