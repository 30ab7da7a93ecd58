#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "exact_search/solved_sets.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace quaddig {

// How a figure of play is known.
enum class FigureSource {
    // Proved the fewest: by the "Fewest guesses on average" tree where it is proved optimal (all of
    // Quaddig's; Quaddig2's in twelve of the thirteen parts after its first guess), or by a search
    // of every guess.
    exact,
    // What the "Fewest guesses on average" strategy needs: its tree's figure where the tree reaches
    // the codes but is not proved optimal, else its one-step pick played out. Perfect play may need
    // fewer.
    strategyEstimate,
};

// The guesses in all over a set of codes in play, each code counting the guesses up to and
// including the one that equals it.
struct PlayFigure {
    long guessesInAll = 0;
    FigureSource source = FigureSource::exact;

    bool operator==(const PlayFigure&) const = default;
};

// The guesses in all that the "Fewest guesses on average" tree needs over `inPlay`, and whether
// they are proved the fewest, where the tree reaches those codes or a renaming of them (positions
// reordered and digits renamed alike, which needs the same guesses); none elsewhere.
std::optional<PlayFigure> meanTreeFigure(CodeSet set, std::span<const Code> inPlay);

// Whether the tree's own figure at `inPlay`, a set that it stores, is proved the fewest: it lies in a
// part where the tree is proved optimal. Quick: it looks at one code of the set.
bool meanTreeProvedAt(CodeSet set, std::span<const Code> inPlay);

// A part of the codes after the mean tree's first guess, by its answer, where the tree is proved
// to need the fewest guesses, with the guesses in all it needs there after the first.
struct ProvedTreePart {
    Response answer;
    long guessesInAll = 0;
};
// Those parts, where the tree is not proved optimal as a whole (Quaddig2); none for Quaddig, whose
// whole tree is.
std::vector<ProvedTreePart> provedTreeParts(CodeSet set);

// Sets of codes in play up to this size are searched exactly, in a few milliseconds on average
// and a tenth of a second at worst: 30 codes in Quaddig, 12 in Quaddig2, whose searches weigh
// twice as many guesses.
int searchedSetLimit(CodeSet set);

// The fewest guesses that play needs over sets of codes in play of one game, as exactly as can be
// known quickly: a set of up to searchedSetLimit codes is searched; a larger one is looked up in
// the mean tree, up to a reordering of the positions and a renaming of the digits, which need the
// same guesses; any other is played out with the mean strategy's one-step pick. Whatever is worked
// out is remembered for the next question. Each game's tree is indexed on its first use, in a
// tenth to a fifth of a second.
class PerfectPlay {
public:
    explicit PerfectPlay(CodeSet set);

    CodeSet codeSet() const { return set_; }

    // Over `inPlay`, the codes that the answers to `guessesAsked` leave.
    PlayFigure fewestGuesses(std::span<const Code> inPlay, std::span<const Code> guessesAsked);
    // The same with `guess` asked first and play as above after it.
    PlayFigure guessesWith(Code guess, std::span<const Code> inPlay, std::span<const Code> guessesAsked);

private:
    PlayFigure searched(std::span<const Code> inPlay, std::span<const Code> guessesAsked);
    PlayFigure playedOut(std::span<const Code> inPlay, std::span<const Code> guessesAsked);

    CodeSet set_;
    SolvedSets solved_;
    // By the codes themselves: a played-out figure depends on the pick's order among alike guesses.
    std::unordered_map<std::u16string, long> playedOutFigures_;
};

} // namespace quaddig
