#pragma once

#include "puzzle.h"

#include "core/game.h"

#include <span>
#include <string>
#include <vector>

namespace quaddig {

// The puzzle of the program with `rules` of `kind` and `grade` that has `number` (below
// puzzleNumberLimit): the same on every machine and with every compiler, since it is made from the
// draws of the program's fixed-seed generator, whose seed the kind, grade and number give
// (docs/puzzles.md). Every puzzle is proved by the exact search before it is returned.
Puzzle makePuzzle(const GameRules& rules, PuzzleKind kind, PuzzleGrade grade, std::uint32_t number);

// What the exact search finds wrong with a puzzle's proof, worked out from its clues alone; empty
// when the proof holds and the puzzle's figures meet its grade.
std::string flawOf(const Puzzle& puzzle);

// The codes of `codes` that fit every clue.
std::vector<Code> codesFitting(std::span<const Code> codes, std::span<const GivenAnswer> clues);

} // namespace quaddig
