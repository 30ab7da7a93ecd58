/*
 * Makes puzzles with fixed numbers, hands the judge right and wrong solutions and holds each
 * verdict against the puzzle's own proof and a plain count of scores. For the win-in puzzles it
 * follows the tree returned with a winning pick down to each code in play, and recomputes the
 * codes left after the answer that defeats a losing one. The plain helpers share no scoring with
 * the judge's result, so a mistake has to be made twice to go unseen.
 */
#include "plain_puzzle_checks.h"

#include "distinct_digits/distinct_digit_game.h"
#include "puzzles/puzzle_judge.h"
#include "puzzles/puzzle_maker.h"
#include "repeated_digits/repeated_digit_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quaddig {
namespace {

using testing::plainCodes;
using testing::plainFitting;
using testing::plainScore;

// The guesses that the tree takes to break `code`; 99 where it loses the code.
int guessesToBreak(const ProofTree& tree, Code code)
{
    // The guess itself is compared first, so the tree needs no branch for four bulls.
    if (tree.guess == code)
        return 1;
    const Response response = plainScore(tree.guess, code);
    const auto branch = std::find_if(tree.branches.begin(), tree.branches.end(),
                                     [&](const ProofBranch& each) { return each.response == response; });
    // A code is lost when its answer has no branch or when the branch does not list it. The 99
    // only grows on the way back up, so a loss at the second guess counts as 100 and fails a limit
    // of two or three.
    if (branch == tree.branches.end() ||
        std::find(branch->codesLeft.begin(), branch->codesLeft.end(), code) == branch->codesLeft.end())
        return 99;
    // Each level adds its own guess: a code named by the guess of a branch directly below the root
    // takes 2.
    return 1 + guessesToBreak(branch->next, code);
}

// The right code must be accepted without a contradiction, and each other code of the set must be
// answered with the earliest clue it breaks, together with the score it would have given there.
TEST(PuzzleJudge, NamesTheCodeOrTheFirstClueThatTheCodeNamedContradicts)
{
    const Puzzle puzzle = makePuzzle(distinctDigitRules(), PuzzleKind::nameTheCode, PuzzleGrade::medium, 7);
    const Code code = std::get<NameTheCodeProof>(puzzle.proof).code;
    const NamedCodeVerdict right = judgeNamedCode(puzzle, code);
    EXPECT_TRUE(right.right);
    EXPECT_FALSE(right.refused || right.contradiction);
    // 1123 holds the digit 1 twice, so it is refused as no code of this game instead of being
    // judged wrong.
    EXPECT_TRUE(judgeNamedCode(puzzle, Code(1123)).refused);

    for (Code named : plainCodes(CodeSet::distinctDigits)) {
        if (named == code)
            continue;
        const NamedCodeVerdict wrong = judgeNamedCode(puzzle, named);
        ASSERT_FALSE(wrong.right || wrong.refused);
        ASSERT_TRUE(wrong.contradiction);
        // The search keeps the order of the clues, so it stops at the first contradiction even
        // where the code breaks several. The assertion before it establishes that the judge found
        // one too.
        const auto clue = std::find_if(puzzle.clues.begin(), puzzle.clues.end(), [&](const GivenAnswer& each) {
            return plainScore(each.guess, named) != each.response;
        });
        // The judge counts answers from 1 and the iterator distance from 0: a contradiction at
        // index 2 is answer 3.
        ASSERT_EQ(wrong.contradiction->answer, int(clue - puzzle.clues.begin()) + 1) << named;
        ASSERT_EQ(wrong.contradiction->codesScore, plainScore(clue->guess, named)) << named;
    }
}

TEST(PuzzleJudge, TellsWhetherTheWrongAnswerOrAtLeastItsLineWasFound)
{
    const Puzzle puzzle = makePuzzle(repeatedDigitRules(), PuzzleKind::findTheWrongAnswer, PuzzleGrade::hard, 3);
    const auto& proof = std::get<WrongAnswerProof>(puzzle.proof);
    // The line in the proof counts from 1, the clues from 0.
    const Response given = puzzle.clues[std::size_t(proof.line - 1)].response;
    // Picks a response sure to differ from the right one. With 0:0 given and 0:1 right, the
    // candidate 0:1 is the right one, so the given 0:0 is used; with 1:1 given and 0:2 right, the
    // candidate 0:0 serves.
    const Response otherResponse = given == Response{0, 0} ? Response{0, 1} : Response{0, 0};
    const Response wrongResponse = proof.rightResponse == otherResponse ? given : otherResponse;
    const int otherLine = proof.line == 1 ? 2 : 1;

    struct Case {
        int line;
        Response response;
        bool right;
        bool rightLine;
    };
    // The right response earns nothing on another line, while the right line is acknowledged even
    // with a wrong response.
    for (const Case& each : {Case{proof.line, proof.rightResponse, true, true},
                             Case{proof.line, wrongResponse, false, true},
                             Case{otherLine, proof.rightResponse, false, false}}) {
        const WrongAnswerVerdict verdict = judgeWrongAnswer(puzzle, each.line, each.response);
        EXPECT_EQ(verdict.right, each.right) << each.line;
        EXPECT_EQ(verdict.rightLine, each.rightLine) << each.line;
    }
}

// Every winning pick comes with a tree that breaks each code in play within the puzzle's guesses;
// every other pick with an answer after which the codes left cannot be broken in time.
TEST(PuzzleJudge, ProvesARightPickAndDefeatsAWrongOne)
{
    for (const GameRules* rules : {&distinctDigitRules(), &repeatedDigitRules()})
        for (PuzzleKind kind : {PuzzleKind::winInTwo, PuzzleKind::winInThree}) {
            const Puzzle puzzle = makePuzzle(*rules, kind, PuzzleGrade::hard, 11);
            const auto& proof = std::get<WinningGuessesProof>(puzzle.proof);
            const std::vector<Code> codes = plainCodes(rules->codeSet);
            for (Code pick : proof.winningGuesses) {
                const WinningPickVerdict verdict = judgeWinningPick(puzzle, pick);
                ASSERT_TRUE(verdict.wins && verdict.proof && !verdict.defeat);
                ASSERT_EQ(verdict.proof->guess, pick);
                // The tree is followed for each code in play, because one lost or late code is
                // enough to make the pick no win.
                for (Code code : proof.codesInPlay)
                    ASSERT_LE(guessesToBreak(*verdict.proof, code), proof.guesses) << pick << " " << code;
            }
            // The first, middle and last code of the set and the first code in play are samples
            // that may happen to win, and those are skipped. The binary search relies on the
            // winning guesses standing in ascending order of number.
            for (Code pick : {codes.front(), codes[codes.size() / 2], codes.back(), proof.codesInPlay.front()}) {
                if (std::binary_search(proof.winningGuesses.begin(), proof.winningGuesses.end(), pick,
                                       [](Code a, Code b) { return a.number() < b.number(); }))
                    continue;
                const WinningPickVerdict verdict = judgeWinningPick(puzzle, pick);
                ASSERT_FALSE(verdict.wins || verdict.refused || verdict.proof);
                ASSERT_TRUE(verdict.defeat);
                // Adding the losing pick and its answer to the clues must leave exactly the codes
                // that the verdict lists, in the same order.
                std::vector<GivenAnswer> clues = puzzle.clues;
                clues.push_back({pick, verdict.defeat->response});
                EXPECT_EQ(verdict.defeat->codesLeft, plainFitting(codes, clues)) << pick;
                testing::PlainWorstCase left(codes, verdict.defeat->codesLeft);
                // The pick has used one guess. Of three, two remain, and no guess may then win
                // within two; of two, one remains, which cannot settle two or more codes.
                if (proof.guesses == 3)
                    EXPECT_TRUE(left.winningGuesses(2).empty()) << pick;
                else
                    EXPECT_GE(verdict.defeat->codesLeft.size(), 2u) << pick;
            }
        }
}

TEST(PuzzleJudge, RefusesAWinningPickThatIsNoGuessOfTheProgram)
{
    const Puzzle puzzle = makePuzzle(distinctDigitRules(), PuzzleKind::winInTwo, PuzzleGrade::easy, 0);
    EXPECT_TRUE(judgeWinningPick(puzzle, Code(1123)).refused);
    // The same 1123 is a proper guess where digits may repeat, so the refusal depends on the rules
    // of the puzzle.
    EXPECT_FALSE(judgeWinningPick(makePuzzle(repeatedDigitRules(), PuzzleKind::winInTwo, PuzzleGrade::easy, 0),
                                  Code(1123))
                     .refused);
}

} // namespace
} // namespace quaddig
