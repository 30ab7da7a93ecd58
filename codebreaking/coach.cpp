/*
 * Works out what the coach can tell from the scored guesses and from the list of codes that still
 * fit. The functions keep no state: they take the codes or guesses from the caller and hand back a
 * name, a view, a sentence or an array of proofs. The player's own notes are separate and change
 * only on request, untouched by what the proofs say.
 */
#include "coach.h"

#include "core/text_pattern.h"
#include "diagnosis/answer_diagnosis.h"

#include <vector>

namespace quaddig {
namespace {

// One bit for each digit that `code` holds.
unsigned digitsHeld(Code code)
{
    // Bit n stands for digit n, so a repeated digit sets its bit just once: 1123 gives bits 1, 2
    // and 3.
    unsigned held = 0;
    for (int digit : code.digits())
        held |= 1u << digit;
    return held;
}

} // namespace

std::string_view coachPartName(CoachPart part)
{
    // Indexed by the enumerator's value, so the order must match CoachPart; a name out of place
    // would attach a stored choice to another part.
    static constexpr std::string_view names[] = {"codesThatFit", "cannotBeTheCode", "hints",
                                                 "digitNotes",   "provedDigits",    "liveReview",
                                                 "fittingOnBoard"};
    return names[std::size_t(part)];
}

std::span<const Code> namedFittingCodes(std::span<const Code> codesThatFit)
{
    // The result is a view into the caller's codes, not a copy, and lives no longer than they do.
    // With 20 codes it shows them all, with 21 it is empty.
    return codesThatFit.size() <= namedFittingCodesLimit ? codesThatFit : std::span<const Code>();
}

std::string whyNotTheCode(Code candidate, std::span<const ScoredGuess> guesses, const CoachTexts& texts)
{
    std::vector<GivenAnswer> answers;
    for (const ScoredGuess& scored : guesses)
        answers.push_back({scored.guess, {scored.score.bulls, scored.score.cows}});
    const std::optional<FirstContradiction> contradiction = firstContradiction(candidate, answers);
    if (!contradiction)
        return {};
    // The contradiction counts answers from 1: answer 2 is answers[1].
    const GivenAnswer& contradicted = answers[std::size_t(contradiction->answer - 1)];
    return fillPattern(texts.cannotBeTheCode, {candidate.text().utf8(), std::to_string(contradiction->answer),
                                               contradicted.guess.text().utf8(),
                                               buttonCaption(contradiction->codesScore),
                                               buttonCaption(contradicted.response)});
}

std::array<DigitProof, 10> digitProofs(std::span<const Code> codesThatFit)
{
    std::array<DigitProof, 10> proofs;
    proofs.fill(DigitProof::open);
    // Without this return heldByAll would keep all its bits and every digit would be proved to be
    // in the code.
    if (codesThatFit.empty())
        return proofs;
    // All ones and zero leave the first & and | unaffected. With 1234 and 1256 left, heldByAll
    // ends with 1 and 2, heldByAny with 1 to 6: 1 and 2 are in the code, 0, 7, 8 and 9 are not,
    // and 3 to 6 stay open.
    unsigned heldByAll = ~0u;
    unsigned heldByAny = 0;
    for (Code code : codesThatFit) {
        heldByAll &= digitsHeld(code);
        heldByAny |= digitsHeld(code);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (heldByAll & (1u << digit))
            proofs[std::size_t(digit)] = DigitProof::inCode;
        else if (!(heldByAny & (1u << digit)))
            proofs[std::size_t(digit)] = DigitProof::notInCode;
    }
    return proofs;
}

void DigitNotes::moveOn(int digit)
{
    DigitNote& note = notes_[std::size_t(digit)];
    note = note == DigitNote::unknown ? DigitNote::inCode
        : note == DigitNote::inCode   ? DigitNote::notInCode
                                      : DigitNote::unknown;
}

} // namespace quaddig
