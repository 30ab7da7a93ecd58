#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "core/responses.h"
#include "core/text_pattern.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// One answer of a game: the guess and the response it was given. Answer N is element N-1.
struct GivenAnswer {
    Code guess;
    Response response;
};

// Answer `answer` (counted from 1) changed from `from` to `to`, after which `codesFitting` codes
// fit every answer.
struct AnswerChange {
    int answer = 0;
    Response from;
    Response to;
    int codesFitting = 0;
};

// Two answers changed at once; `first` names the lower answer. The counts inside the two single
// changes are 0: only the pair's own count means anything.
struct PairChange {
    AnswerChange first;
    AnswerChange second;
    int codesFitting = 0;
};

// Which changes of the answers would leave a code that fits them all, and how many codes each
// would leave. Codes are scored with the general scorer, whose score of two codes is the same in
// either order; a 4:0 answer fits only the guess itself.
struct AnswerDiagnosis {
    int codesFittingAll = 0;
    // Every change of one answer that leaves at least one code, most codes first; ties go to the
    // lower answer, then to the earlier response button.
    std::vector<AnswerChange> singleChanges;
    // Filled only when no code fits and no single change helps: every change of two answers that
    // leaves a code, most codes first; ties go to the lower answers, then to the earlier buttons.
    std::vector<PairChange> pairChanges;
    // codesByButton[N-1][b]: the codes that would fit with answer N given the response of button
    // b. The answer's own response holds codesFittingAll.
    std::vector<std::array<int, responsesInButtonOrder.size()>> codesByButton;

    // How many codes would fit all answers with answer `answer` (from 1) changed to `to`; 0 for an
    // answer out of range or a response that no code can score. Unchanged, it is codesFittingAll.
    int codesFittingWith(int answer, Response to) const;
};

// One pass over the codes of `codeSet`: a code that contradicts no answer fits, one that
// contradicts only answer N votes for giving N the code's score against guess N. Codes that
// contradict exactly two answers are counted only when neither of those finds a code.
AnswerDiagnosis diagnoseAnswers(std::span<const GivenAnswer> answers, CodeSet codeSet);

// The first answer that a code contradicts, counted from 1, and the code's own score against that
// answer's guess.
struct FirstContradiction {
    int answer = 0;
    Response codesScore;

    bool operator==(const FirstContradiction&) const = default;
};

// None when `code` fits every answer.
std::optional<FirstContradiction> firstContradiction(Code code, std::span<const GivenAnswer> answers);

// The words of the likely fixes and of the note around them, English unless the window gives
// them in the player's language. Patterns fill in "%1", "%2"... (core/text_pattern.h). They name
// no key and no menu: how to change an answer is the window's to say, in its own patterns.
struct LikelyFixesTexts {
    static constexpr char translationContext[] = "LikelyFixesTexts";
    // "answer 3 (4821, 1:1)": the answer's number, its guess and the response it was given.
    //: the answer's number, its guess and its response
    std::string answer = playerText("LikelyFixesTexts", "answer %1 (%2, %3)");
    // The same for an answer of which the game holds no guess.
    //: the answer's number and its response
    std::string answerWithoutGuess = playerText("LikelyFixesTexts", "answer %1 (%2)");
    // An answer already described earlier in the sentence.
    //: an answer described earlier in the sentence
    std::string answerAgain = playerText("LikelyFixesTexts", "answer %1");
    // The first group of changes to one answer: "answer 3 (4821, 1:1) fits with 1:2 (7 codes)".
    //: an answer, then the responses that would let codes fit
    std::string firstFits = playerText("LikelyFixesTexts", "%1 fits with %2");
    // Each later group: "answer 1 (4687, 1:1) with 0:1 (13 codes)".
    //: an answer, then the responses that would let codes fit
    std::string laterFits = playerText("LikelyFixesTexts", "%1 with %2");
    // One changed response with the codes it lets fit: "1:2 (7 codes)".
    //: a response, then how many codes it lets fit
    std::string responseFitting = playerText("LikelyFixesTexts", "%1 (%2)");
    // Between the items of a list, and before its last item: "a, b or c"; the groups of changes
    // to different answers end with lastGroupSeparator: "A, B, or C".
    //: between the items of a list
    std::string separator = playerText("LikelyFixesTexts", ", ");
    //: before the last response of a list
    std::string lastResponseSeparator = playerText("LikelyFixesTexts", " or ");
    //: before the last answer of a list
    std::string lastGroupSeparator = playerText("LikelyFixesTexts", ", or ");
    // The named changes and the count of the others: "…, and 23 more changes".
    //: the changes named, then the count of the others
    std::string andMoreChanges = playerText("LikelyFixesTexts", "%1, and %2");
    // One change of a pair: "answer 2 (0123, 0:1) to 0:2".
    //: an answer, then the response it would change to
    std::string changeTo = playerText("LikelyFixesTexts", "%1 to %2");
    // The only pair, and the likeliest of several: the two changes and the codes they let fit.
    std::string onlyPair = playerText("LikelyFixesTexts", "two answers must change: %1 and %2 (%3)");
    std::string likeliestPair = playerText("LikelyFixesTexts", "two answers must change, most likely %1 and %2 (%3)");
    // The likeliest pair and the count of the others: "…; 4 more pairs would also do".
    //: the likeliest pair, then the count of the others
    std::string andMorePairs = playerText("LikelyFixesTexts", "%1; %2");
    //: a sentence
    std::string sentence = playerText("LikelyFixesTexts", "%1.");
    std::string noChangeHelps = "No change of one or two answers lets a code fit: take answers back, or start a new game.";
    // The whole note, with the likely fixes as %1; then, around the note, the window's word on how
    // to change one answer or two.
    std::string noCodeFits = playerText("LikelyFixesTexts", "no code fits the answers. %1");
    std::string changeIt = "%1";
    std::string changeThem = "%1";
    // A response as the note writes it: "1:2", unless the window writes it as its buttons do.
    std::function<std::string(Response)> response = compactResponse;

    CountedPhrase codes = englishCount("code", "codes");
    CountedPhrase moreChanges = englishCount("more change", "more changes");
    CountedPhrase morePairs = [](int count) {
        return englishCount("more pair", "more pairs")(count) + " would also do";
    };
    // The text with its first letter a capital, as a sentence starts.
    std::function<std::string(std::string)> capitalized = capitalizedAscii;

    static std::string capitalizedAscii(std::string text);
    static std::string compactResponse(Response response);

    // Each text above given by playerText, for the window to give in the player's language.
    auto all()
    {
        return std::tie(answer, answerWithoutGuess, answerAgain, firstFits, laterFits, responseFitting, separator,
                        lastResponseSeparator, lastGroupSeparator, andMoreChanges, changeTo, onlyPair, likeliestPair,
                        andMorePairs, sentence, noCodeFits);
    }
};

// The likely fixes in one sentence, empty while a code fits. At most three single changes are
// named, most codes first, and the rest counted:
//   "Answer 3 (4821, 1:1) fits with 1:2 (7 codes) or 0:2 (2 codes)."
//   "Answer 2 (4536, 1:0) fits with 0:2 (16 codes), answer 1 (4687, 1:1) with 0:1 (13 codes), or
//    answer 2 with 0:1 (10 codes), and 23 more changes."
// When no single change helps, the likeliest pair is named and the other pairs counted:
//   "Two answers must change, most likely answer 2 (0123, 0:1) to 0:2 and answer 5 (4567, 1:0)
//    to 2:0 (3 codes); 4 more pairs would also do."
// When no pair helps either (three answers or more are wrong):
//   "No change of one or two answers lets a code fit: take answers back, or start a new game."
std::string describeLikelyFixes(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                                const LikelyFixesTexts& texts = {});

// The whole note for a game that no code fits, as the board's tooltip and description end:
// "no code fits the answers. " and the likely fixes, set in `changeIt` (or `changeThem`) when a
// change would help. Empty while a code fits.
std::string noCodeFitsAdvice(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers,
                             const LikelyFixesTexts& texts = {});

} // namespace quaddig
