#pragma once

#include "codebreaking/code_breaking_game.h"
#include "core/codes.h"
#include "core/scoring.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <span>
#include <vector>

namespace quaddig::testing {

// A game under way, for a table of cases: its code and the guesses so far.
struct Position {
    const char* name;
    CodeSet set;
    Code code;
    std::vector<Code> guesses;
};

// A failed case names itself.
inline void PrintTo(const Position& each, std::ostream* out)
{
    *out << each.name;
}

// Bulls and cows counted by hand, apart from the program's scorers: bulls in place, then every
// digit shared as often as both hold it.
inline Score plainScore(Code guess, Code code)
{
    const auto guessDigits = guess.digits();
    const auto codeDigits = code.digits();
    std::array<int, 10> inGuess{};
    std::array<int, 10> inCode{};
    int bulls = 0;
    for (std::size_t position = 0; position < 4; ++position) {
        bulls += guessDigits[position] == codeDigits[position] ? 1 : 0;
        ++inGuess[std::size_t(guessDigits[position])];
        ++inCode[std::size_t(codeDigits[position])];
    }
    int shared = 0;
    for (std::size_t digit = 0; digit < 10; ++digit)
        shared += std::min(inGuess[digit], inCode[digit]);
    return {bulls, shared - bulls};
}

// The codes of a game, counted from 0000 to 9999 rather than read from the program's tables.
inline std::vector<Code> plainCodeSet(CodeSet set)
{
    std::vector<Code> codes;
    for (int number = 0; number < 10000; ++number) {
        const auto digits = Code(number).digits();
        std::array<int, 10> held{};
        for (int digit : digits)
            ++held[std::size_t(digit)];
        if (set == CodeSet::anyDigits || std::ranges::max(held) == 1)
            codes.emplace_back(number);
    }
    return codes;
}

// Every code of the set that scores each guess as `secret` does.
inline std::vector<Code> plainCodesThatFit(CodeSet set, Code secret, std::span<const Code> guesses)
{
    std::vector<Code> fitting;
    for (Code code : plainCodeSet(set)) {
        const auto scoresAlike = [&](Code guess) { return plainScore(guess, code) == plainScore(guess, secret); };
        if (std::ranges::all_of(guesses, scoresAlike))
            fitting.push_back(code);
    }
    return fitting;
}

// `guesses` scored against `code` by hand, each with the codes that fit after it, as a game would
// list them; a guess may come twice, as no game takes it.
inline std::vector<ScoredGuess> plainScoredGuesses(CodeSet set, Code code, std::span<const Code> guesses)
{
    std::vector<ScoredGuess> scored;
    for (std::size_t index = 0; index < guesses.size(); ++index)
        scored.push_back({guesses[index], plainScore(guesses[index], code),
                          int(plainCodesThatFit(set, code, guesses.first(index + 1)).size())});
    return scored;
}

// The draws with which the game draws `code`: its four digits, one draw each.
inline void scriptCode(ScriptedRandom& random, Code code)
{
    for (int digit : code.digits())
        random.thenDraw(digit, 10);
}

// A game of `set` whose code is `code`, with `guesses` played.
class GameWithCode {
public:
    GameWithCode(CodeSet set, Code code, std::span<const Code> guesses = {})
        : random_(scripted(code)), game_(set, random_)
    {
        for (Code guess : guesses)
            game_.guess(guess.text().utf8());
    }
    GameWithCode(CodeSet set, Code code, std::initializer_list<Code> guesses)
        : GameWithCode(set, code, std::span(guesses.begin(), guesses.size()))
    {
    }

    CodeBreakingGame& game() { return game_; }

private:
    static ScriptedRandom scripted(Code code)
    {
        ScriptedRandom random;
        scriptCode(random, code);
        return random;
    }

    ScriptedRandom random_;
    CodeBreakingGame game_;
};

// A game against 5071, played to its end unless it says otherwise: a hint taken first, then the
// guesses, then given up when asked.
struct PlayedGame {
    std::vector<Code> guesses;
    bool hint = false;
    bool givenUp = false;
};

// `played` as it stands at its end, for `use` to read.
template <typename Use>
void playGame(const PlayedGame& played, Use use)
{
    GameWithCode withCode(CodeSet::distinctDigits, Code(5071));
    CodeBreakingGame& game = withCode.game();
    if (played.hint)
        game.takeHint();
    for (Code guess : played.guesses)
        game.guess(guess.text().utf8());
    if (played.givenUp)
        game.giveUp();
    use(game);
}

} // namespace quaddig::testing
