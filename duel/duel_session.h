#pragma once

#include "duel_record.h"
#include "duel_services.h"
#include "duel_share.h"
#include "duel_strength.h"

#include "codebreaking/code_breaking_session.h"
#include "codebreaking/player_statistics.h"
#include "session/game_session.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaddig {

// A duel in progress: the player breaks the program's code in a Guess my code session while the
// program breaks the player's in a game session, turn by turn. The duel owns the turns, the
// result and its record; each side's game stays its session's own. The player starts the first
// duel, and the side that starts changes with every duel after it. A round is one guess of each
// side: once a code is broken the other side still has its guess of that round, and two codes
// broken in one round draw.
class DuelSession {
public:
    // The sessions' services, as each takes them: they must outlive the duel.
    DuelSession(const ProgramDescription& program, RandomSource& random, Canvas& canvas, CoachPreferences& preferences,
                const Clock& clock);

    // Called after every command.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // From now on the duel in progress is kept by `keeper`, and the side that starts each duel is
    // the one it keeps: before the first duel, the next duel starts as the keeper says. The keeper
    // must outlive the session.
    void keepDuelsIn(DuelKeeper& keeper);
    // From now on each duel whose result is settled goes on record in `results`, once; it must
    // outlive the session.
    void recordDuelsIn(DuelResults& results) { results_ = &results; }
    // The duel of `record` in place of the one in progress, exactly where it stood: whose turn, both
    // sides, the secret typed or in mind, the strength and the play, and the side that started, so
    // that the next duel starts with the other. False, and nothing changed, for a duel of another
    // program's codes or one that cannot have been played (duelRecordFault). A duel whose result
    // is settled goes on no record again.
    bool resume(const DuelRecord& record);

    // The strength of the duels from the next one on.
    void chooseStrength(DuelStrength strength) { strength_ = strength; }
    // The player's Guess my code games, by their guesses, which the matched strength follows from
    // the next duel on.
    void matchPlayer(const GamesByGuesses& playerGames);
    // The same from the player's statistics: the games found without a hint.
    void matchPlayer(const PlayerStatistics& statistics) { matchPlayer(statistics.gamesByGuesses()); }

    // A new duel against the secret typed: refused, with nothing started, when it is not a code of
    // the program's. Whether it started.
    bool startWithSecret(std::string_view typed);
    // A new duel whose secret the player keeps in mind and answers the program's guesses by.
    void startWithSecretInMind();

    // The player's turn: what the player types, then the guess.
    void editGuess(std::string typed) { playerSide_.editGuess(std::move(typed)); }
    void guessTyped();
    // The program's turn against a typed secret: its guess, answered by the secret.
    void programGuesses();
    // The program's turn against a secret in mind: the player's answer to its guess.
    void answer(Response response);
    // "Change answer N" of the program's game, while a secret in mind leaves no code.
    void changeAnswer(int line, Response response);
    // The end of a duel against a secret in mind: the secret, checked against every answer.
    // Refused when it is not a code of the program's; whether it was taken.
    bool revealSecret(std::string_view typed);

    bool started() const { return started_; }
    // Whose turn it is; none once the duel is over or waits for the secret.
    std::optional<DuelSide> turn() const;
    DuelSide starter() const { return starter_; }
    // The side that starts the next duel.
    DuelSide nextStarter() const;
    // The strength chosen for the duels from the next one on.
    DuelStrength strength() const { return strength_; }
    // The strength of the duel in progress.
    DuelStrength duelStrength() const { return duelStrength_; }
    // How the program picks its guesses in the duel in progress.
    DuelPlay programPlay() const { return programPlay_; }
    const MatchedMix& matchedMix() const { return mix_; }
    bool secretInMind() const { return secretInMind_; }
    int playerGuessCount() const { return playerSide_.game().guessCount(); }
    int programGuessCount() const;
    // The guess that the program makes at its turn.
    Code programGuess() const { return programSide_.game().state().guess; }
    // The answers in mind leave no code: the program cannot guess until one is changed.
    bool noCodeFits() const { return programSide_.noCodeFits(); }
    // Which answers may be wrong, in words, once no code fits them.
    std::string contradiction() const { return programSide_.contradiction(); }
    DuelResult result() const;
    bool over() const;

    // The review of each side's guesses against perfect play, once the duel is over (the secret in
    // mind typed): the player's as Guess my code reviews a game, the program's scored against the
    // player's secret. The work is handed out a piece at a time, to be run anywhere, and its
    // result handed back.
    std::optional<ReviewWork> playerReviewWork();
    void playerReviewWorkedOut(ReviewResult result);
    const ReviewResult& playerReview() const { return playerSide_.review(); }
    std::optional<ReviewWork> programReviewWork();
    void programReviewWorkedOut(ReviewResult result);
    const ReviewResult& programReview() const { return programReview_.shown(); }
    // The program's guesses, each scored against the player's secret, once it is known.
    std::vector<ScoredGuess> programScoredGuesses() const;

    // Each side's game, for the window and the review of both sides.
    const CodeBreakingSession& playerSide() const { return playerSide_; }
    const GameSession& programSide() const { return programSide_; }
    // The player's side for the commands that leave the turns alone: the coach's parts, the hint,
    // the digit notes and the board's steps. Its own listeners hear them.
    CodeBreakingSession& playerSideToCoach() { return playerSide_; }
    DuelRecord record() const;
    // Copy result as symbols: once the result is settled, the program's title, the outcome and
    // a line of each round's scores, never a code; empty before (duel_share.h).
    std::string sharedResult(const DuelShareTexts& texts = {}) const;
    // Why the keeper could not keep the duel or its next starter, the first time it could not.
    const std::optional<std::string>& keepingProblem() const { return keepingProblem_; }
    // Why the duel whose result was settled last is not in the statistics.
    const std::optional<std::string>& resultsProblem() const { return resultsProblem_; }

private:
    void startDuel(bool secretInMind);
    void choosePlay();
    // The duel's record of the player's side brought back into the player's session.
    void resumePlayerSide(const CodeBreakingRecord& side);
    const GuessPicker* pickerOf(DuelPlay play);
    // After every command: the duel kept, or forgotten once settled, and its result recorded once.
    void keepDuelInProgress();
    void recordSettledResult();
    void keeping(const std::optional<std::string>& problem);
    // After every move: the program's code shown once the duel is over, then the listeners told.
    void afterMove();
    // The duel is over and its result settled: no secret is awaited.
    bool settled() const;
    bool playerBroke() const { return playerSide_.game().found(); }
    bool programBroke() const { return programSide_.won(); }
    bool bothPlayedTheRound() const { return playerGuessCount() == programGuessCount(); }
    // The answer to the program's guess that the player's secret gives.
    Response answerBy(Code secret) const;
    std::optional<WrongAnswer> firstWrongAnswer() const;
    void changed();

    const ProgramDescription& program_;
    RandomSource& random_;
    GameSession programSide_;
    CodeBreakingSession playerSide_;
    DuelStrength strength_ = DuelStrength::beginner;
    DuelStrength duelStrength_ = DuelStrength::beginner;
    MatchedMix mix_ = quaddig::matchedMix({}, program_.rules.codeSet);
    CarelessPicker carelessPicker_;
    DuelPlay programPlay_ = DuelPlay::beginner;
    ReviewSchedule programReview_;
    bool started_ = false;
    DuelSide starter_ = DuelSide::player;
    bool secretInMind_ = false;
    std::optional<Code> playerSecret_;
    DuelKeeper* keeper_ = nullptr;
    DuelResults* results_ = nullptr;
    bool keptADuel_ = false;
    // The settled result of the duel in progress is on record, or was before it was kept.
    bool resultRecorded_ = false;
    std::optional<std::string> keepingProblem_;
    std::optional<std::string> resultsProblem_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace quaddig
