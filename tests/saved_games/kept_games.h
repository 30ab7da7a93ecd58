#pragma once

#include "record/game_file.h"

namespace quaddig::testing {

inline const GameFileProgram keptGameProgram{"Quaddig", CodeSet::distinctDigits};

// The game that a store holds before the writes that are cut short.
inline GameRecord firstKeptGame()
{
    return {ShortText(U"5071"), false, {{GameMove::Kind::answer, Code(4821), {1, 0}, {}}}, Code(4536), {}, {}};
}

// A game of tens of thousands of moves, some hundreds of kilobytes long: `variant` tells two apart.
inline GameRecord longKeptGame(int variant)
{
    const GameMove move{GameMove::Kind::answer, Code(variant == 0 ? 1234 : 5678), {0, variant}, {}};
    return {ShortText(U"XXXX"), true, std::vector<GameMove>(40000, move), Code(9876), {}, {}};
}

} // namespace quaddig::testing
