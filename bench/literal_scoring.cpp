#include "literal_scoring.h"

namespace quaddig {
namespace {

constexpr int textLength = 4;

// The first position, 1 to 4, of `searched` in `text`, or 0.
int firstPositionOf(char searched, const std::string& text)
{
    for (int position = 1; position <= textLength; ++position)
        if (text[std::size_t(position - 1)] == searched)
            return position;
    return 0;
}

} // namespace

Score scoreLiterally(const std::string& probe, const std::string& target)
{
    Score score;
    std::string markedProbe = probe;
    std::string markedTarget = target;
    for (int i = 1; i <= textLength; ++i) {
        if (probe[std::size_t(i - 1)] == target[std::size_t(i - 1)]) {
            ++score.bulls;
            markedTarget[std::size_t(i - 1)] = 'A';
            markedProbe[std::size_t(i - 1)] = 'B';
        }
    }
    for (int i = 1; i <= textLength; ++i) {
        const int j = firstPositionOf(markedProbe[std::size_t(i - 1)], markedTarget);
        if (j != 0 && j != i) {
            ++score.cows;
            markedTarget[std::size_t(j - 1)] = 'A';
        }
    }
    return score;
}

std::string literalText(Code code)
{
    std::string text(textLength, '0');
    for (int position = 1; position <= textLength; ++position)
        text[std::size_t(position - 1)] = char('0' + code.digitAt(position));
    return text;
}

std::vector<Code> filterLiterally(std::span<const Code> codes, Code guess, Score response, bool secretIsProbe)
{
    const std::string guessText = literalText(guess);
    std::vector<Code> kept;
    for (Code code : codes) {
        const std::string codeText = literalText(code);
        const Score score = secretIsProbe ? scoreLiterally(codeText, guessText) : scoreLiterally(guessText, codeText);
        if (score == response)
            kept.push_back(code);
    }
    return kept;
}

} // namespace quaddig
