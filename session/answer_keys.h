#pragma once

#include "core/game.h"

#include <optional>

namespace quaddig {

// An answer typed as two digits, the bulls then the cows: "1" then "2" gives "Б= 1  К= 2". A first
// digit that starts an answer waits for the second; a second digit that makes no answer, or any
// other key, forgets the first.
class AnswerKeys {
public:
    enum class Outcome {
        // Not a key of an answer: it does what it always does.
        passedOn,
        // The bulls of an answer, waiting for the cows.
        waiting,
        // Both digits of an answer: answered() holds it.
        answered,
        // A second digit that makes no answer with the first: both are forgotten.
        refused,
    };

    // A key pressed: `digit` is the digit it types, none for any other key.
    Outcome press(std::optional<int> digit);
    void forget() { bulls_.reset(); }
    // The bulls typed, while they wait for the cows.
    std::optional<int> waitingBulls() const { return bulls_; }
    // The answer that the last press completed.
    Response answered() const { return answered_; }

private:
    std::optional<int> bulls_;
    Response answered_;
};

} // namespace quaddig
