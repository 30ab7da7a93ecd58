#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "exact_search/depth_limited_search.h"
#include "exact_search/guess_kinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace quaddig {

struct ProofBranch;

// How a guess breaks every code in play within a number of guesses: for each answer but four
// bulls that a code in play gives it, the codes then left and how they are broken in turn. The
// tree of a single code has no branches: that code is the guess, and four bulls end it.
struct ProofTree {
    Code guess;
    std::vector<ProofBranch> branches;
};

struct ProofBranch {
    Response response;
    std::vector<Code> codesLeft;
    ProofTree next;
};

// An answer to a guess after which the codes left cannot be broken within the guesses that remain.
struct Defeat {
    Response response;
    std::vector<Code> codesLeft;
};

// Which guesses break every code of a set in play within two or three guesses, that guess
// included, whatever the answers. Guesses that every code in play answers alike split every part
// of it alike, so the guesses are weighed by their rows of answers, one row for many guesses; with
// two guesses left a part needs a row that answers each of its codes differently.
class WinningGuessSearch {
public:
    // The most codes in play: as many as three guesses can break.
    static constexpr std::size_t mostCodesInPlay = 183;

    // `guessesAsked` are the guesses that left `inPlay`; throws std::invalid_argument for more than
    // mostCodesInPlay codes in play.
    WinningGuessSearch(CodeSet set, std::vector<Code> guessesAsked, std::vector<Code> inPlay);

    // Whether some guess breaks every code in play within `guesses` (at most three).
    bool breakableWithin(int guesses);
    bool winsWithin(Code guess, int guesses);
    // Every code of the program that wins within `guesses`, ascending; none when more than `most`
    // do.
    std::vector<Code> winningGuesses(int guesses, std::size_t most = SIZE_MAX);
    // The tree of a guess that wins within `guesses`, from the exact search.
    ProofTree proofOf(Code guess, int guesses);
    // For a guess that does not win within `guesses`: the answer whose codes left are the most of
    // those that the guesses left cannot break.
    Defeat defeatOf(Code guess, int guesses);

private:
    // The places in the codes in play of the codes of a part, one bit each.
    using PartKey = std::array<std::uint64_t, 3>;
    std::vector<std::uint8_t> rowOf(Code guess) const;
    bool rowWinsWithin(const std::uint8_t* row, int guesses);
    bool partBreaksWithin(const std::uint8_t* row, int response, int size, int guesses);
    bool splitsApart(std::span<const int> places) const;
    ProofTree treeOf(const std::vector<Code>& codes, const GuessKinds& kinds, int guesses);

    CodeSet set_;
    std::vector<Code> inPlay_;
    GuessKinds kinds_;
    DepthVerdicts verdicts_;
    DepthLimitedSearch search_;
    // Every distinct row of answers, one after the other, with the guesses that get each.
    std::vector<std::uint8_t> rows_;
    std::vector<std::vector<Code>> guessesOfRow_;
    // What two guesses settle of a part.
    std::map<PartKey, bool> withinTwo_;
};

// The same winning guesses, asked of the exact search for the least worst case guess by guess
// (one guess of each row): what every puzzle's proof is checked against. Empty when the codes in
// play can be broken within one guess fewer.
std::vector<Code> provedWinningGuesses(CodeSet set, std::span<const Code> guessesAsked,
                                       std::span<const Code> inPlay, int guesses);

} // namespace quaddig
