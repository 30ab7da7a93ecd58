/*
 * Puts texts together by filling numbered places in a pattern, and makes phrases that choose
 * between singular and plural by a count.
 */
#include "text_pattern.h"

#include <vector>

namespace quaddig {

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> filling(values);
    std::string text;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        // A number beyond the values given is no placeholder: with two values, "%3" stays as
        // written.
        const bool placeholder = pattern[index] == '%' && index + 1 < pattern.size() && pattern[index + 1] >= '1'
            && pattern[index + 1] <= '9' && std::size_t(pattern[index + 1] - '1') < filling.size();
        if (!placeholder) {
            text += pattern[index];
            continue;
        }
        // The increment skips the digit. Filled-in text is not scanned again, so a value holding
        // "%1" stays literal.
        text += filling[std::size_t(pattern[++index] - '1')];
    }
    return text;
}

CountedPhrase englishCount(std::string one, std::string many)
{
    return [one = std::move(one), many = std::move(many)](int count) {
        return std::to_string(count) + ' ' + (count == 1 ? one : many);
    };
}

} // namespace quaddig
