#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "diagnosis/answer_diagnosis.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace quaddig::testing {

// The score of two codes counted plainly, digit by digit: bulls in place, and of every digit the
// times that both hold it, less the bulls.
inline Response plainScore(Code guess, Code code)
{
    const auto guessDigits = guess.digits();
    const auto codeDigits = code.digits();
    int bulls = 0;
    std::array<int, 10> inGuess{};
    std::array<int, 10> inCode{};
    for (std::size_t position = 0; position < 4; ++position) {
        bulls += guessDigits[position] == codeDigits[position];
        ++inGuess[std::size_t(guessDigits[position])];
        ++inCode[std::size_t(codeDigits[position])];
    }
    int shared = 0;
    for (std::size_t digit = 0; digit < 10; ++digit)
        shared += std::min(inGuess[digit], inCode[digit]);
    return {bulls, shared - bulls};
}

inline std::vector<Code> plainCodes(CodeSet set)
{
    std::vector<Code> codes;
    for (int number = 0; number < 10000; ++number) {
        const Code code(number);
        const auto digits = code.digits();
        const bool distinct = std::all_of(digits.begin(), digits.end(), [&](int digit) {
            return std::count(digits.begin(), digits.end(), digit) == 1;
        });
        if (set == CodeSet::anyDigits || distinct)
            codes.push_back(code);
    }
    return codes;
}

inline std::vector<Code> plainFitting(const std::vector<Code>& codes, std::span<const GivenAnswer> clues)
{
    std::vector<Code> fitting;
    for (Code code : codes)
        if (std::all_of(clues.begin(), clues.end(),
                        [&](const GivenAnswer& clue) { return plainScore(clue.guess, code) == clue.response; }))
            fitting.push_back(code);
    return fitting;
}

// Of every code, the clues it contradicts, in their order.
inline std::vector<std::vector<int>> plainContradictions(const std::vector<Code>& codes,
                                                         std::span<const GivenAnswer> clues)
{
    std::vector<std::vector<int>> contradicted(codes.size());
    for (std::size_t index = 0; index < codes.size(); ++index)
        for (std::size_t clue = 0; clue < clues.size(); ++clue)
            if (plainScore(clues[clue].guess, codes[index]) != clues[clue].response)
                contradicted[index].push_back(int(clue));
    return contradicted;
}

// The guesses of `allGuesses` that break every code of `codes` within `guesses` (two or three)
// guesses, whatever the answers, worked out guess by guess: a guess wins when every part it
// leaves, four bulls aside, is a single code or, with three guesses, a set that some guess answers
// code by code differently. Guesses that every code answers alike are weighed once.
class PlainWorstCase {
public:
    PlainWorstCase(const std::vector<Code>& allGuesses, const std::vector<Code>& codes)
        : guesses_(allGuesses), codes_(codes)
    {
    }

    std::vector<Code> winningGuesses(int guesses)
    {
        std::map<std::vector<int>, bool> verdictOfRow;
        std::vector<Code> winning;
        for (Code guess : guesses_) {
            std::vector<int> row;
            for (Code code : codes_) {
                const Response response = plainScore(guess, code);
                row.push_back(response.bulls * 5 + response.cows);
            }
            const auto [place, isNew] = verdictOfRow.try_emplace(row, false);
            if (isNew)
                place->second = winsWithin(row, guesses);
            if (place->second)
                winning.push_back(guess);
        }
        return winning;
    }

private:
    bool winsWithin(const std::vector<int>& row, int guesses)
    {
        std::map<int, std::vector<Code>> parts;
        for (std::size_t index = 0; index < codes_.size(); ++index)
            if (row[index] != 20)
                parts[row[index]].push_back(codes_[index]);
        return std::all_of(parts.begin(), parts.end(), [&](const auto& part) {
            return part.second.size() <= 1 || (guesses == 3 && splitsApart(part.second));
        });
    }

    bool splitsApart(const std::vector<Code>& part)
    {
        const auto known = splitsApart_.find(numbers(part));
        if (known != splitsApart_.end())
            return known->second;
        const bool apart = std::any_of(guesses_.begin(), guesses_.end(), [&](Code guess) {
            std::array<bool, 25> seen{};
            for (Code code : part) {
                const Response response = plainScore(guess, code);
                bool& answer = seen[std::size_t(response.bulls * 5 + response.cows)];
                if (answer)
                    return false;
                answer = true;
            }
            return true;
        });
        splitsApart_.emplace(numbers(part), apart);
        return apart;
    }

    static std::vector<int> numbers(const std::vector<Code>& codes)
    {
        std::vector<int> result;
        for (Code code : codes)
            result.push_back(code.number());
        return result;
    }

    const std::vector<Code>& guesses_;
    const std::vector<Code>& codes_;
    std::map<std::vector<int>, bool> splitsApart_;
};

} // namespace quaddig::testing
