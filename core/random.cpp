/*
 * Turns reals in [0, 1) from a RandomSource into digits, slots, codes and secrets. drawBelow and
 * slotDraw scale one real each, and the other draws are built on them. Some functions seed from
 * the clock first; ramdomDistinctDigits and pickNextGuess go on from the generator's current
 * state.
 */
#include "random.h"

#include <algorithm>
#include <chrono>

namespace quaddig {
namespace {

constexpr int pickDrawLimit = 200;

// The digits of the decimal text of `draw`, missing positions taken as 0: 482 gives 4820.
Code codeFromDrawText(int draw)
{
    int number = draw;
    // Each step appends a zero, so 7 becomes 7000. Without the test for 0 a draw of 0 would loop
    // forever; it gives 0000.
    while (number != 0 && number < 1000)
        number *= 10;
    return Code(number);
}

ShortText digitsText(const int (&digits)[4])
{
    std::u32string characters;
    for (int digit : digits)
        characters += char32_t(U'0' + digit);
    return ShortText(characters);
}

// 53 random bits as a real in [0, 1).
double realOf(std::mt19937_64& engine)
{
    // The shift leaves 53 bits, as many as a double holds exactly, so nothing rounds up to 1.
    return double(engine() >> 11) * 0x1.0p-53;
}

} // namespace

double ClockSeededRandom::nextReal()
{
    return realOf(engine_);
}

double FixedSeedRandom::nextReal()
{
    return realOf(engine_);
}

void ClockSeededRandom::seedFromClock()
{
    engine_.seed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

// The clamps only catch a product that rounds up to the bound itself.
int drawBelow(RandomSource& random, int k)
{
    return std::min(int(random.nextReal() * k), k - 1);
}

int slotDraw(RandomSource& random, int slotCount)
{
    return std::min(int(random.nextReal() * slotCount + 1), std::max(slotCount, 1));
}

Code ramdomDistinctDigits(RandomSource& random)
{
    for (;;) {
        const Code code = codeFromDrawText(drawBelow(random, 10000));
        if (hasDistinctDigits(code))
            return code;
    }
}

Code ramdomAnyDigits(RandomSource& random)
{
    random.seedFromClock();
    return codeFromDrawText(drawBelow(random, 10000));
}

ShortText bik011DistinctDigits(RandomSource& random)
{
    random.seedFromClock();
    int digits[4];
    for (int i = 0; i < 4; ++i) {
        // Only the digits before index i are searched, so the first draw always passes.
        do
            digits[i] = drawBelow(random, 10);
        while (std::find(digits, digits + i, digits[i]) != digits + i);
    }
    return digitsText(digits);
}

ShortText bik011AnyDigits(RandomSource& random)
{
    random.seedFromClock();
    int digits[4];
    for (int& digit : digits)
        digit = drawBelow(random, 10);
    return digitsText(digits);
}

Code pickNextGuess(RandomSource& random, const CodeList& list, int count, Code guess)
{
    // CodeList::slot throws outside the capacity, so a larger count must not reach the draw.
    const int slotCount = std::clamp(count, 0, list.capacity());
    for (int tries = 1; tries <= pickDrawLimit; ++tries) {
        const Code drawn = list.slot(slotDraw(random, slotCount));
        if (drawn != guess)
            return drawn;
    }
    // Reached for certain when every slot in range holds the old guess, as with a single code
    // left.
    return guess;
}

} // namespace quaddig
