/*
 * Remakes numbered puzzles of each program, kind and grade and proves them again by brute force
 * over the whole code set. The parameterized test makes a puzzle, measures its grade with
 * thresholds written out here, then passes it to the check for its kind, which recounts the
 * figures in the puzzle's proof from plain scores. A separate test spoils sound puzzles one figure
 * at a time and expects flawOf to name what no longer holds.
 */
#include "plain_puzzle_checks.h"

#include "distinct_digits/distinct_digit_game.h"
#include "puzzles/puzzle_maker.h"
#include "repeated_digits/repeated_digit_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace quaddig {
namespace {

using testing::plainCodes;
using testing::plainFitting;
using testing::plainScore;

// How many puzzles of each program, kind and grade: QUADDIG_PUZZLE_PROOFS when set (1000 for the
// whole proof, a few minutes), else few enough for every run of the tests. Win in 3 takes about
// a fifth of a second to make and as long to check plainly.
int puzzleCount(PuzzleKind kind)
{
    if (const char* asked = std::getenv("QUADDIG_PUZZLE_PROOFS"))
        return std::atoi(asked);
#ifdef __SANITIZE_ADDRESS__
    // Builds with the address sanitizer run much slower, so they check fewer puzzles.
    constexpr std::array<int, 4> counts{20, 20, 10, 1};
#else
    constexpr std::array<int, 4> counts{100, 100, 50, 2};
#endif
    // The counts stand in the order of puzzleKinds, so a change of that order has to be made in
    // both lists above.
    return counts[std::size_t(std::find(puzzleKinds.begin(), puzzleKinds.end(), kind) - puzzleKinds.begin())];
}

// The grades as docs/puzzles.md defines them.
PuzzleGrade definedGrade(const Puzzle& puzzle, int codeCount)
{
    if (const auto* named = std::get_if<NameTheCodeProof>(&puzzle.proof)) {
        const int strongest = *std::min_element(named->codesLeftByEachClue.begin(), named->codesLeftByEachClue.end());
        // A clue is strong when it alone leaves at most a twentieth of the codes: 252 of 5040, or
        // 500 of 10000.
        const bool strong = strongest <= codeCount / 20;
        if (puzzle.clues.size() <= 4 && strong)
            return PuzzleGrade::easy;
        // Five clues or more without a strong one are hard. What remains is medium: few clues but
        // none strong, or many with a strong one.
        return puzzle.clues.size() >= 5 && !strong ? PuzzleGrade::hard : PuzzleGrade::medium;
    }
    if (const auto* wrong = std::get_if<WrongAnswerProof>(&puzzle.proof))
        return wrong->linesAfter <= 1   ? PuzzleGrade::easy
               : wrong->linesAfter <= 3 ? PuzzleGrade::medium
                                        : PuzzleGrade::hard;
    const std::size_t winning = std::get<WinningGuessesProof>(puzzle.proof).winningGuesses.size();
    // Fewer than one guess in fifty winning is hard, and up to a quarter is medium. Of 5040 codes,
    // 100 winning guesses are hard, 101 to 1260 medium and 1261 easy. Multiplying avoids the
    // rounding of a division.
    if (winning * 50 < std::size_t(codeCount))
        return PuzzleGrade::hard;
    return winning * 4 <= std::size_t(codeCount) ? PuzzleGrade::medium : PuzzleGrade::easy;
}

// A code fits the clues without clue N when N is the only clue it contradicts.
void checkNameTheCode(const Puzzle& puzzle, const std::vector<Code>& codes)
{
    const auto& proof = std::get<NameTheCodeProof>(puzzle.proof);
    const auto contradicted = testing::plainContradictions(codes, puzzle.clues);
    std::vector<Code> fitting;
    std::vector<int> fittingWithout(puzzle.clues.size());
    for (std::size_t index = 0; index < codes.size(); ++index) {
        // One pass serves both figures: codes with no contradiction fit the whole puzzle, and
        // those with a single one are counted for the clue that alone excludes them.
        if (contradicted[index].empty())
            fitting.push_back(codes[index]);
        else if (contradicted[index].size() == 1)
            ++fittingWithout[std::size_t(contradicted[index].front())];
    }
    ASSERT_EQ(fitting, std::vector<Code>{proof.code});
    for (std::size_t clue = 0; clue < puzzle.clues.size(); ++clue) {
        // The added 1 is the solution, which fits with or without the clue. If no other code is
        // let in by dropping the clue, the count stays at 1 and the clue was not needed.
        EXPECT_GE(fittingWithout[clue] + 1, 2) << "clue " << clue + 1 << " is superfluous";
        EXPECT_EQ(fittingWithout[clue] + 1, proof.codesFittingWithoutEachClue[clue]);
        EXPECT_EQ(int(plainFitting(codes, std::span(&puzzle.clues[clue], 1)).size()), proof.codesLeftByEachClue[clue]);
    }
}

// A change of line N to answer A lets exactly the codes fit that contradict line N alone and
// score A there.
void checkWrongAnswer(const Puzzle& puzzle, const std::vector<Code>& codes)
{
    const auto& proof = std::get<WrongAnswerProof>(puzzle.proof);
    const auto contradicted = testing::plainContradictions(codes, puzzle.clues);
    // Keyed by line, counted from 1, and by the bulls and cows of the new answer; the value is the
    // number of codes that this change would let fit.
    std::map<std::pair<int, std::pair<int, int>>, int> mends;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        // A code that fits every answer would mean that no answer has to be wrong.
        ASSERT_FALSE(contradicted[index].empty()) << codes[index] << " fits every answer";
        if (contradicted[index].size() == 1) {
            const int line = contradicted[index].front();
            const Response score = plainScore(puzzle.clues[std::size_t(line)].guess, codes[index]);
            ++mends[{line + 1, {score.bulls, score.cows}}];
        }
    }
    // A single entry means that one change of one line is the only mend. It must be established
    // before the first entry is taken apart below.
    ASSERT_EQ(mends.size(), 1u);
    const auto& [change, fitting] = *mends.begin();
    EXPECT_EQ(change.first, proof.line);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Response{change.second.first, change.second.second}), proof.rightResponse);
    EXPECT_EQ(fitting, proof.codesFittingMended);
    EXPECT_EQ(proof.linesAfter, int(puzzle.clues.size()) - proof.line);
}

// Serves both win-in kinds, with the number of guesses taken from the proof. The lists are
// compared in order, so the proof has to keep its codes ascending, as the plain ones are.
void checkWinIn(const Puzzle& puzzle, const std::vector<Code>& codes)
{
    const auto& proof = std::get<WinningGuessesProof>(puzzle.proof);
    const std::vector<Code> inPlay = plainFitting(codes, puzzle.clues);
    ASSERT_EQ(inPlay, proof.codesInPlay);
    testing::PlainWorstCase plain(codes, inPlay);
    EXPECT_EQ(plain.winningGuesses(proof.guesses), proof.winningGuesses);
    EXPECT_FALSE(proof.winningGuesses.empty());
    // Codes that fall within two guesses would make a puzzle for three too weak for its kind.
    if (proof.guesses == 3) {
        EXPECT_TRUE(plain.winningGuesses(2).empty()) << "the codes can be broken within two";
    }
    // With two codes in play, naming one and then the other wins within two anyway, so fewer than
    // three would pose no question.
    EXPECT_GE(inPlay.size(), 3u);
}

// The check that every puzzle passes before it is given out finds a proof that does not hold.
TEST(PuzzleCheck, FindsWhatAPuzzleDoesNotProve)
{
    Puzzle named = makePuzzle(distinctDigitRules(), PuzzleKind::nameTheCode, PuzzleGrade::easy, 5);
    EXPECT_EQ(flawOf(named), "");
    Puzzle repeated = named;
    auto& figures = std::get<NameTheCodeProof>(repeated.proof);
    // A second copy of the first clue makes either copy needless. The figures grow along with the
    // clues, and the last one is 1 because only the solution fits when the copy is left out.
    repeated.clues.push_back(repeated.clues.front());
    figures.codesLeftByEachClue.push_back(figures.codesLeftByEachClue.front());
    figures.codesFittingWithoutEachClue.push_back(1);
    EXPECT_EQ(flawOf(repeated), "clue 1 is superfluous");
    // The clues and figures stay as they were, so only the grade claimed is at odds with them.
    named.grade = PuzzleGrade::hard;
    EXPECT_EQ(flawOf(named), "the figures measure another grade");

    Puzzle wrong = makePuzzle(repeatedDigitRules(), PuzzleKind::findTheWrongAnswer, PuzzleGrade::medium, 5);
    EXPECT_EQ(flawOf(wrong), "");
    std::get<WrongAnswerProof>(wrong.proof).line += 1;
    EXPECT_EQ(flawOf(wrong), "the wrong answer is another");

    Puzzle win = makePuzzle(distinctDigitRules(), PuzzleKind::winInTwo, PuzzleGrade::hard, 5);
    EXPECT_EQ(flawOf(win), "");
    std::get<WinningGuessesProof>(win.proof).winningGuesses.pop_back();
    EXPECT_EQ(flawOf(win), "the winning guesses are others");
    // The winning guess removed above is still missing, so the message expected here also shows
    // that the kind of proof is compared before its figures.
    win.kind = PuzzleKind::nameTheCode;
    EXPECT_EQ(flawOf(win), "a proof of another kind");
}

using Case = std::tuple<CodeSet, PuzzleKind, PuzzleGrade>;

class PuzzleProof : public ::testing::TestWithParam<Case> {};

// Each puzzle of the fixed numbers against a plain brute force of the test's own.
TEST_P(PuzzleProof, EveryPuzzleHoldsAndMeetsItsGrade)
{
    const auto [set, kind, grade] = GetParam();
    const GameRules& rules = set == CodeSet::distinctDigits ? distinctDigitRules() : repeatedDigitRules();
    const std::vector<Code> codes = plainCodes(set);
    const int count = puzzleCount(kind);
    for (int number = 0; number < count; ++number) {
        // The number fixes the puzzle, so a failure can be repeated from the number in the trace.
        const Puzzle puzzle = makePuzzle(rules, kind, grade, std::uint32_t(number));
        SCOPED_TRACE("puzzle " + std::to_string(number));
        ASSERT_EQ(puzzle.kind, kind);
        ASSERT_EQ(puzzle.grade, grade);
        ASSERT_EQ(puzzle.number, std::uint32_t(number));
        ASSERT_EQ(definedGrade(puzzle, int(codes.size())), grade);
        for (const GivenAnswer& clue : puzzle.clues)
            ASSERT_TRUE(std::find(codes.begin(), codes.end(), clue.guess) != codes.end());
        switch (kind) {
        case PuzzleKind::nameTheCode:
            checkNameTheCode(puzzle, codes);
            break;
        case PuzzleKind::findTheWrongAnswer:
            checkWrongAnswer(puzzle, codes);
            break;
        // The two win-in kinds share this check.
        default:
            checkWinIn(puzzle, codes);
        }
        // A failed assertion inside a helper leaves only that helper. Stopping here keeps one bad
        // puzzle from being followed by failures of the later ones.
        if (::testing::Test::HasFailure())
            return;
    }
}

// GoogleTest takes only letters, digits and underscores in the name of a case, so the other
// characters in the name of the kind are dropped.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const auto [set, kind, grade] = info.param;
    std::string name = set == CodeSet::distinctDigits ? "Quaddig_" : "Quaddig2_";
    for (char letter : englishName(kind))
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
    return name + "_" + std::string(englishName(grade));
}

// Combines both code sets with each kind and grade, so a kind or grade added to those lists is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(EachProgramKindAndGrade, PuzzleProof,
                         ::testing::Combine(::testing::Values(CodeSet::distinctDigits, CodeSet::anyDigits),
                                            ::testing::ValuesIn(puzzleKinds), ::testing::ValuesIn(puzzleGrades)),
                         caseName);

} // namespace
} // namespace quaddig
