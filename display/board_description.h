#pragma once

#include "core/codes.h"
#include "record/game_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace quaddig {

// What the board says when an answer left no code in play.
inline constexpr std::string_view noCodeFitsText = "no code fits the answers; Ctrl+Z takes back the last answer";

// The text a person sees resting the pointer on a board cell: the code and its state in the game
// that `answers` were given in. When no code fits the answers, every cell says so.
std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers, bool noCodeFits);

} // namespace quaddig
