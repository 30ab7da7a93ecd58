#include "answer_keys.h"

#include "core/responses.h"

#include <algorithm>
#include <utility>

namespace quaddig {

AnswerKeys::Outcome AnswerKeys::press(std::optional<int> digit)
{
    const std::optional<int> bulls = std::exchange(bulls_, std::nullopt);
    if (!digit)
        return Outcome::passedOn;
    if (bulls) {
        const Response response{*bulls, *digit};
        if (buttonIndexOf(response) < 0)
            return Outcome::refused;
        answered_ = response;
        return Outcome::answered;
    }
    const bool startsAnAnswer = std::ranges::any_of(
        responsesInButtonOrder, [&](Response response) { return response.bulls == *digit; });
    if (!startsAnAnswer)
        return Outcome::passedOn;
    bulls_ = digit;
    return Outcome::waiting;
}

} // namespace quaddig
