#pragma once

#include "core/codes.h"
#include "core/random.h"
#include "strategy/strategies.h"
#include "display/canvas.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaddig {
class ImageCanvas;
}

namespace quaddig::soak {

// The game's generator, with a record of every draw and seeding that the game took, which the
// reference model then takes in the same order: both play with the same numbers, and a game that
// draws more or fewer numbers than the rules ask shows as a record not used up or run dry.
class SharedDraws final : public RandomSource {
public:
    explicit SharedDraws(std::uint64_t seed) : generator_(seed) {}

    double nextReal() override;
    void seedFromClock() override;

    // The model's side.
    double takeReal();
    void takeSeeding();
    bool usedUp() const { return record_.empty(); }
    // The first time the model asked for something that the game did not take.
    const std::optional<std::string>& mismatch() const { return mismatch_; }

private:
    // A draw, or nothing for a seeding.
    std::deque<std::optional<double>> record_;
    FixedSeedRandom generator_;
    std::optional<std::string> mismatch_;
};

// The rules of one program as the model knows them.
struct ModelRules {
    bool distinctDigits;
    int listCapacity;
    // Quaddig2 scores the secret (probe) against the guess (target); Quaddig the other way round.
    bool secretIsProbe;
    bool seedsAtCreation;
};

inline constexpr ModelRules quaddigModelRules{true, 1500, false, true};
inline constexpr ModelRules quaddig2ModelRules{false, 10000, true, false};

// A text written on the picture, as the model expects it.
struct ModelText {
    int x = 0;
    int y = 0;
    std::string text;
    Colour box;
    bool bold = false;
    // The pixels it covers in the expected picture.
    QRect area;
};

// The score by marking of a probe against a target, written out plainly on texts of up to four
// characters: bulls first, then each probe position takes the first unused target position that
// holds its character. Positions used are marked with values that no character equals.
std::array<int, 2> markingScore(std::u32string_view probe, std::u32string_view target);

// An answer given in the game: the log line of the guess it answered, the guess and the answer.
struct ModelAnswer {
    int line = 0;
    std::string guess;
    int bulls = 0;
    int cows = 0;
};

// A move of a game after its new-game sequence: 'a' an answer, 'v' four bulls, 'r' "Random"
// (with the secret drawn), 't' the toggle; with the guess on screen when it was made.
struct ModelMove {
    char kind = 'a';
    std::string guess;
    int bulls = 0;
    int cows = 0;
    std::u32string secret;
};

struct ModelState;

// All that the model knows of one moment: the game, the controls and its account of the picture.
// Undo gives back a moment whole.
struct ModelState {
    // The game state as the model has it.
    std::string guess;
    std::u32string secret = U"XXXX";
    int respBulls = 0;
    int respCows = 0;
    int scoreBulls = 0;
    int scoreCows = 0;
    int turnIndex = 0;
    bool customMode = false;
    std::string pendingNote;
    std::array<int, 4> guessDigits{};
    std::vector<std::string> candidateList;
    int candidateCount = 0;
    std::vector<std::string> survivorList;
    int survivorCount = 0;
    // The answers given in this game, in order.
    std::vector<ModelAnswer> answers;
    // Every move of this game, and the moment just before its first guess was drawn.
    std::vector<ModelMove> moves;
    std::shared_ptr<const ModelState> startOfGame;
    // The log's lines, one per guess, each with the custom note written at its end.
    std::vector<std::string> logLines;

    // The window's controls as the model has them.
    std::u32string entryText = U"XXXX";
    bool entryEnabled = true;
    bool newGameEnabled = false;

    // The picture as the model has it: each cell's colour and the move that painted it last
    // ("the grid", "the code set", "answer 3": the answer to guess 3; short, as undo copies them
    // all), and the texts written since the log was last wiped.
    std::vector<Colour> cellColours;
    std::vector<std::string> cellPaintedBy;
    std::vector<ModelText> texts;
    // The texts written by the last move.
    std::vector<ModelText> textsOfLastMove;
};

// The rules of both games written plainly and slowly, as a person would follow them with pencil
// and paper: codes are texts, lists are rows of texts, every filter scores each code in full,
// and log lines are put together from their parts. It draws what it expects on a picture of its
// own, cell by cell and text by text, and keeps for each cell the colour it was last painted.
// Every move keeps the moment before it, for undo. A change of answer plays the game again from its
// start with the guesses as they were.
class ReferenceModel : public ModelState {
public:
    ReferenceModel(const ModelRules& rules, SharedDraws& draws, ImageCanvas& picture);

    // The moves of the window.
    void firstPaint();
    void newGame(const std::u32string& entryText);
    void randomSecret();
    void toggleCustomMode();
    void answer(int bulls, int cows);
    void victory();
    // "Change answer N": the game played again from its start with the answer to the guess of log
    // line `line` changed, the same guesses asked, the guess after the last answer drawn anew.
    // Whether the line had an answer or four bulls to change.
    bool changeAnswer(int line, int bulls, int cows);
    // Typing or pasting into the entry field: what was taken back can no longer be given again.
    void entryEdited();
    // Takes back the last click of an answer button, or gives back what was taken back last;
    // whether there was one.
    bool undo();
    bool redo();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !takenBack_.empty(); }

    // The strategy whose guesses the games take in place of the random pick; a new game draws its
    // first guess all the same.
    void useStrategy(StrategyKind kind) { strategy_ = kind; }

    // What a person reads resting the pointer on the cell of `number`.
    std::string cellDescription(int number) const;
    // How many answers, from the first, the code of `number` fits; none for a number that is no
    // code of the game.
    std::optional<int> answersFitted(int number) const;

private:
    // The codes of the program's set in ascending order, written out once.
    std::vector<std::string> writeOutCodeSet() const;
    int codeSetSize() const { return int(codeSet_.size()); }
    CodeSet codeSetOf() const { return rules_.distinctDigits ? CodeSet::distinctDigits : CodeSet::anyDigits; }
    int drawBelow(int k);
    std::string firstGuess();
    std::string pickFrom(const std::vector<std::string>& list, int count);
    bool keptBy(const std::string& code) const;
    void firstTurn();
    void laterTurn();
    void scoreTheGuess();
    std::string lineStart() const;

    // The moment before a move, for undo; what was taken back can no longer be given again.
    void remember();
    void playAnswer(int bulls, int cows);
    void playVictory();
    void playRandomSecret(std::optional<std::u32string> secret);
    void playToggle();

    void setBrush(Colour colour);
    void regularFont();
    void paintCell(const std::string& code, const std::string& paintedBy);
    void write(int x, int y, const std::string& text);
    void wipeLog();

    // A moment with what the model's picture was drawing with.
    struct Moment {
        ModelState state;
        Colour brush;
        bool bold = false;
    };
    Moment momentNow() const;
    // Gives back the moment on top of `from`, keeping the moment now on top of `to`.
    bool giveBackTop(std::vector<Moment>& from, std::vector<Moment>& to);
    // Draws the picture again from the account where it differs from the picture shown: each cell
    // whose colour differs, and the log, wiped and its texts written again in order. A cell's
    // pixels are its colour and its outline; nothing but the log's texts draws in the log.
    void drawAgain(const std::vector<Colour>& coloursShown);

    const ModelRules& rules_;
    const std::vector<std::string> codeSet_;
    SharedDraws& draws_;
    ImageCanvas& picture_;
    Colour brush_;
    bool bold_ = false;
    // The moments before the clicks done, the last on top, and those at which clicks were taken back.
    std::vector<Moment> done_;
    std::vector<Moment> takenBack_;
    // While a game is played again: the guess to take instead of the next draw.
    std::optional<std::string> guessToTake_;
    StrategyKind strategy_ = StrategyKind::random;
};

} // namespace quaddig::soak
