#pragma once

#include "puzzle.h"

#include "core/random.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quaddig {

// Which puzzle to make: with the program's rules, these give it back on any machine.
struct PuzzleChoice {
    PuzzleKind kind = PuzzleKind::nameTheCode;
    PuzzleGrade grade = PuzzleGrade::easy;
    std::uint32_t number = 0;
    bool operator==(const PuzzleChoice&) const = default;
};

// The puzzle that every player of the program titled `programTitle` gets on `date`, from those two
// alone (docs/puzzles.md): the kinds take turns day by day (Name the code on 1970-01-01), the grade
// follows the day of the week (easy on Monday and Tuesday, medium from Wednesday to Friday, hard
// at the weekend), and the number is the text "Quaddig puzzle 2027-01-02" hashed as today's code
// is, modulo puzzleNumberLimit.
PuzzleChoice todaysPuzzle(std::string_view programTitle, std::chrono::year_month_day date);

// The number of a puzzle at random.
std::uint32_t randomPuzzleNumber(RandomSource& random);

// How the player did: the answers given, the last of them right when solved.
struct PuzzleResult {
    int tries = 0;
    bool solved = false;

    bool operator==(const PuzzleResult&) const = default;
};

// What the player copies to share a result without giving the answer away, the same in every
// language: the program, today's date or else the puzzle's number, the kind and grade, how it
// went and one mark for each try, "✗" wrong and "✓" right.
//   Quaddig puzzle 2027-01-02: Win in 3, hard
//   Solved in 2 tries
//   ✗✓
std::string sharedResult(std::string_view programTitle, const PuzzleChoice& choice,
                         std::optional<std::chrono::year_month_day> today, const PuzzleResult& result);

} // namespace quaddig
