#pragma once

#include "core/codes.h"
#include "core/game.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace quaddig {

// The fourteen responses in the order of the response buttons, "Б= 0  К= 0" to "Б= 4  К= 0".
inline constexpr std::array<Response, 14> responsesInButtonOrder{{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {0, 4}, {4, 0},
}};

// The place of `response` in responsesInButtonOrder, or -1 for a response that no button gives.
int buttonIndexOf(Response response);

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

// The likely fixes in one sentence, empty while a code fits. At most three single changes are
// named, most codes first, and the rest counted:
//   "Answer 3 (4821, 1:1) fits with 1:2 (7 codes) or 0:2 (2 codes)."
//   "Answer 2 (4536, 1:0) fits with 0:2 (16 codes), answer 1 (4687, 1:1) with 0:1 (13 codes), or
//    answer 2 with 0:1 (10 codes), and 23 more changes."
// When no single change helps, the likeliest pair is named and the other pairs counted:
//   "Two answers must change, most likely answer 2 (0123, 0:1) to 0:2 and answer 5 (4567, 1:0)
//    to 2:0 (3 codes); 4 more pairs would also do."
// When no pair helps either (three answers or more are wrong):
//   "No change of one or two answers lets a code fit: take answers back with Ctrl+Z, or start a
//    New game."
std::string describeLikelyFixes(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers);

// The whole note for a game that no code fits, as the board's tooltip and description end:
// "no code fits the answers. " and the likely fixes, with "Right-click the log to change it."
// (or "them") when a change would help. Empty while a code fits.
std::string noCodeFitsAdvice(const AnswerDiagnosis& diagnosis, std::span<const GivenAnswer> answers);

} // namespace quaddig
