#pragma once

#include "core/codes.h"

#include <array>
#include <span>
#include <vector>

namespace quaddig {

// The ways of reordering the four positions and renaming the digits alike that leave every guess
// asked so far as it was. Such a renaming keeps every answer, so it turns the codes that the
// answers leave into each other, and two guesses that it turns into each other split those codes
// into parts of the same sizes: of each kind of guess, one needs weighing.
class GuessSymmetries {
public:
    explicit GuessSymmetries(std::span<const Code> guessesAsked);

    // The lowest code of the kind of `code`: the same for every code of that kind.
    Code lowestAlike(Code code) const;
    // Whether every symmetry turns the codes of `codes` into codes of `codes`: so it is when they
    // are the codes that the answers to the guesses asked leave.
    bool keep(std::span<const Code> codes) const;

private:
    struct Renaming {
        std::array<int, 4> positions;
        // The digits of the guesses asked; -1 for the digits that no guess asked holds.
        std::array<int, 10> digitMap;
    };
    static int imageOf(Code code, const Renaming& renaming, const std::array<int, 10>& freeDigitMap);

    std::vector<Renaming> renamings_;
    // The digits that no guess asked holds, lowest first: any renaming among them keeps every guess.
    std::vector<int> freeDigits_;
};

} // namespace quaddig
