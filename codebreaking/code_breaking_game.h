#pragma once

#include "hint.h"
#include "scored_guess.h"

#include "core/codes.h"
#include "core/random.h"
#include "core/text_pattern.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quaddig {

// The game's words, English unless the window gives them in the player's language. Patterns fill
// in "%1", "%2"... (core/text_pattern.h).
struct CodeBreakingTexts {
    static constexpr char translationContext[] = "CodeBreakingTexts";
    // A refused guess, with what was typed as %1 and the program's title as %2.
    std::string notFourDigits = playerText("CodeBreakingTexts", "%1: a guess is four digits");
    std::string nothingTyped = playerText("CodeBreakingTexts", "Type four digits to guess");
    //: a guess, then the program
    std::string repeatedDigit = playerText("CodeBreakingTexts", "%1: %2's codes have four different digits");
    std::string gameOver = playerText("CodeBreakingTexts", "%1: the game is over, start a new code to guess again");
    // A guess played before, with its number as %2.
    //: a guess, then the number of the guess it repeats
    std::string guessedBefore = playerText("CodeBreakingTexts", "%1 was guess %2");
    // What a guess is, where it is typed.
    //: what a guess is, in the empty field
    std::string guessOfDistinctDigits = playerText("CodeBreakingTexts", "four different digits");
    //: what a guess is, in the empty field
    std::string guessOfAnyDigits = playerText("CodeBreakingTexts", "four digits");
    // The end of the game: "Found in 5 guesses", "Found in 6 guesses, 2 hints taken",
    // "Given up after 3 guesses: the code was 4821".
    //: the guesses taken
    std::string found = playerText("CodeBreakingTexts", "Found in %1");
    //: the guesses, then the hints taken
    std::string foundWithHints = playerText("CodeBreakingTexts", "Found in %1, %2 taken");
    //: the guesses taken, then the code
    std::string givenUp = playerText("CodeBreakingTexts", "Given up after %1: the code was %2");
    CountedPhrase guesses = englishCount("guess", "guesses");
    CountedPhrase hints = englishCount("hint", "hints");

    // Each text above given by playerText, for the window to give in the player's language.
    auto all()
    {
        return std::tie(notFourDigits, nothingTyped, repeatedDigit, gameOver, guessedBefore, guessOfDistinctDigits,
                        guessOfAnyDigits, found, foundWithHints, givenUp);
    }
};

// The code of a typed text of four digits, nothing for any other text.
std::optional<Code> typedCode(std::string_view typed);
// `code` is one of the codes of `set`: of four different digits in Quaddig, any in Quaddig2.
bool isCodeOf(CodeSet set, Code code);

// A game in which the program keeps a code of its set and the player guesses it: the program
// scores each guess, and nothing of the code shows until it is found or given up. Each command is
// one thing the player does; after each, every listener hears that the game changed. The session
// (code_breaking_session.h) plays it for the window.
class CodeBreakingGame {
public:
    // The first code is drawn at once: Quaddig's of four different digits, Quaddig2's of any.
    CodeBreakingGame(CodeSet set, RandomSource& random);

    // Called after every command.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // A new code drawn, and everything of the game before forgotten.
    void newCode();
    // The same with `code` to break, such as today's code; throws std::invalid_argument for a code
    // that is not one of the game's.
    void newCode(Code code);
    // The game of `code` as it stood after `guesses` and `hintsTaken` hints, the last of them still
    // shown when `hintShown`, such as a game kept between runs; throws std::invalid_argument when
    // `code` is not one of the game's or a guess would be refused.
    void resume(Code code, std::span<const Code> guesses, int hintsTaken, bool hintShown = false);
    // What the player typed: scored and listed when it is a code of the game that was not guessed
    // before and the game goes on; refused otherwise, with refusal() telling why.
    void guess(std::string_view typed);
    // The code shown; no more guesses taken.
    void giveUp();
    // The hint of this turn shown by hint(), and counted: a game goes on record as helped.
    void takeHint();

    CodeSet codeSet() const { return set_; }
    // Every scored guess, the first first. None is ever taken back.
    const std::vector<ScoredGuess>& guesses() const { return guesses_; }
    int guessCount() const { return int(guesses_.size()); }
    bool found() const;
    bool givenUp() const { return givenUp_; }
    bool over() const { return found() || givenUp(); }
    // The turns at which a hint was taken.
    int hintsTaken() const { return hintsTaken_; }
    // The hint taken at this turn, until the next guess.
    const std::optional<Hint>& hint() const { return hint_; }
    // The code, once it is found or given up.
    std::optional<Code> revealedCode() const;
    // The code, only for keeping the game between runs: nothing shows it while the game goes on.
    Code keptCode() const { return code_; }
    // The codes of the game that score every guess as the code did, lowest first.
    const std::vector<Code>& codesThatFit() const { return codesThatFit_; }
    // Why the last command was a refused guess, named in the game of `programTitle`; empty after
    // any other command.
    std::string refusal(std::string_view programTitle, const CodeBreakingTexts& texts = {}) const;
    // How the game ended; empty while it goes on.
    std::string outcome(const CodeBreakingTexts& texts = {}) const;

private:
    enum class Refusal { none, nothingTyped, notFourDigits, repeatedDigit, guessedBefore, gameOver };

    Refusal refusalOf(std::string_view typed);
    void changed();

    CodeSet set_;
    RandomSource& random_;
    Code code_;
    std::vector<ScoredGuess> guesses_;
    std::vector<Code> codesThatFit_;
    bool givenUp_ = false;
    int hintsTaken_ = 0;
    std::optional<Hint> hint_;
    Refusal refusal_ = Refusal::none;
    std::string refusedText_;
    // The number of the guess that the refused text repeats.
    int guessRepeated_ = 0;
    std::vector<std::function<void()>> listeners_;
};

} // namespace quaddig
