#pragma once

#include "core/codes.h"
#include "record/game_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace quaddig {

// The text a person sees resting the pointer on a board cell: the code and its state in the game
// that `answers` were given in. When no code fits the answers, every cell says so, with
// `contradiction` on a line of its own.
std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers,
                         std::string_view contradiction = {});

} // namespace quaddig
