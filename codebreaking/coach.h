#pragma once

#include "scored_guess.h"

#include "core/codes.h"
#include "core/text_pattern.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace quaddig {

// The parts of the coach that the player turns on or off, each remembered between runs. With every
// part off the game is a plain one: guesses and their scores.
enum class CoachPart {
    codesThatFit,
    cannotBeTheCode,
    hints,
    digitNotes,
    provedDigits,
    liveReview,
    fittingOnBoard,
};
inline constexpr std::array everyCoachPart{CoachPart::codesThatFit, CoachPart::cannotBeTheCode, CoachPart::hints,
                                           CoachPart::digitNotes,   CoachPart::provedDigits,    CoachPart::liveReview,
                                           CoachPart::fittingOnBoard};

// The part's name where the player's choices are kept: "codesThatFit", "cannotBeTheCode"...
std::string_view coachPartName(CoachPart part);

// On at first, what tells nothing of the code unasked: a typed code that the scores rule out, the
// hint's button and the player's own notes. The codes that fit, counted or on the board, would name
// the code once it is the only one, and the proofs and the live review tell what the player may rather work out.
constexpr bool coachPartOnAtFirst(CoachPart part)
{
    return part == CoachPart::cannotBeTheCode || part == CoachPart::hints || part == CoachPart::digitNotes;
}

// The most codes that fit that the coach names in its line below the guess; above it, only their
// number is told. The analysis window names more (strategy/turn_analysis.h).
inline constexpr std::size_t namedFittingCodesLimit = 20;

// The codes that fit, as the coach names them: all of them once they are namedFittingCodesLimit or
// fewer, else none.
std::span<const Code> namedFittingCodes(std::span<const Code> codesThatFit);

// The coach's words, English unless the window gives them in the player's language; scores are
// written as the answer buttons write them.
struct CoachTexts {
    static constexpr char translationContext[] = "CoachTexts";
    // The typed code, the number of the guess it contradicts, that guess, the score the typed code
    // would give it and the score it was given.
    //: the typed code, the guess's number, the guess, two scores
    std::string cannotBeTheCode =
        playerText("CoachTexts", "%1 cannot be the code: against guess %2 (%3) it would score %4, not %5.");

    // Each text above, for the window to give in the player's language.
    auto all() { return std::tie(cannotBeTheCode); }
};

// Empty when `candidate` scores every guess as the code did; else why it cannot be the code, named
// by the first guess it scores otherwise:
//   "4521 cannot be the code: against guess 2 (1234) it would score Б= 1  К= 1, not Б= 0  К= 2."
std::string whyNotTheCode(Code candidate, std::span<const ScoredGuess> guesses, const CoachTexts& texts = {});

// What the answers prove of a digit.
enum class DigitProof {
    open,
    inCode,    // every code that fits holds it
    notInCode, // no code that fits holds it
};

// For each digit from 0 to 9, what the codes that fit prove of it; all open when none fits.
std::array<DigitProof, 10> digitProofs(std::span<const Code> codesThatFit);

// What the player notes of a digit; a click or a key moves a note on to the next, round again.
enum class DigitNote { unknown, inCode, notInCode };

class DigitNotes {
public:
    DigitNote of(int digit) const { return notes_[std::size_t(digit)]; }
    void moveOn(int digit);
    void clear() { notes_.fill(DigitNote::unknown); }

    bool operator==(const DigitNotes&) const = default;

private:
    std::array<DigitNote, 10> notes_{};
};

} // namespace quaddig
