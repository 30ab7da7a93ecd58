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

void DuelSession::keepDuelsIn(DuelKeeper& keeper)
{
    keeper_ = &keeper;
    if (!started_)
        starter_ = keeper.nextStarter().value_or(starter_);
}

DuelSide DuelSession::nextStarter() const
{
    return started_ ? otherSide(starter_) : starter_;
}

void DuelSession::startDuel(bool secretInMind)
{
    starter_ = nextStarter();
    if (keeper_ != nullptr)
        keeping(keeper_->keepNextStarter(otherSide(starter_)));
    resultRecorded_ = false;
    resultsProblem_.reset();
    duelStrength_ = strength_;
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
    programSide_.chooseGuessPicker(pickerOf(programPlay_));
    if (programPlay_ == DuelPlay::beginner)
        programSide_.chooseStrategy(StrategyKind::random);
}

const GuessPicker* DuelSession::pickerOf(DuelPlay play)
{
    const CodeSet set = program_.rules.codeSet;
    switch (play) {
    case DuelPlay::careless:
        return &carelessPicker_;
    case DuelPlay::beginner:
        break;
    case DuelPlay::strong:
        return guessPickerFor(StrategyKind::mean, set);
    case DuelPlay::relentless:
        return guessPickerFor(StrategyKind::minimax, set);
    }
    return nullptr;
}

bool DuelSession::resume(const DuelRecord& record)
{
    if (record.set != program_.rules.codeSet || duelRecordFault(record))
        return false;
    started_ = true;
    starter_ = record.starter;
    strength_ = record.strength;
    duelStrength_ = record.strength;
    programPlay_ = record.programPlay;
    secretInMind_ = record.secretInMind;
    playerSecret_ = record.playerSecret;
    programReview_ = ReviewSchedule(program_.rules.codeSet);
    programSide_.start();
    if (const GuessPicker* picker = pickerOf(programPlay_); picker != nullptr)
        programSide_.openGame(record.programSide, *picker);
    else
        programSide_.openGame(record.programSide);
    resumePlayerSide(record.playerSide);
    if (over() && !playerSide_.game().over())
        playerSide_.giveUp();
    resultRecorded_ = settled();
    resultsProblem_.reset();
    changed();
    return true;
}

// The player's session resumes only a game that goes on: the guess that found the code is played
// again on it, with the hint taken before it, if any, shown until then.
void DuelSession::resumePlayerSide(const CodeBreakingRecord& side)
{
    const bool found = !side.guesses.empty() && side.guesses.back() == side.code;
    if (!found) {
        playerSide_.resume(side);
        return;
    }
    CodeBreakingRecord beforeFinding = side;
    beforeFinding.guesses.pop_back();
    beforeFinding.hintShown = side.hintsTaken > int(beforeFinding.guesses.size());
    playerSide_.resume(beforeFinding);
    playerSide_.editGuess(side.code.text().utf8());
    playerSide_.guessTyped();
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
    return {program_.rules.codeSet, starter_,      duelStrength_,       programPlay_,
            secretInMind_,          playerSecret_, playerSide_.record(), programSide_.record()};
}

std::string DuelSession::sharedResult(const DuelShareTexts& texts) const
{
    if (!settled())
        return {};
    std::vector<Score> playerScores;
    for (const ScoredGuess& scored : playerSide_.game().guesses())
        playerScores.push_back(scored.score);
    std::vector<Response> programAnswers;
    for (const GameMove& move : programSide_.record().moves)
        programAnswers.push_back(move.kind == GameMove::Kind::victory ? fourBulls : move.response);
    return sharedDuelResult(program_.rules.codeSet, result(), playerScores, programAnswers, texts);
}

void DuelSession::keepDuelInProgress()
{
    if (keeper_ == nullptr || !started_)
        return;
    if (!settled()) {
        keeping(keeper_->keepDuel(record()));
        keptADuel_ = true;
    } else if (keptADuel_) {
        keeper_->forgetDuel();
        keptADuel_ = false;
    }
}

void DuelSession::keeping(const std::optional<std::string>& problem)
{
    if (problem && !keepingProblem_)
        keepingProblem_ = problem;
}

void DuelSession::recordSettledResult()
{
    if (!settled() || resultRecorded_)
        return;
    resultRecorded_ = true;
    if (results_ != nullptr)
        resultsProblem_ = results_->recordDuel(duelStrength_, result());
}

void DuelSession::changed()
{
    keepDuelInProgress();
    recordSettledResult();
    for (const std::function<void()>& listener : listeners_)
        listener();
}

} // namespace quaddig
