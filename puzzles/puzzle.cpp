#include "puzzle.h"

#include <algorithm>

namespace quaddig {

int guessesToWin(PuzzleKind kind)
{
    switch (kind) {
    case PuzzleKind::winInTwo:
        return 2;
    case PuzzleKind::winInThree:
        return 3;
    default:
        return 0;
    }
}

std::vector<Code> guessesOf(std::span<const GivenAnswer> clues)
{
    std::vector<Code> guesses;
    for (const GivenAnswer& clue : clues)
        guesses.push_back(clue.guess);
    return guesses;
}

std::string_view englishName(PuzzleKind kind)
{
    switch (kind) {
    case PuzzleKind::nameTheCode:
        return "Name the code";
    case PuzzleKind::findTheWrongAnswer:
        return "Find the wrong answer";
    case PuzzleKind::winInTwo:
        return "Win in 2";
    case PuzzleKind::winInThree:
        return "Win in 3";
    }
    return {};
}

std::string_view englishName(PuzzleGrade grade)
{
    switch (grade) {
    case PuzzleGrade::easy:
        return "easy";
    case PuzzleGrade::medium:
        return "medium";
    case PuzzleGrade::hard:
        return "hard";
    }
    return {};
}

std::size_t mostWinningGuesses(PuzzleGrade grade, CodeSet set)
{
    const auto codes = std::size_t(codeSetSize(set));
    switch (grade) {
    case PuzzleGrade::hard:
        return (codes - 1) / 50;
    case PuzzleGrade::medium:
        return codes / 4;
    default:
        return codes;
    }
}

namespace {

PuzzleGrade nameTheCodeGrade(CodeSet set, const NameTheCodeProof& proof)
{
    if (proof.codesLeftByEachClue.empty())
        return PuzzleGrade::easy;
    const int strongest = *std::min_element(proof.codesLeftByEachClue.begin(), proof.codesLeftByEachClue.end());
    const bool strongClue = strongest * 20 <= codeSetSize(set);
    const std::size_t clues = proof.codesLeftByEachClue.size();
    if (clues <= 4 && strongClue)
        return PuzzleGrade::easy;
    if (clues >= 5 && !strongClue)
        return PuzzleGrade::hard;
    return PuzzleGrade::medium;
}

PuzzleGrade wrongAnswerGrade(const WrongAnswerProof& proof)
{
    if (proof.linesAfter <= 1)
        return PuzzleGrade::easy;
    return proof.linesAfter <= 3 ? PuzzleGrade::medium : PuzzleGrade::hard;
}

PuzzleGrade winningGuessesGrade(CodeSet set, const WinningGuessesProof& proof)
{
    const std::size_t winning = proof.winningGuesses.size();
    if (winning <= mostWinningGuesses(PuzzleGrade::hard, set))
        return PuzzleGrade::hard;
    return winning <= mostWinningGuesses(PuzzleGrade::medium, set) ? PuzzleGrade::medium : PuzzleGrade::easy;
}

} // namespace

PuzzleGrade measuredGrade(PuzzleKind, CodeSet set, const PuzzleProof& proof)
{
    if (const auto* named = std::get_if<NameTheCodeProof>(&proof))
        return nameTheCodeGrade(set, *named);
    if (const auto* wrong = std::get_if<WrongAnswerProof>(&proof))
        return wrongAnswerGrade(*wrong);
    return winningGuessesGrade(set, std::get<WinningGuessesProof>(proof));
}

} // namespace quaddig
