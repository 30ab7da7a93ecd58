#include "guess_symmetries.h"

#include <algorithm>
#include <numeric>

namespace quaddig {

GuessSymmetries::GuessSymmetries(std::span<const Code> guessesAsked)
{
    std::array<int, 4> positions{0, 1, 2, 3};
    do {
        Renaming renaming{positions, {}};
        renaming.digitMap.fill(-1);
        std::array<int, 10> inverse = renaming.digitMap;
        bool keepsEveryGuess = true;
        for (Code guess : guessesAsked) {
            const auto digits = guess.digits();
            for (std::size_t i = 0; i < 4 && keepsEveryGuess; ++i) {
                const int from = digits[std::size_t(positions[i])];
                const int to = digits[i];
                if (renaming.digitMap[std::size_t(from)] < 0 && inverse[std::size_t(to)] < 0) {
                    renaming.digitMap[std::size_t(from)] = to;
                    inverse[std::size_t(to)] = from;
                } else if (renaming.digitMap[std::size_t(from)] != to) {
                    keepsEveryGuess = false;
                }
            }
        }
        if (keepsEveryGuess)
            renamings_.push_back(renaming);
    } while (std::next_permutation(positions.begin(), positions.end()));
    for (int digit = 0; digit < 10; ++digit)
        if (renamings_.front().digitMap[std::size_t(digit)] < 0)
            freeDigits_.push_back(digit);
}

int GuessSymmetries::imageOf(Code code, const Renaming& renaming, const std::array<int, 10>& freeDigitMap)
{
    const auto digits = code.digits();
    int number = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = digits[std::size_t(renaming.positions[i])];
        const int image = renaming.digitMap[std::size_t(digit)];
        number = number * 10 + (image >= 0 ? image : freeDigitMap[std::size_t(digit)]);
    }
    return number;
}

// For each renaming of the positions and the asked digits, the free digits go to the lowest free
// digits in the order in which they first stand: the lowest image that renaming allows.
Code GuessSymmetries::lowestAlike(Code code) const
{
    int lowest = 10000;
    const auto digits = code.digits();
    for (const Renaming& renaming : renamings_) {
        std::array<int, 10> freeDigitMap;
        freeDigitMap.fill(-1);
        std::size_t freeUsed = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int digit = digits[std::size_t(renaming.positions[i])];
            if (renaming.digitMap[std::size_t(digit)] < 0 && freeDigitMap[std::size_t(digit)] < 0)
                freeDigitMap[std::size_t(digit)] = freeDigits_[freeUsed++];
        }
        lowest = std::min(lowest, imageOf(code, renaming, freeDigitMap));
    }
    return Code(lowest);
}

// The renamings of the positions and asked digits, with the free digits left alone, and the swaps
// of two neighbouring free digits make every symmetry: checking those is enough.
bool GuessSymmetries::keep(std::span<const Code> codes) const
{
    std::vector<bool> isThere(10000);
    for (Code code : codes)
        isThere[std::size_t(code.number())] = true;
    const auto keepsEveryCode = [&](const Renaming& renaming, const std::array<int, 10>& freeDigitMap) {
        return std::all_of(codes.begin(), codes.end(), [&](Code code) {
            return isThere[std::size_t(imageOf(code, renaming, freeDigitMap))];
        });
    };
    std::array<int, 10> unchanged;
    std::iota(unchanged.begin(), unchanged.end(), 0);
    for (const Renaming& renaming : renamings_)
        if (!keepsEveryCode(renaming, unchanged))
            return false;
    const Renaming identity = renamings_.front();
    for (std::size_t i = 1; i < freeDigits_.size(); ++i) {
        std::array<int, 10> swapped = unchanged;
        std::swap(swapped[std::size_t(freeDigits_[i - 1])], swapped[std::size_t(freeDigits_[i])]);
        if (!keepsEveryCode(identity, swapped))
            return false;
    }
    return true;
}

} // namespace quaddig
