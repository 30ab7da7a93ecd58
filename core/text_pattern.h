#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quaddig {

// The texts that the libraries without Qt put together are patterns that the window can give in
// the player's language: "%1" to "%9" stand for what is filled in, in any order a language needs.
// A pattern with "%1" filled by "x" and "%2" by "y": fillPattern("%2 to %1", {"x", "y"}) is
// "y to x". A "%" followed by anything else stays as it is.
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

// A phrase that holds a number, in the form that the number asks for: "1 code", "7 codes".
using CountedPhrase = std::function<std::string(int count)>;

// The English phrase with `one` after 1 and `many` after any other number, the number first.
CountedPhrase englishCount(std::string one, std::string many);

} // namespace quaddig
