#pragma once

#include "canvas.h"

#include <array>
#include <optional>

namespace quaddig::palette {

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour gray{128, 128, 128};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour skyBlue{166, 202, 240};
inline constexpr Colour aqua{0, 255, 255};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour fuchsia{255, 0, 255};
inline constexpr Colour lime{0, 255, 0};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour green{0, 128, 0};

// The colour of the codes kept after the answer to each of the first eight guesses.
inline constexpr std::array turnColours{aqua, white, yellow, red, fuchsia, lime, teal, green};

} // namespace quaddig::palette

namespace quaddig {

// The colour of the codes kept after the answer to guess `turnIndex`; none from the ninth guess on.
constexpr std::optional<Colour> turnColourOf(int turnIndex)
{
    if (turnIndex < 0 || turnIndex >= int(palette::turnColours.size()))
        return std::nullopt;
    return palette::turnColours[std::size_t(turnIndex)];
}

} // namespace quaddig
