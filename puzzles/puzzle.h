#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "diagnosis/answer_diagnosis.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace quaddig {

// The three kinds of puzzle, Win in N once for each N.
enum class PuzzleKind {
    // Clues that exactly one code fits, none of them superfluous: the player names the code.
    nameTheCode,
    // A game of which exactly one answer is wrong: the player names its line and its right answer.
    findTheWrongAnswer,
    // Clues so far: the player picks a next guess that breaks the code within two (three)
    // guesses, that one included, whatever the answers.
    winInTwo,
    winInThree,
};

enum class PuzzleGrade { easy, medium, hard };

inline constexpr std::array<PuzzleKind, 4> puzzleKinds{PuzzleKind::nameTheCode, PuzzleKind::findTheWrongAnswer,
                                                       PuzzleKind::winInTwo, PuzzleKind::winInThree};
inline constexpr std::array<PuzzleGrade, 3> puzzleGrades{PuzzleGrade::easy, PuzzleGrade::medium,
                                                         PuzzleGrade::hard};

// 2 for Win in 2, 3 for Win in 3, 0 for the other kinds.
int guessesToWin(PuzzleKind kind);

// "Name the code", "Find the wrong answer", "Win in 2", "Win in 3"; "easy", "medium", "hard". The
// names in a shared result, the same in every language.
std::string_view englishName(PuzzleKind kind);
std::string_view englishName(PuzzleGrade grade);

// A puzzle's numbers run from 0 to puzzleNumberLimit - 1 for each program, kind and grade; the
// number gives the puzzle back on any machine.
inline constexpr std::uint32_t puzzleNumberLimit = 1'000'000;

// What a Name the code puzzle proves, with the figures its grade is measured by.
struct NameTheCodeProof {
    Code code;
    // For each clue, the codes of the program that fit it alone.
    std::vector<int> codesLeftByEachClue;
    // For each clue, the codes that fit every other clue: two at least, or the clue is superfluous.
    std::vector<int> codesFittingWithoutEachClue;
};

// What a Find the wrong answer puzzle proves: the one change of one answer after which a code fits
// every answer.
struct WrongAnswerProof {
    // The wrong answer's line, from 1, and the answer it should have been.
    int line = 0;
    Response rightResponse;
    // The codes that fit every answer once it is mended.
    int codesFittingMended = 0;
    // How many lines follow the wrong one.
    int linesAfter = 0;
};

// What a Win in N puzzle proves: the codes that the clues leave, and every guess of the program
// that breaks each of them within N guesses, that guess included; none breaks them all within N - 1.
struct WinningGuessesProof {
    int guesses = 0;
    std::vector<Code> codesInPlay;
    // Ascending.
    std::vector<Code> winningGuesses;
};

using PuzzleProof = std::variant<NameTheCodeProof, WrongAnswerProof, WinningGuessesProof>;

// The guesses of the clues, in their order.
std::vector<Code> guessesOf(std::span<const GivenAnswer> clues);

// A puzzle as it is given to the player: its kind, grade and number, the program's codes, the
// clues in the order they stand (a game's guesses with their answers), and what the exact search
// proved of them, which holds the solution.
struct Puzzle {
    PuzzleKind kind = PuzzleKind::nameTheCode;
    PuzzleGrade grade = PuzzleGrade::easy;
    std::uint32_t number = 0;
    CodeSet codeSet = CodeSet::distinctDigits;
    std::vector<GivenAnswer> clues;
    PuzzleProof proof;
};

// The grade that a puzzle's proof measures (docs/puzzles.md), where codes is the number of the
// program's codes:
//   Name the code: easy with at most four clues of which one alone leaves at most codes / 20; hard
//   with five clues or more of which none does; medium otherwise.
//   Find the wrong answer: easy with at most one line after the wrong one, medium with two or
//   three, hard with four or more.
//   Win in N: easy when more than a quarter of the codes win, hard when fewer than 2 % do, medium
//   otherwise.
PuzzleGrade measuredGrade(PuzzleKind kind, CodeSet set, const PuzzleProof& proof);
// The most guesses that win in a Win in N of `grade`: fewer than 2% of the program's codes in a
// hard one, a quarter of them in a medium one, and all in an easy one.
std::size_t mostWinningGuesses(PuzzleGrade grade, CodeSet set);

} // namespace quaddig
