/*
 * Runs one game of guessing a hidden code and turns ended games into statistics. A typed guess is
 * first checked for a reason to refuse it; an accepted one is scored, narrows the list of codes
 * that fit and joins the history. Hints are worked out from that list and history, so both must be
 * up to date before one is taken. Each action that changes the game ends by calling the listeners,
 * which then see the finished state.
 */
#include "code_breaking_game.h"

#include "player_statistics.h"
#include "session_services.h"

#include "strategy/partition.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quaddig {
namespace {

Code drawCode(CodeSet set, RandomSource& random)
{
    const ShortText digits = set == CodeSet::distinctDigits ? bik011DistinctDigits(random) : bik011AnyDigits(random);
    // Dereferenced unchecked: the drawn digits must always read as a code.
    return *typedCode(digits.utf8());
}

} // namespace

CodeBreakingGame::CodeBreakingGame(CodeSet set, RandomSource& random) : set_(set), random_(random)
{
    newCode();
}

void CodeBreakingGame::newCode()
{
    newCode(drawCode(set_, random_));
}

void CodeBreakingGame::newCode(Code code)
{
    // Checked before anything is changed, so a rejected code leaves the current game as it was.
    if (!isCodeOf(set_, code))
        throw std::invalid_argument(std::to_string(code.number()) + " is not a code of this game");
    code_ = code;
    guesses_.clear();
    const auto everyCode = codesOf(set_);
    // Starts with the whole code set; each accepted guess then cuts it down.
    codesThatFit_.assign(everyCode.begin(), everyCode.end());
    givenUp_ = false;
    hintsTaken_ = 0;
    hint_.reset();
    refusal_ = Refusal::none;
    changed();
}

void CodeBreakingGame::resume(Code code, std::span<const Code> guesses, int hintsTaken, bool hintShown)
{
    newCode(code);
    // Replaying through guess() rebuilds the scores and the codes that fit instead of taking them
    // from the caller. The guesses must come in their first order, and a repeated one is refused
    // and so throws. Listeners are called at each step, before the hints are restored.
    for (Code guessed : guesses) {
        guess(guessed.text().utf8());
        if (refusal_ != Refusal::none)
            throw std::invalid_argument(guessed.text().utf8() + " is not a guess of this game");
    }
    // The hint shown again, not taken again: a turn takes one hint at most.
    if (hintShown && !over())
        hint_ = hintFor(set_, codesThatFit_, std::vector<Code>(guesses.begin(), guesses.end()));
    // Set last, because newCode() put the count back to 0.
    hintsTaken_ = hintsTaken;
    changed();
}

void CodeBreakingGame::guess(std::string_view typed)
{
    // A refused guess changes only the refusal and its text; the history, the codes that fit and
    // the shown hint stay.
    refusal_ = refusalOf(typed);
    refusedText_ = refusal_ == Refusal::none ? std::string() : std::string(typed);
    if (refusal_ == Refusal::none) {
        const Code guessed = *typedCode(typed);
        const Score score = scoreCodes(guessed, code_);
        // Groups the remaining codes by the answer each would give to this guess and keeps the
        // group of the real score, so the hidden code itself stays in the list.
        codesThatFit_ = partition(guessed, codesThatFit_)[std::size_t(responseIndex(score))];
        // The size is taken after the narrowing, so the record tells how many codes fit once this
        // guess was answered.
        guesses_.push_back({guessed, score, int(codesThatFit_.size())});
        // The hint was worked out for the position before this guess.
        hint_.reset();
    }
    changed();
}

void CodeBreakingGame::giveUp()
{
    // Giving up after the code was found does nothing to the result: the win stands.
    givenUp_ = !found();
    hint_.reset();
    refusal_ = Refusal::none;
    changed();
}

void CodeBreakingGame::takeHint()
{
    // Asking again while a hint is shown neither replaces it nor counts a second one, yet it still
    // clears the refusal and calls the listeners.
    if (!over() && !hint_) {
        std::vector<Code> asked;
        for (const ScoredGuess& scored : guesses_)
            asked.push_back(scored.guess);
        hint_ = hintFor(set_, codesThatFit_, asked);
        ++hintsTaken_;
    }
    refusal_ = Refusal::none;
    changed();
}

bool CodeBreakingGame::found() const
{
    // Looking at the last guess is enough as long as no guess is accepted after the winning one.
    return !guesses_.empty() && guesses_.back().guess == code_;
}

std::optional<Code> CodeBreakingGame::revealedCode() const
{
    return over() ? std::optional(code_) : std::nullopt;
}

std::string CodeBreakingGame::refusal(std::string_view programTitle, const CodeBreakingTexts& texts) const
{
    switch (refusal_) {
    case Refusal::none:
        return {};
    case Refusal::nothingTyped:
        return texts.nothingTyped;
    case Refusal::notFourDigits:
        return fillPattern(texts.notFourDigits, {refusedText_});
    case Refusal::repeatedDigit:
        return fillPattern(texts.repeatedDigit, {refusedText_, programTitle});
    case Refusal::guessedBefore:
        return fillPattern(texts.guessedBefore, {refusedText_, std::to_string(guessRepeated_)});
    case Refusal::gameOver:
        return fillPattern(texts.gameOver, {refusedText_});
    }
    return {};
}

std::string CodeBreakingGame::outcome(const CodeBreakingTexts& texts) const
{
    const std::string guessesTaken = texts.guesses(guessCount());
    if (givenUp_)
        return fillPattern(texts.givenUp, {guessesTaken, code_.text().utf8()});
    if (!found())
        return {};
    if (hintsTaken_ > 0)
        return fillPattern(texts.foundWithHints, {guessesTaken, texts.hints(hintsTaken_)});
    return fillPattern(texts.found, {guessesTaken});
}

// Returns the first reason that applies, so the order matters: an ended game refuses even empty
// text, and the digits are compared only once the text has read as a code. In a game of distinct
// digits 1123 is refused for its repeated digit before the history is searched. Also stores the
// number of the earlier guess, which refusal() puts in its message.
CodeBreakingGame::Refusal CodeBreakingGame::refusalOf(std::string_view typed)
{
    if (over())
        return Refusal::gameOver;
    if (typed.empty())
        return Refusal::nothingTyped;
    const std::optional<Code> code = typedCode(typed);
    if (!code)
        return Refusal::notFourDigits;
    if (set_ == CodeSet::distinctDigits && !hasDistinctDigits(*code))
        return Refusal::repeatedDigit;
    const auto before = std::ranges::find(guesses_, *code, &ScoredGuess::guess);
    if (before != guesses_.end()) {
        // Guesses are numbered from 1 for the player: a match at index 0 is guess 1.
        guessRepeated_ = int(before - guesses_.begin()) + 1;
        return Refusal::guessedBefore;
    }
    return Refusal::none;
}

void CodeBreakingGame::changed()
{
    for (const auto& listener : listeners_)
        listener();
}

void PlayerStatistics::record(const EndedGame& ended)
{
    const CodeBreakingGame& game = ended.game;
    if (!game.over())
        return;
    // Help from the coach counts like a hint taken: a win in 5 guesses with either goes to
    // addFoundWithHints(), without its number of guesses, while the daily result keeps the 5.
    const bool helped = game.hintsTaken() > 0 || ended.coachNamedCode;
    if (game.givenUp())
        addGivenUp();
    else if (helped)
        addFoundWithHints();
    else
        addFound(game.guessCount());
    if (ended.todaysCode) {
        using enum DailyResult::Outcome;
        addDaily(ended.day, {game.givenUp() ? givenUp : helped ? foundWithHelp : found, game.guessCount()});
    }
}

// Goes by the game alone, with neither the coach's help nor a daily result; a game still running
// adds nothing.
void PlayerStatistics::record(const CodeBreakingGame& game)
{
    if (game.givenUp())
        addGivenUp();
    else if (game.found() && game.hintsTaken() > 0)
        addFoundWithHints();
    else if (game.found())
        addFound(game.guessCount());
}

} // namespace quaddig
