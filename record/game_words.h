#pragma once

#include "record/game_file.h"

#include "core/responses.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The words that a game file and a game's log both hold: guesses, codes and answers.
namespace quaddig {

// What a word reads as, or why it cannot be read, in plain words.
template <class Value>
using WordReading = std::variant<Value, std::string>;

// `word` as a code of `program`; a guess may also be 0000, which a game shows once its answers
// have left no code in play.
WordReading<Code> codeOfWord(std::string_view word, const GameFileProgram& program, bool isGuess);

// `word` as one of the thirteen answers, bulls:cows. `fourBulls` tells where four bulls are
// written instead.
WordReading<Response> answerOfWord(std::string_view word, std::string_view fourBulls);

// "1:2"
std::string answerText(Response response);

// "a or b", "a, b or c"; "none" for no words at all.
std::string alternatives(const std::vector<std::string_view>& words);

} // namespace quaddig
