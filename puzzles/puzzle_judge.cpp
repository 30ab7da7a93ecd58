#include "puzzle_judge.h"

#include <algorithm>

namespace quaddig {
NamedCodeVerdict judgeNamedCode(const Puzzle& puzzle, Code named)
{
    const auto* proof = std::get_if<NameTheCodeProof>(&puzzle.proof);
    if (!proof)
        return {};
    return {named == proof->code, firstContradiction(named, puzzle.clues)};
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
    const auto codes = codesOf(puzzle.codeSet);
    WinningPickVerdict verdict;
    if (!proof || !std::binary_search(codes.begin(), codes.end(), pick, lower)) {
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
