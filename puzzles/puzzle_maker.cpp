#include "puzzle_maker.h"

#include "winning_guesses.h"

#include "core/day_hash.h"
#include "core/random.h"
#include "core/scoring.h"
#include "strategy/partition.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace quaddig {
namespace {

Response responseOf(Score score)
{
    return {score.bulls, score.cows};
}

Score scoreOf(Response response)
{
    return {response.bulls, response.cows};
}

bool fits(Code code, const GivenAnswer& clue)
{
    return scoreCodes(clue.guess, code) == scoreOf(clue.response);
}

// The draws that make one puzzle, all from one generator whose seed its kind, grade and number
// give.
class PuzzleDraws {
public:
    PuzzleDraws(CodeSet set, std::uint64_t seed) : set_(set), random_(seed) {}

    CodeSet codeSet() const { return set_; }
    int below(int count) { return drawBelow(random_, count); }
    Code anyCode() { return codeAmong(codesOf(set_)); }
    Code codeAmong(std::span<const Code> codes) { return codes[std::size_t(below(int(codes.size())))]; }
    // 0 to count - 1 in a random order (Fisher and Yates).
    std::vector<int> shuffledIndices(int count)
    {
        std::vector<int> indices(static_cast<std::size_t>(count));
        std::iota(indices.begin(), indices.end(), 0);
        for (int last = count - 1; last > 0; --last)
            std::swap(indices[std::size_t(last)], indices[std::size_t(below(last + 1))]);
        return indices;
    }

private:
    CodeSet set_;
    FixedSeedRandom random_;
};

int kindIndex(PuzzleKind kind)
{
    return int(std::find(puzzleKinds.begin(), puzzleKinds.end(), kind) - puzzleKinds.begin());
}

int gradeIndex(PuzzleGrade grade)
{
    return int(std::find(puzzleGrades.begin(), puzzleGrades.end(), grade) - puzzleGrades.begin());
}

std::uint64_t seedOf(PuzzleKind kind, PuzzleGrade grade, std::uint32_t number)
{
    return splitMix64Finalised(std::uint64_t(number) << 8 | std::uint64_t(kindIndex(kind)) << 4 |
                               std::uint64_t(gradeIndex(grade)));
}

int codesLeftByClue(CodeSet set, const GivenAnswer& clue)
{
    return partitionSizes(clue.guess, codesOf(set))[std::size_t(responseIndex(scoreOf(clue.response)))];
}

// Random guesses, each scored against a random secret, until one code fits them all; then, in a random
// order, every clue without which one code still fits is dropped.
std::optional<Puzzle> nameTheCodeAttempt(PuzzleDraws& draws)
{
    const CodeSet set = draws.codeSet();
    const auto everyCode = codesOf(set);
    const Code secret = draws.anyCode();
    std::vector<GivenAnswer> clues;
    std::vector<Code> inPlay(everyCode.begin(), everyCode.end());
    while (inPlay.size() > 1) {
        const Code guess = draws.anyCode();
        if (guess == secret)
            continue;
        const GivenAnswer clue{guess, responseOf(scoreCodes(guess, secret))};
        std::erase_if(inPlay, [&](Code code) { return !fits(code, clue); });
        clues.push_back(clue);
    }
    std::vector<bool> dropped(clues.size());
    for (int index : draws.shuffledIndices(int(clues.size()))) {
        dropped[std::size_t(index)] = true;
        std::vector<GivenAnswer> kept;
        for (std::size_t other = 0; other < clues.size(); ++other)
            if (!dropped[other])
                kept.push_back(clues[other]);
        if (codesFitting(everyCode, kept).size() > 1)
            dropped[std::size_t(index)] = false;
    }
    Puzzle puzzle;
    puzzle.kind = PuzzleKind::nameTheCode;
    puzzle.codeSet = set;
    for (std::size_t index = 0; index < clues.size(); ++index)
        if (!dropped[index])
            puzzle.clues.push_back(clues[index]);
    NameTheCodeProof proof{secret, {}, {}};
    const AnswerDiagnosis diagnosis = diagnoseAnswers(puzzle.clues, set);
    for (std::size_t index = 0; index < puzzle.clues.size(); ++index) {
        proof.codesLeftByEachClue.push_back(codesLeftByClue(set, puzzle.clues[index]));
        const auto& byButton = diagnosis.codesByButton[index];
        proof.codesFittingWithoutEachClue.push_back(std::accumulate(byButton.begin(), byButton.end(), 0));
    }
    puzzle.proof = std::move(proof);
    return puzzle;
}

// A game of the program's random pick, answered truly until one code fits, and then guessed on
// for `extraLines` more lines among the other codes; then one answer, on a line drawn at random,
// is given wrong. The game is kept when exactly one change of one answer lets a code fit.
std::optional<Puzzle> wrongAnswerAttempt(PuzzleDraws& draws, int extraLines)
{
    const CodeSet set = draws.codeSet();
    const auto everyCode = codesOf(set);
    const Code secret = draws.anyCode();
    std::vector<Code> inPlay(everyCode.begin(), everyCode.end());
    Puzzle puzzle;
    puzzle.kind = PuzzleKind::findTheWrongAnswer;
    puzzle.codeSet = set;
    while (inPlay.size() > 1 || extraLines-- > 0) {
        const Code guess = inPlay.size() > 1 ? draws.codeAmong(inPlay) : draws.anyCode();
        if (guess == secret)
            continue;
        const GivenAnswer clue{guess, responseOf(scoreCodes(guess, secret))};
        std::erase_if(inPlay, [&](Code code) { return !fits(code, clue); });
        puzzle.clues.push_back(clue);
    }
    GivenAnswer& wrong = puzzle.clues[std::size_t(draws.below(int(puzzle.clues.size())))];
    // Any other answer that a code of the program could give, four bulls aside.
    const PartitionSizes sizes = partitionSizes(wrong.guess, everyCode);
    std::vector<int> wrongResponses;
    for (int response = 0; response < winningResponse; ++response)
        if (sizes[std::size_t(response)] > 0 && responseOf(responseAt(response)) != wrong.response)
            wrongResponses.push_back(response);
    wrong.response = responseOf(responseAt(wrongResponses[std::size_t(draws.below(int(wrongResponses.size())))]));
    const AnswerDiagnosis diagnosis = diagnoseAnswers(puzzle.clues, set);
    if (diagnosis.codesFittingAll != 0 || diagnosis.singleChanges.size() != 1)
        return std::nullopt;
    const AnswerChange& mend = diagnosis.singleChanges.front();
    puzzle.proof = WrongAnswerProof{mend.answer, mend.to, mend.codesFitting, int(puzzle.clues.size()) - mend.answer};
    return puzzle;
}

// A game of the program's random pick, stopped at the first answer after which some guess breaks
// every code within `guesses`, when no guess does it within one fewer and three codes or more are
// in play. None when more than `mostWinning` guesses win.
std::optional<Puzzle> winAttempt(PuzzleDraws& draws, PuzzleKind kind, std::size_t mostWinning)
{
    const int guesses = guessesToWin(kind);
    const CodeSet set = draws.codeSet();
    const auto everyCode = codesOf(set);
    const Code secret = draws.anyCode();
    std::vector<Code> inPlay(everyCode.begin(), everyCode.end());
    Puzzle puzzle;
    puzzle.kind = kind;
    puzzle.codeSet = set;
    for (;;) {
        const Code guess = draws.codeAmong(inPlay);
        const Score score = scoreCodes(guess, secret);
        if (score.bulls == 4)
            return std::nullopt;
        const GivenAnswer clue{guess, responseOf(score)};
        std::erase_if(inPlay, [&](Code code) { return !fits(code, clue); });
        puzzle.clues.push_back(clue);
        if (inPlay.size() < 3)
            return std::nullopt;
        if (long(inPlay.size()) > mostCodesWithin(guesses))
            continue;
        WinningGuessSearch search(set, guessesOf(puzzle.clues), inPlay);
        if (search.breakableWithin(guesses - 1))
            return std::nullopt;
        if (!search.breakableWithin(guesses))
            continue;
        std::vector<Code> winning = search.winningGuesses(guesses, mostWinning);
        if (winning.empty())
            return std::nullopt;
        puzzle.proof = WinningGuessesProof{guesses, std::move(inPlay), std::move(winning)};
        return puzzle;
    }
}

std::optional<Puzzle> attempt(PuzzleDraws& draws, PuzzleKind kind, PuzzleGrade grade)
{
    switch (kind) {
    case PuzzleKind::nameTheCode:
        return nameTheCodeAttempt(draws);
    case PuzzleKind::findTheWrongAnswer:
        return wrongAnswerAttempt(draws, draws.below(3));
    case PuzzleKind::winInTwo:
    case PuzzleKind::winInThree:
        return winAttempt(draws, kind, mostWinningGuesses(grade, draws.codeSet()));
    }
    return std::nullopt;
}

std::string nameTheCodeFlaw(const Puzzle& puzzle, const NameTheCodeProof& proof)
{
    const AnswerDiagnosis diagnosis = diagnoseAnswers(puzzle.clues, puzzle.codeSet);
    if (diagnosis.codesFittingAll != 1 || firstContradiction(proof.code, puzzle.clues))
        return "the clues do not leave the code alone";
    if (proof.codesLeftByEachClue.size() != puzzle.clues.size() ||
        proof.codesFittingWithoutEachClue.size() != puzzle.clues.size())
        return "the figures do not match the clues";
    for (std::size_t index = 0; index < puzzle.clues.size(); ++index) {
        const auto& byButton = diagnosis.codesByButton[index];
        const int without = std::accumulate(byButton.begin(), byButton.end(), 0);
        if (without < 2)
            return "clue " + std::to_string(index + 1) + " is superfluous";
        if (without != proof.codesFittingWithoutEachClue[index] ||
            codesLeftByClue(puzzle.codeSet, puzzle.clues[index]) != proof.codesLeftByEachClue[index])
            return "the figures do not match the clues";
    }
    return {};
}

std::string wrongAnswerFlaw(const Puzzle& puzzle, const WrongAnswerProof& proof)
{
    const AnswerDiagnosis diagnosis = diagnoseAnswers(puzzle.clues, puzzle.codeSet);
    if (diagnosis.codesFittingAll != 0)
        return "a code fits every answer";
    if (diagnosis.singleChanges.size() != 1)
        return std::to_string(diagnosis.singleChanges.size()) + " changes of one answer let a code fit";
    const AnswerChange& mend = diagnosis.singleChanges.front();
    if (mend.answer != proof.line || mend.to != proof.rightResponse || mend.codesFitting != proof.codesFittingMended ||
        proof.linesAfter != int(puzzle.clues.size()) - proof.line)
        return "the wrong answer is another";
    return {};
}

std::string winningGuessesFlaw(const Puzzle& puzzle, const WinningGuessesProof& proof)
{
    if (proof.guesses != guessesToWin(puzzle.kind))
        return "the proof is for another number of guesses";
    const std::vector<Code> inPlay = codesFitting(codesOf(puzzle.codeSet), puzzle.clues);
    if (inPlay != proof.codesInPlay)
        return "the codes in play are others";
    const std::vector<Code> winning =
        provedWinningGuesses(puzzle.codeSet, guessesOf(puzzle.clues), inPlay, proof.guesses);
    if (winning.empty() || winning != proof.winningGuesses)
        return "the winning guesses are others";
    return {};
}

} // namespace

std::vector<Code> codesFitting(std::span<const Code> codes, std::span<const GivenAnswer> clues)
{
    std::vector<Code> fitting;
    for (Code code : codes)
        if (std::all_of(clues.begin(), clues.end(), [&](const GivenAnswer& clue) { return fits(code, clue); }))
            fitting.push_back(code);
    return fitting;
}

std::string flawOf(const Puzzle& puzzle)
{
    std::string flaw = "a proof of another kind";
    if (const auto* named = std::get_if<NameTheCodeProof>(&puzzle.proof)) {
        if (puzzle.kind == PuzzleKind::nameTheCode)
            flaw = nameTheCodeFlaw(puzzle, *named);
    } else if (const auto* wrong = std::get_if<WrongAnswerProof>(&puzzle.proof)) {
        if (puzzle.kind == PuzzleKind::findTheWrongAnswer)
            flaw = wrongAnswerFlaw(puzzle, *wrong);
    } else if (guessesToWin(puzzle.kind) > 0) {
        flaw = winningGuessesFlaw(puzzle, std::get<WinningGuessesProof>(puzzle.proof));
    }
    if (flaw.empty() && measuredGrade(puzzle.kind, puzzle.codeSet, puzzle.proof) != puzzle.grade)
        flaw = "the figures measure another grade";
    return flaw;
}

Puzzle makePuzzle(const GameRules& rules, PuzzleKind kind, PuzzleGrade grade, std::uint32_t number)
{
    PuzzleDraws draws(rules.codeSet, seedOf(kind, grade, number));
    for (;;) {
        std::optional<Puzzle> puzzle = attempt(draws, kind, grade);
        if (!puzzle)
            continue;
        puzzle->number = number;
        puzzle->grade = measuredGrade(kind, rules.codeSet, puzzle->proof);
        if (puzzle->grade == grade && flawOf(*puzzle).empty())
            return *std::move(puzzle);
    }
}

} // namespace quaddig
