// Apart from the duel's session, so that the reader of a kept duel stands without the games.

#include "duel_record.h"

#include "codebreaking/code_breaking_game.h"
#include "core/scoring.h"

#include <algorithm>

namespace quaddig {
namespace {

constexpr Response fourBulls{4, 0};

// The strategy that the program's game names for `play`: the careless play is the random pick's,
// with its own guesses now and then.
std::string_view strategyOf(DuelPlay play)
{
    switch (play) {
    case DuelPlay::strong:
        return "mean";
    case DuelPlay::relentless:
        return "minimax";
    case DuelPlay::careless:
    case DuelPlay::beginner:
        break;
    }
    return {};
}

bool playsAt(DuelPlay play, DuelStrength strength)
{
    switch (strength) {
    case DuelStrength::beginner:
        return play == DuelPlay::beginner;
    case DuelStrength::strong:
        return play == DuelPlay::strong;
    case DuelStrength::relentless:
        return play == DuelPlay::relentless;
    case DuelStrength::matched:
        return play != DuelPlay::relentless;
    }
    return false;
}

std::string guessesText(int count)
{
    return std::to_string(count) + (count == 1 ? " guess" : " guesses");
}

std::optional<std::string> secretFault(const DuelRecord& record)
{
    if (record.playerSecret && !isCodeOf(record.set, *record.playerSecret))
        return record.playerSecret->text().utf8() + " is not a code of " + std::string(programTitle(record.set));
    if (record.programSide.customMode != record.secretInMind)
        return std::string(record.secretInMind ? "a secret in mind, but the program's game has the secret typed"
                                               : "a secret typed, but the program's game has it in mind");
    if (record.secretInMind)
        return std::nullopt;
    if (!record.playerSecret)
        return std::string("a secret typed, but none is given");
    if (record.programSide.secret != record.playerSecret->text())
        return "the program's game is not against the secret typed, " + record.playerSecret->text().utf8();
    return std::nullopt;
}

std::optional<std::string> playerSideFault(const DuelRecord& record)
{
    const CodeBreakingRecord& side = record.playerSide;
    if (side.set != record.set || !isCodeOf(record.set, side.code))
        return side.code.text().utf8() + " is not a code of " + std::string(programTitle(record.set));
    if (side.todaysCodeOf)
        return std::string("a duel is never of today's code");
    for (std::size_t index = 0; index < side.guesses.size(); ++index) {
        const Code guessed = side.guesses[index];
        if (!isCodeOf(record.set, guessed))
            return "the player's guess " + guessed.text().utf8() + " is not a code of "
                + std::string(programTitle(record.set));
        if (std::find(side.guesses.begin(), side.guesses.begin() + std::ptrdiff_t(index), guessed)
            != side.guesses.begin() + std::ptrdiff_t(index))
            return "the player guessed " + guessed.text().utf8() + " twice";
        if (guessed == side.code && index + 1 < side.guesses.size())
            return "the player guessed on after finding the code";
    }
    const bool found = !side.guesses.empty() && side.guesses.back() == side.code;
    const int turns = int(side.guesses.size()) + (side.hintShown ? 1 : 0);
    if (side.hintsTaken < 0 || side.hintsTaken > turns || (side.hintShown && (side.hintsTaken == 0 || found)))
        return std::to_string(side.hintsTaken) + " hints taken" + (side.hintShown ? ", the last still shown," : "")
            + " in " + guessesText(int(side.guesses.size()));
    return std::nullopt;
}

// The program's guesses: each answered, but for four bulls at the end.
std::optional<std::string> programSideFault(const DuelRecord& record, int& programGuesses, bool& programBroke)
{
    const std::vector<GameMove>& moves = record.programSide.moves;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const GameMove& move = moves[index];
        const bool last = index + 1 == moves.size();
        if (move.kind != GameMove::Kind::answer && move.kind != GameMove::Kind::victory)
            return std::string("the program's game holds a move other than an answer");
        if (move.kind == GameMove::Kind::victory && !last)
            return "the program guessed on after four bulls for " + move.guess.text().utf8();
        if (record.secretInMind)
            continue;
        const Score score = scoreCodes(move.guess, *record.playerSecret);
        const Response right{score.bulls, score.cows};
        const Response given = move.kind == GameMove::Kind::victory ? fourBulls : move.response;
        if (given != right)
            return "the answer to " + move.guess.text().utf8() + " is not the one that the secret typed gives";
    }
    programBroke = !moves.empty() && moves.back().kind == GameMove::Kind::victory;
    programGuesses = int(moves.size());
    return std::nullopt;
}

std::optional<std::string> turnsFault(const DuelRecord& record, int programGuesses, bool programBroke)
{
    const int playerGuesses = int(record.playerSide.guesses.size());
    const bool playerStarts = record.starter == DuelSide::player;
    const int first = playerStarts ? playerGuesses : programGuesses;
    const int second = playerStarts ? programGuesses : playerGuesses;
    if (first != second && first != second + 1)
        return "the player has made " + guessesText(playerGuesses) + " and the program " + guessesText(programGuesses)
            + ", which turns started by the " + (playerStarts ? "player" : "program") + " do not give";
    const bool playerBroke = playerGuesses > 0 && record.playerSide.guesses.back() == record.playerSide.code;
    if ((playerBroke && programGuesses > playerGuesses) || (programBroke && playerGuesses > programGuesses))
        return std::string("a side guessed on after the duel was over");
    const bool over = (playerBroke || programBroke) && playerGuesses == programGuesses;
    if (record.secretInMind && record.playerSecret && !over)
        return std::string("the secret in mind is told before the duel is over");
    return std::nullopt;
}

} // namespace

std::optional<std::string> duelRecordFault(const DuelRecord& record)
{
    if (!playsAt(record.programPlay, record.strength))
        return "the " + std::string(nameOf(record.programPlay)) + " play is not one of the "
            + std::string(nameOf(record.strength)) + " strength";
    if (record.programSide.strategy != strategyOf(record.programPlay))
        return "the program's game does not follow the " + std::string(nameOf(record.programPlay)) + " play";
    if (std::optional<std::string> fault = secretFault(record))
        return fault;
    if (std::optional<std::string> fault = playerSideFault(record))
        return fault;
    int programGuesses = 0;
    bool programBroke = false;
    if (std::optional<std::string> fault = programSideFault(record, programGuesses, programBroke))
        return fault;
    return turnsFault(record, programGuesses, programBroke);
}

} // namespace quaddig
