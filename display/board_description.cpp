/*
 * Works out a cell's description afresh from the answers at each call, by scoring the cell's code
 * against the guesses; it reads neither the picture nor the game's candidate lists.
 */
#include "board_description.h"

#include "core/scoring.h"
#include "core/text_pattern.h"

#include <algorithm>

namespace quaddig {

std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers,
                         std::string_view contradiction, const CellTexts& texts)
{
    const Code code(codeNumber);
    std::string state;
    // Comes before the search, so that a code outside the set is not reported as struck out by an
    // answer.
    if (set == CodeSet::distinctDigits && !hasDistinctDigits(code)) {
        state = texts.notACode;
    } else {
        // Finds the earliest answer the code contradicts, so later ones are not mentioned. If
        // guess 1234 was answered 1:1, code 5678 would have scored 0:0 and is struck out there.
        const auto strikingAnswer = std::ranges::find_if(answers, [code](const AnsweredGuess& answer) {
            return scoreCodes(answer.guess, code) != Score{answer.response.bulls, answer.response.cows};
        });
        if (strikingAnswer == answers.end())
            state = texts.inPlay;
        else
            state = fillPattern(texts.struckOut, {std::to_string(strikingAnswer->number),
                                                  std::to_string(strikingAnswer->response.bulls) + ':'
                                                      + std::to_string(strikingAnswer->response.cows)});
    }
    std::string description = fillPattern(texts.cell, {code.text().utf8(), state});
    if (!contradiction.empty())
        description += "\n" + std::string(contradiction);
    return description;
}

} // namespace quaddig
