#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "core/text_pattern.h"
#include "diagnosis/answer_diagnosis.h"
#include "record/game_record.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// One answer that the guess of a log line could be given instead of the answer it was given.
struct AnswerChoice {
    Response response;
    // How many codes would then fit every answer.
    int codesFitting = 0;
    // No code fits the answers now, and this change would let one fit.
    bool endsContradiction = false;
    // The guess's score against the secret that the program knows.
    bool secretsScore = false;

    bool operator==(const AnswerChoice&) const = default;
};

// The guess of log line `line` and the answer it was given: its own, or four bulls.
struct LineAnswer {
    Code guess;
    Response response;
};

// What the game answered on log line `line`: none for a line without an answer.
std::optional<LineAnswer> answerOnLine(const GameRecord& record, int line);

// The other answers that the guess of log line `line` can have among the codes of `codeSet` (four
// bulls aside), each with the codes that would fit: the changes that end a contradiction first,
// most codes first, then the rest in the order of the buttons. `secret` is the code that the
// program scores its guesses against, where it knows one.
std::vector<AnswerChoice> answerChoices(const GameRecord& record, CodeSet codeSet, int line,
                                        std::optional<Code> secret);

// The code that the program scores its guesses against, where the player gave it one: a typed or
// drawn secret of four digits outside custom mode.
std::optional<Code> knownSecret(const GameState& state);

// "no code fits the answers. Answer 3 (4821, 1:1) fits with 1:2 (7 codes).": what the board says
// once the answers leave no code in play, with the window's word on how to change the answer.
std::string describeContradiction(const GameRecord& record, CodeSet codeSet, const LikelyFixesTexts& texts = {});

// The change of one answer that lets the most codes fit, once no code fits the answers; none while
// codes fit, or when only changes of two answers or more would help. Its answer is its log line.
std::optional<AnswerChange> likeliestChange(const GameRecord& record, CodeSet codeSet);

// The words of a choice's caption, English unless the window gives them in the player's language;
// the response itself, "Б= 1  К= 2", reads alike in every language.
struct AnswerChoiceTexts {
    static constexpr char translationContext[] = "AnswerChoiceTexts";
    // The response's caption and how many codes would fit: "Б= 1  К= 2: 7 codes fit".
    //: an answer's caption, then how many codes would fit
    std::string caption = playerText("AnswerChoiceTexts", "%1: %2");
    std::string noCodeFits = playerText("AnswerChoiceTexts", "no code fits");
    CountedPhrase codesFit = [](int count) {
        return std::to_string(count) + (count == 1 ? " code fits" : " codes fit");
    };
    // The caption so far, with one more mark.
    std::string endsContradiction = playerText("AnswerChoiceTexts", "%1, ends the contradiction");
    std::string secretsScore = playerText("AnswerChoiceTexts", "%1, the secret's score");

    // Each text above but the counted one, for the window to give in the player's language.
    auto all() { return std::tie(caption, noCodeFits, endsContradiction, secretsScore); }
};

// "Б= 1  К= 2: 7 codes fit", with what marks the choice.
std::string choiceCaption(const AnswerChoice& choice, const AnswerChoiceTexts& texts = {});

} // namespace quaddig
