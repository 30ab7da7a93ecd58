#include "board_description.h"

#include "core/scoring.h"

#include <algorithm>

namespace quaddig {

std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers,
                         std::string_view contradiction)
{
    const Code code(codeNumber);
    std::string description = code.text().utf8() + ": ";
    if (set == CodeSet::distinctDigits && !hasDistinctDigits(code)) {
        description += "not a code of this game";
    } else {
        const auto strikingAnswer = std::ranges::find_if(answers, [code](const AnsweredGuess& answer) {
            return scoreCodes(answer.guess, code) != Score{answer.response.bulls, answer.response.cows};
        });
        if (strikingAnswer == answers.end())
            description += "in play";
        else
            description += "struck out by answer " + std::to_string(strikingAnswer->number) + ", "
                + std::to_string(strikingAnswer->response.bulls) + ':' + std::to_string(strikingAnswer->response.cows);
    }
    if (!contradiction.empty())
        description += "\n" + std::string(contradiction);
    return description;
}

} // namespace quaddig
