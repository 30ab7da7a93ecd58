#include "session/answer_keys.h"

#include "core/responses.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using Outcome = AnswerKeys::Outcome;

// Every button's answer from its two digits, bulls then cows.
TEST(AnswerKeys, GiveEachButtonsAnswerFromItsTwoDigits)
{
    AnswerKeys keys;
    for (const Response response : responsesInButtonOrder) {
        EXPECT_EQ(keys.press(response.bulls), Outcome::waiting);
        EXPECT_EQ(keys.waitingBulls(), response.bulls);
        EXPECT_EQ(keys.press(response.cows), Outcome::answered);
        EXPECT_EQ(keys.answered(), response);
        EXPECT_EQ(keys.waitingBulls(), std::nullopt);
    }
}

TEST(AnswerKeys, ForgetTheFirstDigitAtAnyOtherKeyOrAPairThatIsNoAnswer)
{
    struct Case {
        const char* what;
        std::vector<std::optional<int>> keys;
        std::vector<Outcome> outcomes;
    };
    const Case cases[] = {
        {"another key between the digits", {1, std::nullopt, 2}, {Outcome::waiting, Outcome::passedOn, Outcome::waiting}},
        {"3 then 1, which no button answers", {3, 1, 0}, {Outcome::waiting, Outcome::refused, Outcome::waiting}},
        {"2 then 3", {2, 3}, {Outcome::waiting, Outcome::refused}},
        {"a digit that starts no answer", {5, 9, 0}, {Outcome::passedOn, Outcome::passedOn, Outcome::waiting}},
        {"4 then 1", {4, 1, 4, 0}, {Outcome::waiting, Outcome::refused, Outcome::waiting, Outcome::answered}},
    };
    for (const Case& c : cases) {
        AnswerKeys keys;
        std::vector<Outcome> outcomes;
        for (const std::optional<int> key : c.keys)
            outcomes.push_back(keys.press(key));
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
    }
    AnswerKeys keys;
    keys.press(1);
    keys.forget();
    EXPECT_EQ(keys.waitingBulls(), std::nullopt);
    EXPECT_EQ(keys.press(2), Outcome::waiting) << "after forget, a digit starts again";
}

} // namespace
} // namespace quaddig
