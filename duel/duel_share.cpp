/*
 * Turns a settled duel into text to copy: a title with the outcome, a line naming the sides, then
 * one line per round. The outcome is worded first, and an empty wording stops the rest, so a duel
 * still going on gives an empty string.
 */
#include "duel_share.h"

#include "codebreaking/todays_code.h"

#include <algorithm>

namespace quaddig {
namespace {

std::string outcomeText(const DuelResult& result, const DuelShareTexts& texts)
{
    const std::string player = texts.guesses(result.playerGuesses);
    const std::string program = texts.guesses(result.programGuesses);
    switch (result.outcome) {
    case DuelOutcome::playerWins:
        return fillPattern(texts.playerWins, {player, program});
    case DuelOutcome::programWins:
        return fillPattern(texts.programWins, {player, program});
    case DuelOutcome::draw:
        // Two codes draw only when broken in the same round, so both counts are equal and one
        // number serves for both sides.
        return fillPattern(texts.draw, {player});
    case DuelOutcome::wrongAnswer:
        return fillPattern(texts.wrongAnswer, {std::to_string(result.wrongAnswer ? result.wrongAnswer->guessNumber : 0)});
    case DuelOutcome::playing:
    case DuelOutcome::awaitingSecret:
        break;
    }
    return {};
}

} // namespace

std::string sharedDuelResult(CodeSet set, const DuelResult& result, std::span<const Score> playerScores,
                             std::span<const Response> programAnswers, const DuelShareTexts& texts)
{
    const std::string outcome = outcomeText(result, texts);
    if (outcome.empty())
        return {};
    const std::string title(programTitle(set));
    std::string shared = fillPattern(texts.title, {title}) + ": " + outcome + "\n";
    shared += fillPattern(texts.sides, {title}) + "\n";
    // The longer list sets the number of lines. When the side that starts wins at once, 5 scores
    // against 4 answers give 5 lines, the last with blanks on the right.
    const std::size_t rounds = std::max(playerScores.size(), programAnswers.size());
    // A round without a guess of a side shows blanks in its place.
    const std::string noGuess = "    ";
    for (std::size_t round = 0; round < rounds; ++round) {
        const std::string player = round < playerScores.size() ? scoreSymbols(playerScores[round]) : noGuess;
        const std::string program = round < programAnswers.size()
            ? scoreSymbols({programAnswers[round].bulls, programAnswers[round].cows})
            : noGuess;
        shared += player + " | " + program + "\n";
    }
    return shared;
}

} // namespace quaddig
