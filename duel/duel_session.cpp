#include "duel_session.h"

#include "codebreaking/code_breaking_game.h"
#include "core/scoring.h"

#include <utility>

namespace quaddig {
namespace {

constexpr Response fourBulls{4, 0};

DuelSide otherSide(DuelSide side)
{
    return side == DuelSide::player ? DuelSide::program : DuelSide::player;
}

std::u32string codeCharacters(Code code)
{
    return code.text().characters();
}

} // namespace

DuelSession::DuelSession(const ProgramDescription& program, RandomSource& random, Canvas& canvas,
                         CoachPreferences& preferences, const Clock& clock)
    : program_(program),
      random_(random),
      programSide_(program, random, canvas),
      playerSide_(program.rules.codeSet, program.title, random, preferences, clock),
      carelessPicker_(program.rules.codeSet, random),
      programReview_(program.rules.codeSet)
{
}

void DuelSession::matchPlayer(const GamesByGuesses& playerGames)
{
    mix_ = quaddig::matchedMix(playerGames, program_.rules.codeSet);
}

bool DuelSession::startWithSecret(std::string_view typed)
{
    const std::optional<Code> secret = typedCode(typed);
    if (!secret || !isCodeOf(program_.rules.codeSet, *secret))
        return false;
    playerSecret_ = secret;
    startDuel(false);
    return true;
}

void DuelSession::startWithSecretInMind()
{
    playerSecret_.reset();
    startDuel(true);
}

void DuelSession::startDuel(bool secretInMind)
{
    if (started_)
        starter_ = otherSide(starter_);
    if (started_ || playerSide_.game().guessCount() > 0)
        playerSide_.newCode();
    started_ = true;
    secretInMind_ = secretInMind;
    programReview_ = ReviewSchedule(program_.rules.codeSet);
    programSide_.start();
    if (programSide_.customMode() != secretInMind)
        programSide_.toggleCustomMode();
    if (!secretInMind)
        programSide_.editEntry(codeCharacters(*playerSecret_));
    choosePlay();
    programSide_.newGame();
    changed();
}

void DuelSession::choosePlay()
{
    programPlay_ = duelPlay(strength_, mix_, random_);
    const CodeSet set = program_.rules.codeSet;
    switch (programPlay_) {
    case DuelPlay::careless:
        return programSide_.chooseGuessPicker(&carelessPicker_);
    case DuelPlay::beginner:
        programSide_.chooseGuessPicker(nullptr);
        return programSide_.chooseStrategy(StrategyKind::random);
    case DuelPlay::strong:
        return programSide_.chooseGuessPicker(guessPickerFor(StrategyKind::mean, set));
    case DuelPlay::relentless:
        return programSide_.chooseGuessPicker(guessPickerFor(StrategyKind::minimax, set));
    }
}

void DuelSession::guessTyped()
{
    if (turn() != DuelSide::player)
        return;
    playerSide_.guessTyped();
    afterMove();
}

void DuelSession::programGuesses()
{
    if (turn() != DuelSide::program || secretInMind_)
        return;
    const Response response = answerBy(*playerSecret_);
    if (response == fourBulls)
        programSide_.victory();
    else
        programSide_.answer(response);
    afterMove();
}

void DuelSession::answer(Response response)
{
    if (turn() != DuelSide::program || !secretInMind_ || noCodeFits())
        return;
    if (response == fourBulls)
        programSide_.victory();
    else
        programSide_.answer(response);
    afterMove();
}

void DuelSession::changeAnswer(int line, Response response)
{
    if (!started_ || over())
        return;
    programSide_.changeAnswer(line, response);
    afterMove();
}

bool DuelSession::revealSecret(std::string_view typed)
{
    const std::optional<Code> secret = typedCode(typed);
    if (result().outcome != DuelOutcome::awaitingSecret || !secret || !isCodeOf(program_.rules.codeSet, *secret))
        return false;
    playerSecret_ = secret;
    changed();
    return true;
}

void DuelSession::afterMove()
{
    if (over() && !playerSide_.game().over())
        playerSide_.giveUp();
    changed();
}

bool DuelSession::settled() const
{
    return over() && (!secretInMind_ || playerSecret_);
}

std::optional<ReviewWork> DuelSession::playerReviewWork()
{
    return settled() ? playerSide_.reviewWork() : std::nullopt;
}

void DuelSession::playerReviewWorkedOut(ReviewResult result)
{
    playerSide_.reviewWorkedOut(std::move(result));
}

std::optional<ReviewWork> DuelSession::programReviewWork()
{
    if (!settled())
        return std::nullopt;
    programReview_.follow(programScoredGuesses());
    return programReview_.nextWork();
}

void DuelSession::programReviewWorkedOut(ReviewResult result)
{
    programReview_.workedOut(std::move(result));
    changed();
}

std::vector<ScoredGuess> DuelSession::programScoredGuesses() const
{
    if (!playerSecret_)
        return {};
    std::vector<Code> guesses;
    for (const AnsweredGuess& answered : answeredGuesses(programSide_.record()))
        guesses.push_back(answered.guess);
    if (programBroke())
        guesses.push_back(programGuess());
    const auto codes = codesOf(program_.rules.codeSet);
    std::vector<Code> fitting(codes.begin(), codes.end());
    std::vector<ScoredGuess> scored;
    for (Code guess : guesses) {
        const Score score = scoreCodes(guess, *playerSecret_);
        std::erase_if(fitting, [&](Code code) { return scoreCodes(guess, code) != score; });
        scored.push_back({guess, score, int(fitting.size())});
    }
    return scored;
}

int DuelSession::programGuessCount() const
{
    return int(answeredGuesses(programSide_.record()).size()) + (programBroke() ? 1 : 0);
}

std::optional<DuelSide> DuelSession::turn() const
{
    if (!started_ || over())
        return std::nullopt;
    if (bothPlayedTheRound())
        return starter_;
    return otherSide(starter_);
}

bool DuelSession::over() const
{
    return started_ && (playerBroke() || programBroke()) && bothPlayedTheRound();
}

DuelResult DuelSession::result() const
{
    DuelResult result{DuelOutcome::playing, playerGuessCount(), programGuessCount(), std::nullopt};
    if (!over())
        return result;
    if (secretInMind_ && !playerSecret_) {
        result.outcome = DuelOutcome::awaitingSecret;
        return result;
    }
    result.wrongAnswer = firstWrongAnswer();
    if (result.wrongAnswer)
        result.outcome = DuelOutcome::wrongAnswer;
    else if (playerBroke() && programBroke())
        result.outcome = DuelOutcome::draw;
    else
        result.outcome = playerBroke() ? DuelOutcome::playerWins : DuelOutcome::programWins;
    return result;
}

Response DuelSession::answerBy(Code secret) const
{
    const Score score = scoreCodes(programGuess(), secret);
    return {score.bulls, score.cows};
}

std::optional<WrongAnswer> DuelSession::firstWrongAnswer() const
{
    if (!secretInMind_ || !playerSecret_)
        return std::nullopt;
    int guessNumber = 0;
    for (const AnsweredGuess& answered : answeredGuesses(programSide_.record())) {
        ++guessNumber;
        const Score score = scoreCodes(answered.guess, *playerSecret_);
        const Response right{score.bulls, score.cows};
        if (answered.response != right)
            return WrongAnswer{guessNumber, answered.guess, answered.response, right};
    }
    if (programBroke() && programGuess() != *playerSecret_) {
        const Score score = scoreCodes(programGuess(), *playerSecret_);
        return WrongAnswer{guessNumber + 1, programGuess(), fourBulls, {score.bulls, score.cows}};
    }
    return std::nullopt;
}

DuelRecord DuelSession::record() const
{
    return {program_.rules.codeSet, starter_,      strength_,           programPlay_,
            secretInMind_,          playerSecret_, playerSide_.record(), programSide_.record()};
}

void DuelSession::changed()
{
    for (const std::function<void()>& listener : listeners_)
        listener();
}

} // namespace quaddig
