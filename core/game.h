#pragma once

#include "codes.h"
#include "game_state.h"
#include "random.h"
#include "short_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

struct Response {
    int bulls = 0;
    int cows = 0;
    constexpr bool operator==(const Response&) const = default;
};

// What differs between the two programs' games.
struct GameRules {
    CodeSet codeSet;
    int listCapacity;
    // Quaddig2 scores the secret (probe) against the guess (target); Quaddig the other way round.
    // The order matters only for secrets that are not codes.
    bool secretIsProbe;
    // Quaddig seeds its generator once at start-up; Quaddig2 at every first guess instead.
    bool seedsAtCreation;
    Code (*firstGuess)(RandomSource&);
    ShortText (*randomSecret)(RandomSource&);
    // The program's own part of a turn: narrow the codes in play by the response in
    // respBulls/respCows and leave them in slots 1 to n of both lists with both counts n
    // (Quaddig's first turn leaves survivorList alone).
    void (*narrow)(GameState&);
    // Then the pick of the next guess among them, from the list that the program reads at the
    // turn just answered.
    Code (*pickNextGuess)(const GameState&, RandomSource&);
};

// A way of choosing guesses other than the rules' random pick, kept for a whole game.
class GuessPicker {
public:
    virtual ~GuessPicker() = default;
    virtual Code firstGuess() const = 0;
    // The guess after an answer, once the turn has left the codes in play in candidateList slots 1
    // to candidateCount. Nothing when no code fits the answers: the rules' random pick follows.
    virtual std::optional<Code> nextGuess(const GameState& state) const = 0;
};

// A line of the game log: the guess line, at line turnIndex + 1, and in custom mode the note
// that ends the line before it.
struct LogEntry {
    int turnIndex = 0;
    std::string text;
    std::optional<std::string> noteOnPreviousLine;
};

// The game's state at one moment, for going back to it later in the same game. It leaves out the
// list slots that no move after it can have changed: a turn writes only the slots up to the count
// it leaves, which is never more than the count before it, and nothing else writes a list before
// the next new game. A history of thousands of answers then keeps few slots per answer.
class SavedGameState {
public:
    explicit SavedGameState(const GameState& state);
    // The state with only its lists' first `slotsThatMayChange` slots: for a state that is put
    // back into the lists of a later moment when no move since has written past those slots.
    SavedGameState(const GameState& state, int slotsThatMayChange);
    // Puts the state back into `state`, whose lists are those of a later moment of the same game.
    void restoreInto(GameState& state) const;
    std::size_t memoryBytes() const;

private:
    GameState withoutLists_;
    std::vector<Code> candidateSlots_;
    std::vector<Code> survivorSlots_;
};

// The game: its state and every move the user can make, without any drawing.
class Game {
public:
    // The start values of the state, as the window gets them when it is created.
    Game(const GameRules& rules, RandomSource& random);

    const GameRules& rules() const { return rules_; }
    const GameState& state() const { return state_; }
    // Back to a moment saved earlier in the game in progress.
    void restore(const SavedGameState& saved) { saved.restoreInto(state_); }
    // Back to a whole state: the start of a game played again, or a game given back by redo.
    void restore(GameState state) { state_ = std::move(state); }
    int codeSetSize() const { return quaddig::codeSetSize(rules_.codeSet); }

    // The state half of the new-game sequence (bk3): draws and scores the first guess and gives
    // the opening log line.
    // A replay sets the first guess instead of drawing it.
    LogEntry startNewGame(std::optional<Code> firstGuess = std::nullopt);
    // "New game": the entry field's text becomes the secret, and the turns count from 0 again.
    // The new-game sequence follows.
    void prepareNewGame(const ShortText& entryText) { prepareNewGame(state_, entryText); }
    // The same for another state of this game.
    void prepareNewGame(GameState& state, const ShortText& entryText) const;
    // The picker of the guesses of the game in progress; none for the rules' random pick. Set it
    // just before a new game starts: a game keeps its picker, and undo and replays with it.
    void useGuessPicker(const GuessPicker* picker) { state_.guessPicker = picker; }
    // "Random": a random secret counts at once, and custom mode is off. Returns the secret.
    ShortText drawRandomSecret();
    void toggleCustomMode();
    // One of the thirteen answers (mazz2): the codes that disagree are struck out, a new guess is
    // picked and scored. Returns the log line of the new guess. A replay sets the next guess
    // instead of picking it.
    LogEntry answer(Response response, std::optional<Code> nextGuess = std::nullopt);
    // "Random" with the secret that it drew: as drawRandomSecret, without drawing.
    void setRandomSecret(const ShortText& secret);

private:
    Code pickedNextGuess();
    void scoreGuess();
    std::string guessLine(char countMarker, int count) const;
    std::string customGuessLine() const;

    const GameRules& rules_;
    RandomSource& random_;
    GameState state_;
};

} // namespace quaddig
