#pragma once

#include "core/codes.h"
#include "record/game_record.h"
#include "record/text_lines.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quaddig {

// A program whose games a game file holds: the name its files give, the codes it plays, and the
// strategies its games may follow, by the names its files give them. Its own pick is one of
// them, and the one a file leaves out.
struct GameFileProgram {
    std::string_view title;
    CodeSet codeSet;
    std::span<const std::string_view> strategyNames{};
    std::string_view ownStrategyName{};
};

// Quaddig and Quaddig2: a file of one is refused by the other with the name of the program to use.
// Their strategies are the programs' own to give.
std::span<const GameFileProgram> gameFilePrograms();

// Beyond these a text is refused as too long; no game a person plays comes near them.
inline constexpr std::size_t maxGameFileBytes = maxTextBytes;
inline constexpr int maxGameFileMoves = 50000;

// Why a text is not a game file, at its line.
using GameFileError = TextError;

// What the first line of a game file begins with, before its version.
inline constexpr std::string_view gameFileFormatName = "quaddig-game";

using GameFileReading = std::variant<GameRecord, GameFileError>;

// The text of the game file of `record` (docs/game-file.md). A move keeps only the fields of its
// kind: the response of an answer, the secret of "Random"; the others read back as defaults.
std::string writeGameFile(const GameRecord& record, const GameFileProgram& program);

// The record in `text`, or the first thing wrong with it. Besides the text that writeGameFile
// gives, it takes what editors and clipboards harmlessly make of it: Windows line ends, no line
// end after the last line, blank lines, spaces and tabs at the ends of lines. Writing the record
// again gives the canonical text, the writer's, which reads back to the same record.
GameFileReading readGameFile(std::string_view text, const GameFileProgram& expected);

// What the player is told when a game cannot be read from `source` ("game.quaddig", "the
// clipboard"): "Cannot read a game from game.quaddig: line 4: ...".
std::string gameFileMessage(const GameFileError& error, std::string_view source);

} // namespace quaddig
