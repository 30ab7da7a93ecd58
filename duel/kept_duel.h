#pragma once

#include "duel_record.h"

#include "record/game_file.h"
#include "record/text_lines.h"

#include <string>
#include <string_view>
#include <variant>

namespace quaddig {

// What the first line of a kept duel begins with, before its version.
inline constexpr std::string_view keptDuelFormatName = "quaddig-duel";

// Why a text is not a kept duel: its line (from 1) and what is wrong there.
using KeptDuelError = TextError;

using KeptDuelReading = std::variant<DuelRecord, KeptDuelError>;

// How the program's game in a kept duel names the program and its strategies.
GameFileProgram duelGameFileProgram(CodeSet set);

// The text form of a duel, at any stage: a first line naming the format and its version, how the
// duel is played, the player's side as a kept game of Guess my code holds it, then the program's
// side, which is a game file (docs/game-file.md) to the end of the text:
//   quaddig-duel 1
//   codes four-different-digits
//   starter player
//   strength matched
//   play beginner
//   secret 1234
//   code 5071
//   guess 1234
//   guess 5071
//   hints 1
//   note 7 in-code
//   coach-named-the-code
//   program-side
//   quaddig-game 1
//   program Quaddig
//   ...
// "codes any-digits" for Quaddig2's; the starter is the player or the program; the strength is
// beginner, strong, relentless or matched and the play careless, beginner, strong or relentless;
// the secret is "secret 1234" typed, "secret in-mind" while it is kept in mind, and "secret
// in-mind 1234" once it is told at the end. The hints, "hint-shown", the notes and
// "coach-named-the-code" come where there are any, in any order, once each.
std::string writeKeptDuel(const DuelRecord& record);

// The duel of a text that writeKeptDuel gave, and nothing else: blank lines and the spaces at a
// line's end aside, every line is one that the writer writes, in its order, and the duel is one
// that can be played (duelRecordFault); anything else is refused at its line, what the duel as a
// whole does not allow at the "program-side" line.
KeptDuelReading readKeptDuel(std::string_view text);

} // namespace quaddig
