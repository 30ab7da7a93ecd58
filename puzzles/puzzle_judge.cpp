#include "puzzle_judge.h"

#include <algorithm>

namespace quaddig {
namespace {

bool isCodeOf(CodeSet set, Code code)
{
    const auto codes = codesOf(set);
    return std::binary_search(codes.begin(), codes.end(), code,
                              [](Code a, Code b) { return a.number() < b.number(); });
}

} // namespace

NamedCodeVerdict judgeNamedCode(const Puzzle& puzzle, Code named)
{
    const auto* proof = std::get_if<NameTheCodeProof>(&puzzle.proof);
    if (!proof || !isCodeOf(puzzle.codeSet, named))
        return {.refused = true, .right = false, .contradiction = std::nullopt};
    return {.refused = false, .right = named == proof->code, .contradiction = firstContradiction(named, puzzle.clues)};
}

WrongAnswerVerdict judgeWrongAnswer(const Puzzle& puzzle, int line, Response rightResponse)
{
    const auto* proof = std::get_if<WrongAnswerProof>(&puzzle.proof);
    if (!proof)
        return {};
    return {line == proof->line && rightResponse == proof->rightResponse, line == proof->line};
}

WinningPickVerdict judgeWinningPick(const Puzzle& puzzle, Code pick)
{
    const auto lower = [](Code a, Code b) { return a.number() < b.number(); };
    const auto* proof = std::get_if<WinningGuessesProof>(&puzzle.proof);
    WinningPickVerdict verdict;
    if (!proof || !isCodeOf(puzzle.codeSet, pick)) {
        verdict.refused = true;
        return verdict;
    }
    WinningGuessSearch search(puzzle.codeSet, guessesOf(puzzle.clues), proof->codesInPlay);
    verdict.wins = std::binary_search(proof->winningGuesses.begin(), proof->winningGuesses.end(), pick, lower);
    if (verdict.wins)
        verdict.proof = search.proofOf(pick, proof->guesses);
    else
        verdict.defeat = search.defeatOf(pick, proof->guesses);
    return verdict;
}

} // namespace quaddig
