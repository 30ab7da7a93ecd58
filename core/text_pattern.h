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

// A text for the player, in English as the libraries without Qt give it: the text itself. The
// window shows it in the player's language, by the translation filed under `context` (the name of
// the struct of texts it stands in), where the translators' tools (lupdate) find it by this call.
// A "//:" comment just before the call is the translators' note.
constexpr const char* playerText(const char* context, const char* english)
{
    static_cast<void>(context);
    return english;
}

// A phrase that holds a number, in the form that the number asks for: "1 code", "7 codes".
using CountedPhrase = std::function<std::string(int count)>;

// The English phrase with `one` after 1 and `many` after any other number, the number first.
CountedPhrase englishCount(std::string one, std::string many);

} // namespace quaddig
