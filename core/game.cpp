#include "game.h"

#include "pending_note.h"
#include "scoring.h"

#include <algorithm>

namespace quaddig {

Game::Game(const GameRules& rules, RandomSource& random)
    : rules_(rules), random_(random), state_(rules.listCapacity)
{
    state_.candidateCount = codeSetSize();
    if (rules_.seedsAtCreation)
        random_.seedFromClock();
}

SavedGameState::SavedGameState(const GameState& state)
    : SavedGameState(state, std::max(state.candidateCount, state.survivorCount))
{
}

SavedGameState::SavedGameState(const GameState& state, int slotsThatMayChange) : withoutLists_(0)
{
    const auto candidates = state.candidateList.firstSlots(slotsThatMayChange);
    const auto survivors = state.survivorList.firstSlots(slotsThatMayChange);
    candidateSlots_.assign(candidates.begin(), candidates.end());
    survivorSlots_.assign(survivors.begin(), survivors.end());
    withoutLists_ = state;
    withoutLists_.candidateList = CodeList(0);
    withoutLists_.survivorList = CodeList(0);
}

void SavedGameState::restoreInto(GameState& state) const
{
    CodeList candidateList = std::move(state.candidateList);
    CodeList survivorList = std::move(state.survivorList);
    state = withoutLists_;
    state.candidateList = std::move(candidateList);
    state.survivorList = std::move(survivorList);
    state.candidateList.setFirstSlots(candidateSlots_);
    state.survivorList.setFirstSlots(survivorSlots_);
}

std::size_t SavedGameState::memoryBytes() const
{
    return sizeof(SavedGameState) + withoutLists_.pendingNote.capacity()
        + (candidateSlots_.capacity() + survivorSlots_.capacity()) * sizeof(Code);
}

LogEntry Game::startNewGame(std::optional<Code> firstGuess)
{
    state_.candidateCount = codeSetSize();
    if (firstGuess) {
        state_.guess = *firstGuess;
    } else {
        // A picker's game draws too, so that the generator lives as in every other game.
        const Code drawn = rules_.firstGuess(random_);
        state_.guess = state_.guessPicker ? state_.guessPicker->firstGuess() : drawn;
    }
    scoreGuess();
    const LogEntry opening{state_.turnIndex,
                           state_.customMode ? customGuessLine() : guessLine('*', state_.candidateCount),
                           std::nullopt};
    if (state_.customMode)
        state_.pendingNote = std::to_string(state_.survivorCount);
    state_.survivorCount = state_.candidateCount;
    state_.respBulls = 0;
    state_.respCows = 0;
    return opening;
}

void Game::prepareNewGame(GameState& state, const ShortText& entryText) const
{
    state.secret = entryText;
    state.survivorCount = codeSetSize();
    state.turnIndex = 0;
}

ShortText Game::drawRandomSecret()
{
    setRandomSecret(rules_.randomSecret(random_));
    return state_.secret;
}

void Game::setRandomSecret(const ShortText& secret)
{
    state_.secret = secret;
    state_.customMode = false;
}

void Game::toggleCustomMode()
{
    state_.customMode = !state_.customMode;
}

LogEntry Game::answer(Response response, std::optional<Code> nextGuess)
{
    state_.respBulls = response.bulls;
    state_.respCows = response.cows;
    state_.pendingNote =
        (std::to_string(response.bulls) + ':' + std::to_string(response.cows) + ' ' + state_.pendingNote)
            .substr(0, pendingNoteLimit);
    rules_.narrow(state_);
    state_.guess = nextGuess ? *nextGuess : pickedNextGuess();
    ++state_.turnIndex;
    scoreGuess();
    if (!state_.customMode)
        return {state_.turnIndex, guessLine('+', state_.survivorCount), std::nullopt};
    LogEntry entry{state_.turnIndex, customGuessLine(), state_.pendingNote};
    state_.pendingNote = std::to_string(state_.survivorCount);
    return entry;
}

Code Game::pickedNextGuess()
{
    if (state_.guessPicker)
        if (const std::optional<Code> picked = state_.guessPicker->nextGuess(state_))
            return *picked;
    return rules_.pickNextGuess(state_, random_);
}

void Game::scoreGuess()
{
    const ShortText guessText = state_.guess.text();
    const Score score = rules_.secretIsProbe ? scoreByMarking(state_.secret, guessText)
                                             : scoreByMarking(guessText, state_.secret);
    state_.scoreBulls = score.bulls;
    state_.scoreCows = score.cows;
}

// "2  5930 1:1 +1260": line number, guess, its score against the secret, and behind "*" (a new
// game) or "+" (a turn) how many codes were in play when the guess was drawn.
std::string Game::guessLine(char countMarker, int count) const
{
    return customGuessLine() + std::to_string(state_.scoreBulls) + ':' + std::to_string(state_.scoreCows) + ' '
        + countMarker + std::to_string(count);
}

// "2  5930 ": custom mode knows no score; the user's answer is added behind it later.
std::string Game::customGuessLine() const
{
    return std::to_string(state_.turnIndex + 1) + "  " + state_.guess.text().utf8() + ' ';
}

} // namespace quaddig
