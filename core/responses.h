#pragma once

#include "game.h"

#include <algorithm>
#include <array>
#include <string>

namespace quaddig {

// The fourteen responses in the order of the response buttons, "Б= 0  К= 0" to "Б= 4  К= 0".
inline constexpr std::array<Response, 14> responsesInButtonOrder{{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {0, 4}, {4, 0},
}};

// The thirteen answers that strike codes out, in the same order: every button but the last, four
// bulls, which is the victory.
inline constexpr auto possibleAnswers = [] {
    static_assert(responsesInButtonOrder.back() == Response{4, 0});
    std::array<Response, responsesInButtonOrder.size() - 1> answers{};
    std::copy_n(responsesInButtonOrder.begin(), answers.size(), answers.begin());
    return answers;
}();

// The place of `response` in responsesInButtonOrder, or -1 for a response that no button gives.
int buttonIndexOf(Response response);

// The caption of the response's button, "Б= 1  К= 2": the same in every language.
std::string buttonCaption(Response response);

} // namespace quaddig
