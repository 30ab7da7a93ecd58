#pragma once

#include "core/codes.h"
#include "core/text_pattern.h"
#include "record/game_record.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quaddig {

// The words of a cell's description, English unless the window gives them in the player's language.
struct CellTexts {
    static constexpr char translationContext[] = "CellTexts";
    // The code and its state: "1234: in play".
    //: a board cell: the code, then its state
    std::string cell = playerText("CellTexts", "%1: %2");
    std::string notACode = playerText("CellTexts", "not a code of this game");
    std::string inPlay = playerText("CellTexts", "in play");
    // The answer's number and its response: "struck out by answer 2, 1:1".
    //: the answer's number and its response, such as 1:2
    std::string struckOut = playerText("CellTexts", "struck out by answer %1, %2");

    // Each text above, for the window to give in the player's language.
    auto all() { return std::tie(cell, notACode, inPlay, struckOut); }
};

// The text a person sees resting the pointer on a board cell: the code and its state in the game
// that `answers` were given in. When no code fits the answers, every cell says so, with
// `contradiction` on a line of its own.
std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers,
                         std::string_view contradiction = {}, const CellTexts& texts = {});

} // namespace quaddig
